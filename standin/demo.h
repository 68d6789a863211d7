#pragma once

#include "standin/sql/database.h"

#include <random>

/// What the areas' demo data has in common. All of it is invented, the same on every run, and
/// relative to the server's date.
namespace kovra::standin::demo {

inline constexpr char kPassword[] = "demo1234";
inline constexpr std::pair<const char*, const char*> kLogins[]{
    {"office", "the institution's employment office"},
    {"dept", "one of its departments"},
    {"clerk", "office staff who enter records but may not bind them"},
    {"binder", "office staff who bind records but may not change them"},
    {"centre", "the provincial centre (choose the centre's server)"},
    {"centrestaff",
     "the centre's records clerk, who keeps the students of every institution (the centre's server)"},
    {"sunli", "a user that dept created, who manages users and enters the records of two majors"},
    {"qianjin", "a user that sunli created, who enters the records of one major"},
    {"site",
     "a registration point and examination site of the centre's examinations (the sites' server): no package"
     " of this client serves sites, so its menu is empty"},
};

inline constexpr int kAuthority = 1;
inline constexpr int kInstitution = 101;
inline constexpr int kOtherInstitution = 102;
inline constexpr int kOfficeUser = 1;
inline constexpr int kDepartmentUser = 2;
/// The department user governs the majors whose `x` is this.
inline constexpr char kDepartment[] = "计算机系";

/// Holding UserManagement lets a user create and change the accounts below their own.
enum Role { Office = 1, UserManagement = 2, RecordClerk = 3, BindingClerk = 4, Department = 5 };

/// The year in which the current students graduate.
int workingYear(const Database& db);
/// The hash of kPassword.
QString passwordHash();

struct MenuEntry
{
    QString caption; ///< A leading "-" puts a separator before it.
    QString package;
    QString formNamespace; ///< "kovra.university.xszl.zlInputForm".
    QList<Role> roles;
    QVariant stage; ///< The work stages in which it is enabled; invalid for always.
};

/// A menu on the institution's bar. Menus stand in the order of their keys, which are multiples of 100.
/// A second call with the same key adds its entries to the end of that menu.
void addMenu(Database& db, int key, const QString& caption, const QList<MenuEntry>& entries);

/// A code table `c_<name>` with the columns `<name>_h` and `<name>_mc`.
void addCodeTable(Database& db, const QString& name, const QList<QVariantList>& rows);

/// Random choices that are the same on every run and machine.
class Dice
{
public:
    explicit Dice(unsigned seed)
        : engine_(seed)
    {}

    int below(qsizetype limit) { return int(engine_() % quint32(limit)); }
    bool percent(int chance) { return below(100) < chance; }
    QString digits(int count);
    QString oneOf(const QStringList& texts) { return texts[below(texts.size())]; }
    int oneOf(std::initializer_list<int> numbers)
    {
        return numbers.begin()[below(qsizetype(numbers.size()))];
    }

private:
    std::mt19937 engine_;
};

} // namespace kovra::standin::demo
