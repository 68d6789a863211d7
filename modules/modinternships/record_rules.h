#pragma once

#include "framework/connection/request.h"

#include <QDateTime>
#include <QMap>

#include <optional>

/// The checks and requests of a member's record, over plain values.
namespace kovra::internships {

enum RecordType { PartTime = 2, Internship = 3 };

/// A record as its editor holds it.
struct RecordEntries
{
    qint64 type = 0;                      ///< 0 while none is chosen.
    QString employer, title, description; ///< dwmc, zwmc, comm
    QDateTime start, end;
    QVariant trade;                        ///< hy_h; invalid while none is chosen.
    QString employerGrade, studentGrade;   ///< ext_int1, ext_int2
    QString employerReview, studentReview; ///< ext_char1, ext_char2
};

/// What editing began with, as shown.
using Noted = QMap<QString, QString>;
Noted notedOf(const RecordEntries& entries);

/// Which of the three texts the user changed since editing began.
struct Changed
{
    bool description = false, employerReview = false, studentReview = false;
};

/// The first check of a post that fails; `adding` adds the checks of a new record.
std::optional<QString> recordFault(const RecordEntries& entries, bool adding);

/// "fwzx/sxjg/add".
pub::RequestFields addRequest(const RecordEntries& entries, qint64 member);
/// "fwzx/sxjg/modify": the changed fields, then the key; nothing when nothing changed.
std::optional<pub::RequestFields> modifyRequest(const RecordEntries& entries, const Noted& noted,
                                                const Changed& changed, const QString& record);

QString typeName(const QString& type);

} // namespace kovra::internships
