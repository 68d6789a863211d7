#pragma once

#include "framework/connection/request.h"
#include "platform/data/row_set.h"

namespace kovra::refdata {

using pub::RequestFields;

inline const QString kAddMajor = "yxres/addyxzy";
inline const QString kModifyMajor = "yxres/modifyyxzy";

// What the list shows for `sfsc`. The name, length, level and codes of an organised major are settled.
inline const QString kOrganised = "已整理";
inline const QString kNotOrganised = "未整理";

/// The education levels that share a range of category and national-standard codes.
enum Band { Undergraduate, Postgraduate, College };
Band bandOf(qint64 level);

/// Whether the code names a whole class of majors, which no major may be given.
bool isClassKey(qint64 key);
bool isDecimalNumber(const QString& text);
/// A national-standard key as it is stored: eight characters, also for "none" (-1).
QString standardCode(qint64 key);

/// The row of a code table that goes with a major's name, less any note in brackets: one of just that
/// name, else one that begins so. A class gives way to the match after it.
std::optional<Row> proposedCode(const RowSet& codes, const QString& keyField, const QString& nameField,
                                const QString& majorName);

/// What the major dialog holds.
struct Major
{
    struct Code
    {
        qint64 key = -1;
        QString text;
    };

    QString name;
    QString length;
    std::optional<qint64> level;
    Code category;
    Code standard;
    QString campus;
    QString department;
    QString profile;
};

struct MajorFault
{
    enum Box { Level, Name, Length, Category, Standard };

    QString message;
    Box box;
};
std::optional<MajorFault> firstFault(const Major& major);

/// The fields that have a value.
RequestFields unlessEmpty(const RequestFields& fields);
RequestFields majorRequest(const Major& major, int year);
/// Asks for a row of last year's list to be added to `year` under its old key.
RequestFields copyRequest(const Row& major, int year);

} // namespace kovra::refdata
