#pragma once

#include <QtGlobal>

/// BIFF8 and BIFF5, the streams inside .xls workbooks of Excel 97 and of Excel 5.0 and 95: records of a
/// 16-bit id, a 16-bit length and data. BIFF5 has no shared strings, and its strings are bytes in the
/// workbook's code page, without the flags of BIFF8.
namespace kovra::sources::biff {

enum Id : quint16 {
    Formula = 0x0006,
    Eof = 0x000A,
    DateMode = 0x0022,
    FilePass = 0x002F,
    Font = 0x0031,
    Continue = 0x003C,
    Window1 = 0x003D,
    CodePage = 0x0042,
    ColInfo = 0x007D,
    BoundSheet = 0x0085,
    MulRk = 0x00BD,
    RichLabel = 0x00D6,
    Xf = 0x00E0,
    Sst = 0x00FC,
    LabelSst = 0x00FD,
    Dimensions = 0x0200,
    Number = 0x0203,
    Label = 0x0204,
    BoolErr = 0x0205,
    String = 0x0207,
    Window2 = 0x023E,
    Rk = 0x027E,
    Style = 0x0293,
    Format = 0x041E,
    Bof = 0x0809,
};

/// The flags after a string's length.
enum StringFlag { Wide = 0x01, HasPhonetics = 0x04, HasRuns = 0x08 };

inline constexpr char kStreamName[] = "Workbook";
inline constexpr char kOlderStreamName[] = "Book";
inline constexpr quint16 kVersion = 0x0600;
inline constexpr quint16 kOlderVersion = 0x0500;

/// Before BIFF5 a workbook was a bare stream of records; it begins with the Bof of Excel 2, 3 or 4.
inline bool isBareStream(QByteArrayView file)
{
    const auto startsWith = [&](char id) { return file.size() >= 4 && file[0] == '\x09' && file[1] == id; };
    return startsWith('\x00') || startsWith('\x02') || startsWith('\x04');
}
inline constexpr qsizetype kLongestRecord = 8224;

} // namespace kovra::sources::biff
