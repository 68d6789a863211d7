#pragma once

#include "framework/connection/request.h"

#include <QDateTime>
#include <QMap>

#include <optional>

/// The checks and requests of a job position, over plain values.
namespace kovra::jobs {

/// "-1": no limit, or nothing chosen.
inline constexpr char kNoLimit[] = "-1";
/// In a change, a value that stays as it is.
inline constexpr char kUnchanged[] = "-100";

/// The tree criteria, by their column and request field, in the order in which a position shows them.
inline const QStringList kTreeCriteria{"zwlb_h",  "zwxz_h", "zylb_h",  "yxzy_h",
                                       "dq_gzdd", "dq_syd", "jsjsp_h", "bxcc_h"};

/// A position as the editor holds it, each value in text.
struct PositionEntries
{
    QString name;   ///< zwmc, as typed.
    QString number; ///< zprs
    QString minimumAge, maximumAge;
    QString sex;    ///< "1", "2" or "-1"
    QString salary; ///< yxyq as typed
    bool negotiable = false;
    QString code; ///< qyzwbm
    QDate expiry;
    bool published = false, urgent = false, internship = false;
    QString description, requirements, application, benefits; ///< zwms, zwyq, ypyq, fl
    /// The key of each tree criterion, or "-1" when its box is ticked or no node is chosen.
    QMap<QString, QString> criteria;
    /// The language key, 1000000 + language × 10000 + level, or "-1".
    QString language;
};

/// The first check that fails, in the order of the checks. `limit` is the company's membership expiry.
std::optional<QString> positionFault(const PositionEntries& entries, const QDateTime& limit);

/// The language and level of a language key: "-1" for none, and for a level of 0.
std::pair<QString, QString> languagePair(const QString& key);
/// The key of a language and level; a level of 0 or below stands for the language itself.
qint64 languageKey(qint64 language, qint64 level);

/// What editing a position starts from, by name.
using Snapshot = QMap<QString, QString>;
Snapshot snapshotOf(const PositionEntries& entries);

/// "xsqz/addzpzw".
pub::RequestFields addRequest(const PositionEntries& entries, int workingYear, const QString& company);
/// "xsqz/modifyzpzw": what changed since `snapshot`, and "-100" for what did not.
pub::RequestFields modifyRequest(const PositionEntries& entries, const Snapshot& snapshot,
                                 const QString& position, int workingYear);

/// The columns that a successful request gives the position's row: the criteria and the salary that it sent.
QMap<QString, QString> rowUpdateOf(const pub::RequestFields& request);

/// "是", "否" and "面议" in the position list.
QString flagText(const QString& value);
QString salaryText(const QString& value);

} // namespace kovra::jobs
