/*
 * Checks how workbooks of unusual kinds are read or refused: old binary ones, locked ones, other
 * zipped formats, and xlsx files with odd parts. Excel 5 workbooks are built here record by record
 * and wrapped in a compound file, since their code page, version and lock must vary; the remaining
 * samples come from the Python script, which writes them into the test's folder first. Results are
 * compared as spelt cells, or as the message of the failure.
 */
#include "platform/data/files.h"
#include "platform/data/gbk.h"
#include "platform/sources/bytes.h"
#include "platform/sources/compound_file.h"
#include "platform/sources/connection_string.h"
#include "tests/exchange/tables.h"
#include "tests/support/desktop_test.h"

using namespace kovra;
using namespace kovra::sources;
using namespace kovra::test;

namespace {

const QString kOldOrLocked = "工作簿已加密或版本太旧，请用Excel打开它，去掉密码另存后再导入！";
const QString kNotAWorkbook = "文件不是Excel工作簿，请用Excel打开它，另存为工作簿后再导入！";

QString excelConnection(const QString& file)
{
    return "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + connectionValue(file)
           + ";Extended Properties=\"Excel 12.0 Xml;HDR=YES\"";
}

// The length field counts the data alone, without the four bytes of id and length before it.
Bytes record(quint16 id, QByteArrayView data)
{
    return Bytes().u16(id).u16(data.size()).raw(data);
}

/// A byte string of BIFF5, its length in `Length`.
template <typename Length>
Bytes text(QByteArrayView bytes)
{
    // The width of the length follows the record type: cell texts use two bytes, format and sheet
    // names one.
    Bytes length;
    sizeof(Length) == 1 ? length.u8(bytes.size()) : length.u16(bytes.size());
    return length.raw(bytes);
}

Bytes cell(int row, int column, int style)
{
    return Bytes().u16(row).u16(column).u16(style);
}

/// An Excel 5.0 workbook of one worksheet and one chart sheet, as that version writes one: the names and
/// the texts in the code page, and styles 1 and 2 showing a date and a duration.
struct Biff5
{
    std::optional<int> codePage;
    QByteArray sheetName;
    QByteArray name;
    QByteArray formulaText;
    quint16 version = 0x0500;
    bool locked = false;

    QByteArray stream() const
    {
        // The kind tells what the substream holds: 0x0005 for the workbook's globals, 0x0010 for a
        // worksheet.
        const auto bof = [&](int kind) {
            return record(0x0809, Bytes().u16(version).u16(kind).u16(0).u16(0));
        };
        const Bytes eof = record(0x000A, {});
        Bytes sheet;
        sheet.raw(bof(0x0010));
        for (int column = 0; const char* heading : {"A", "B", "C", "D", "E"})
            sheet.raw(record(0x0204, cell(0, column++, 0).raw(text<quint16>(heading))));
        // The second row takes one cell of each form. In 3 << 2 | 2 the low bit pair marks an
        // integer and the upper bits hold 3. Day 46160 is 2026-05-18 under style 1, and 10.5 under
        // style 2 is a duration. A formula result ending in FF FF with a first byte of 0 means
        // that its text follows in the next record, so the 0x0207 record must come right after it.
        sheet.raw(record(0x0204, cell(1, 0, 0).raw(text<quint16>(name))))
            .raw(record(0x027E, cell(1, 1, 0).u32(3 << 2 | 2)))
            .raw(record(0x0203, cell(1, 2, 1).f64(46160)))
            .raw(record(0x0203, cell(1, 3, 2).f64(10.5)))
            .raw(record(0x0006, cell(1, 4, 0).raw({"\0\0\0\0\0\0\xFF\xFF", 8}).u16(0).u32(0).u16(0)))
            .raw(record(0x0207, text<quint16>(formulaText)))
            .raw(eof);

        Bytes globals;
        globals.raw(bof(0x0005));
        if (locked)
            globals.raw(record(0x002F, Bytes().u16(0).u16(0)));
        if (codePage)
            globals.raw(record(0x0042, Bytes().u16(*codePage)));
        globals.raw(record(0x041E, Bytes().u16(164).raw(text<quint8>("yyyy\\-mm\\-dd"))))
            .raw(record(0x041E, Bytes().u16(165).raw(text<quint8>("[h]:mm:ss"))));
        // Cells refer to styles by position, so this order makes style 1 the date format 164 and
        // style 2 the duration format 165.
        for (const int format : {0, 164, 165})
            globals.raw(record(0x00E0, Bytes().u16(0).u16(format).raw(QByteArray(12, '\0'))));
        const auto boundSheet = [](qint64 offset, int kind, QByteArrayView name) {
            return record(0x0085, Bytes().u32(offset).u8(0).u8(kind).raw(text<quint8>(name)));
        };
        // The offset of a sheet counts from the start of the stream, so the size of the globals
        // must be known before they are complete. The trial records with offset 0 have the final
        // size, because the offset always fills four bytes.
        const qint64 sheetAt = globals.size() + boundSheet(0, 0, sheetName).size()
                               + boundSheet(0, 2, "Chart1").size() + eof.size();
        // Both entries point at the same worksheet records; only kind 2 marks the second as a
        // chart, so it must be left out by its kind.
        globals.raw(boundSheet(sheetAt, 0, sheetName)).raw(boundSheet(sheetAt, 2, "Chart1")).raw(eof);
        return globals + sheet;
    }

