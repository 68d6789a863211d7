#pragma once

#include "platform/sources/source_table.h"

/// What the wizards know about field-type codes. A memory table holds only the few of FieldType, under
/// the same numbers; an export may ask for the others.
namespace kovra::pub::fieldtype {

enum Code : int {
    Unknown,
    String,
    SmallInt,
    Integer,
    Word,
    Boolean,
    Float,
    Currency,
    Decimal,
    Date,
    Time,
    DateTime,
    Bytes,
    VarBytes,
    AutoIncrement,
    Blob,
    Memo,
    Picture,
    FormattedMemo,
    TypedBytes = 21,
    FixedString = 23,
    WideString,
    LargeInt,
    OracleBlob = 30,
    OracleClob,
    Variant,
    TimeStamp = 36,
    LargeDecimal,
};

/// Empty for a number that is no code.
QString name(int code);
bool isString(int code);

/// The types under which a field may be exported, its own first.
QList<int> exportTypes(int code);
/// The column type in the CREATE statement of an Access table.
QString accessWord(int code, int length);
/// The same for a worksheet or a dBASE table.
QString fileWord(int code, int length);

/// Whether a source column of that type may be imported into a field of that code.
bool accepts(int code, sources::DataType type);

} // namespace kovra::pub::fieldtype
