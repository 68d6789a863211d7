#pragma once

#include <QByteArrayView>
#include <QDir>

/// dBASE IV: a folder of tables, each a .dbf file of fixed-width records, its memos in a .dbt file.
namespace kovra::sources::dbase {

enum Type : char { Character = 'C', Numeric = 'N', Float = 'F', Date = 'D', Logical = 'L', Memo = 'M' };

struct Field
{
    QString name;
    char type = Character;
    int width = 0;
    int decimals = 0;
};

inline constexpr qsizetype kHeaderSize = 32; ///< Of the file's own header, and of each field's.
inline constexpr char kEndOfFields = 0x0D;
inline constexpr char kEndOfFile = 0x1A;
inline constexpr char16_t kDateDigits[] = u"yyyyMMdd";
inline constexpr qsizetype kMemoBlock = 512;
/// A memo starts with this mark and a 32-bit length, which counts these eight bytes.
inline constexpr QByteArrayView kMemoMark{"\xFF\xFF\x08\x00", 4};
inline constexpr qsizetype kMemoHeaderSize = 8;

/// The path of a table's file. The extension is that of the file that exists, in capitals or not.
QString fileOf(const QDir& folder, const QString& table, const QString& extension);

} // namespace kovra::sources::dbase