    QByteArray file() const { return makeCompoundFile("Book", stream()); }
};

class WorkbookKinds : public DesktopTest
{
protected:
    SourceTable readBytes(const QString& name, const QByteArray& bytes)
    {
        writeFile(path(name), bytes);
        return readTable(path(name));
    }
};

TEST_F(WorkbookKinds, Excel5WorkbooksAreReadInTheirCodePage)
{
    const Biff5 chinese{936, gbk::encode(u"名单"), gbk::encode(u"张三"), gbk::encode(u"甲乙")};
    writeFile(path("old.xls"), chinese.file());
    const auto source = openSource(connectionTo(path("old.xls")));
    EXPECT_EQ(source->tables(), Texts{"名单"});
    EXPECT_EQ(cellsOf(source->read("名单")),
              (Cells{{"'A", "'B", "'C", "'D", "'E"}, {"'张三", "3", "2026-05-18", "10.5", "'甲乙"}}));

    // Without a code page record the text is expected to read as it does under 1252, where byte E9
    // is é.
    const QList<std::pair<std::optional<int>, QString>> westerns{{std::nullopt, "Café"}, {1252, "Café"}};
    for (const auto& [codePage, expected] : westerns) {
        const Biff5 western{codePage, "Sheet1", "Caf\xE9", "x"};
        EXPECT_EQ(readBytes("western.xls", western.file()).value(0, 0), expected);
    }
}

TEST_F(WorkbookKinds, LockedOrOlderWorkbooksAreToldSo)
{
    Biff5 locked{936, "Sheet1", "a", "b"};
    locked.locked = true;
    // Copied from the locked workbook and then unlocked, so that the version alone is the reason
    // for the refusal.
    Biff5 excel4 = locked;
    excel4.locked = false;
    excel4.version = 0x0400;
    // A bare BOF record of 6 bytes, outside any compound file.
    const QByteArray bareExcel4 = Bytes().u16(0x0409).u16(6).u16(0).u16(0x0010).u16(0);
    for (const QByteArray& bytes : {locked.file(), excel4.file(), bareExcel4})
        EXPECT_EQ(failureOf([&] { readBytes("old.xls", bytes); }), kOldOrLocked);
}

TEST_F(WorkbookKinds, TheWorkbookStreamIsFoundWhateverTheCaseOfItsName)
{
    writeByOtherPrograms(path("."));
    const QByteArray records = readStream(readFile(path("plain.xls")), "Workbook").value();
    const QByteArray older = Biff5{936, "Sheet1", gbk::encode(u"张三"), "x"}.stream();
    // The stream's name tells nothing but its spelling here: the same two record streams are
    // stored under names in other cases, and both have 张三 in the first cell below the headings.
    const QList<std::pair<QString, QByteArray>> streams{
        {"WORKBOOK", records}, {"workBook", records}, {"BOOK", older}, {"book", older}};
    for (const auto& [name, stream] : streams) {
        EXPECT_EQ(cellsOf(readBytes("named.xls", makeCompoundFile(name, stream)))[1][0], "'张三") << name;
    }
}

TEST_F(WorkbookKinds, OtherZippedWorkbooksAreNotCalledDamaged)
{
    writeByOtherPrograms(path("."));
    for (const char* name : {"binary.xlsb", "open.ods"})
        EXPECT_EQ(failureOf([&] { openSource(excelConnection(path(name))); }), kNotAWorkbook) << name;
}

TEST_F(WorkbookKinds, DurationsAreReadAsDaysAndNeverAsDates)
{
    writeByOtherPrograms(path("."));
    // The fourth and third columns are both a quarter of a day: as a duration it stays 0.25, as a
    // time of day it becomes 06:00:00.
    const Cells expected{{"'时长", "'小时", "'分秒", "'时刻", "'日期"},
                         {"10.5", "10.5", "0.25", "06:00:00", "2026-05-18"}};
    for (const char* name : {"durations.xlsx", "built-in-duration.xlsx", "durations.xls"})
        EXPECT_EQ(cellsOf(readTable(path(name))), expected) << name;
}

TEST_F(WorkbookKinds, PartsAreFoundWhateverTheirSlashes)
{
    writeByOtherPrograms(path("."));
    // Backslashes in the archive's part names, and in the targets of the workbook's relationships.
    for (const char* name : {"backslashes.xlsx", "backslash-targets.xlsx"}) {
        const auto source = openSource(connectionTo(path(name)));
        // Only the first two names are compared, so further sheets in these files do not matter.
        EXPECT_EQ(source->tables().first(2), (Texts{"名单", "公式"})) << name;
        EXPECT_EQ(cellsOf(source->read("名单")),
                  cellsOf(openSource(connectionTo(path("shared.xlsx")))->read("名单")))
            << name;
    }
}

TEST_F(WorkbookKinds, ChartSheetsAreNotOfferedAsTables)
{
    writeByOtherPrograms(path("."));
    const auto source = openSource(connectionTo(path("charts.xlsx")));
    EXPECT_EQ(source->tables(), (Texts{"名单", "其他"}));
    EXPECT_EQ(cellsOf(source->read("其他")), (Cells{{"'姓名"}, {"'张三"}}));
}

TEST_F(WorkbookKinds, AnInlineStringIsTheCellsValueWhateverStandsBesideIt)
{
    writeByOtherPrograms(path("."));
    const Cells cells = cellsOf(readTable(path("inline-and-value.xlsx")));
    // The apostrophe before 0012 shows that it came as text, with its leading zeros kept.
    EXPECT_EQ(cells[1].first(2), (Texts{"'张三", "'0012"}));
    EXPECT_EQ(cells, cellsOf(readTable(path("inline1904.xlsx"))));
}

} // namespace
