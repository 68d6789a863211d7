#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

namespace kovra {

/// The numbers are stored in the wizards' settings files and must not change.
enum class FieldType {
    String = 1,
    SmallInt = 2,
    Integer = 3,
    Boolean = 5,
    Float = 6,
    Date = 9,
    Time = 10,
    DateTime = 11,
    Memo = 16,
    LargeInt = 25,
};

bool isWholeNumber(FieldType type);
bool isNumber(FieldType type);
bool isDate(FieldType type);

struct Field
{
    QString name;
    FieldType type = FieldType::String;
    int size = 0; ///< The declared width of a text in GBK bytes. It informs; it never cuts.

    bool operator==(const Field&) const = default;
};

/// The fields of a table, in order. Immutable and cheap to copy.
class Fields
{
public:
    Fields();
    Fields(QList<Field> fields);
    Fields(std::initializer_list<Field> fields);

    int size() const { return int(d_->list.size()); }
    const Field& operator[](int index) const { return d_->list[index]; }
    auto begin() const { return d_->list.cbegin(); }
    auto end() const { return d_->list.cend(); }

    /// The first field of that name, in any case; -1 when there is none.
    int find(const QString& name) const;
    bool contains(const QString& name) const { return find(name) >= 0; }
    /// Like find(), but a missing field is an Error.
    int indexOf(const QString& name) const;

    bool operator==(const Fields& other) const { return d_->list == other.d_->list; }

private:
    struct Data
    {
        QList<Field> list;
        QHash<QString, int> byName;
    };
    std::shared_ptr<const Data> d_;
};

/// Names a field by its name or by its position.
class FieldRef
{
public:
    FieldRef(int index)
        : index_(index)
    {}
    FieldRef(QString name)
        : name_(std::move(name))
    {}
    FieldRef(const char* name)
        : name_(QString::fromUtf8(name))
    {}

    int indexIn(const Fields& fields) const;

private:
    QString name_;
    int index_ = -1;
};

} // namespace kovra
