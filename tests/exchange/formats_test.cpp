/*
 * Checks how xlsx, xls and dbf files are read and written, using other programs as the yardstick:
 * some fixtures come from writeByOtherPrograms, and most files written here are read back both by
 * readTable and by readByOtherProgram. Tables are compared as lists of text with the headings in
 * row 0, where a leading apostrophe marks a text value and "null" an empty one. Single records
 * that do not fit are reported and left out, while a table too large for its format is refused
 * before the existing file changes.
 */
#include "platform/data/files.h"
#include "tests/exchange/tables.h"
#include "tests/support/desktop_test.h"

using namespace kovra;
using namespace kovra::sources;
using namespace kovra::test;
using testing::ElementsAre;

namespace {

using Formats = DesktopTest;

QList<DataType> typesOf(const SourceTable& table)
{
    QList<DataType> types;
    for (const SourceColumn& column : table.columns)
        types.append(column.type);
    return types;
}

TEST_F(Formats, WorkbooksOfOtherProgramsAreReadAndTypedByAllTheirCells)
{
    writeByOtherPrograms(path("."));
    // F9 is a name made from the column's position, and the second 姓名 gets the suffix 1, so that
    // every column can be addressed by a distinct name.
    const Cells expected{
        {"'姓名", "'学号", "'人数", "'电话", "'比例", "'混合", "'日期", "'在校", "'F9", "'姓名1"},
        {"'张三", "'0012", "3", "13800138000", "0.25", "'4401031990010100", "1990-02-28", "True", "'x", "'a"},
        {"'李\n四", "null", "-40", "7", "2", "'无", "2026-05-18 09:30:00", "False", "null", "null"},
        {"null", "null", "null", "null", "null", "'0.0000005", "null", "null", "null", "null"},
    };
    for (const char* name : {"shared.xlsx", "inline1904.xlsx", "plain.xls", "from1904.xls"}) {
        SCOPED_TRACE(name);
        const auto source = openSource(connectionTo(path(name)));
        EXPECT_EQ(source->tables().first(2), (Texts{"名单", "公式"}));
        const SourceTable table = source->read("名单");
        EXPECT_EQ(cellsOf(table), expected);
        EXPECT_EQ(table.rowNumber(2), 6);
        using enum DataType;
        // A type must suit the whole column, not its first cell: 13800138000 exceeds 32 bits and
        // makes its column BigInt although 7 follows, 0.25 beside 2 gives Double, and one piece of
        // text turns a column into Text.
        EXPECT_THAT(typesOf(table),
                    ElementsAre(Text, Text, Integer, BigInt, Double, Text, Date, Boolean, Text, Text));
        EXPECT_EQ(cellsOf(source->read("公式"))[1], (Texts{"3", "'甲乙", "True", "null", "'前后"}));
    }

    // Even at one byte a letter, 9000 letters exceed the 8224 bytes that an xls record can hold,
    // so both strings have to be joined from continued records.
    EXPECT_EQ(cellsOf(openSource(connectionTo(path("plain.xls")))->read("长文")),
              (Cells{{"'文"}, {'\'' + QString(9000, 'a')}, {'\'' + QString("汉").repeated(9000)}}));
    // With HDR=NO the first row counts as data, so the heading 文 moves down to the first record
    // and the column is named F1.
    const QString unnamed = connectionTo(path("plain.xls")) + ";Extended Properties='Excel 8.0;HDR=NO'";
    EXPECT_EQ(cellsOf(openSource(unnamed)->read("长文")).first(2), (Cells{{"'F1"}, {"'文"}}));
}

TEST_F(Formats, ADbaseTableOfAnotherProgramIsReadWithoutItsDeletedRecords)
{
    writeByOtherPrograms(path("."));
    // The file ends in .DBF while the connection below says .dbf, so finding the table must not
    // depend on the case of the extension.
    QFile::rename(path("other.dbf"), path("other.DBF"));
    const auto source = openSource(connectionTo(path("other.dbf")));
    EXPECT_EQ(source->tables(), Texts{"other"});
    EXPECT_EQ(cellsOf(source->read("other")),
              (Cells{
                  {"'XM", "'RS", "'BL", "'RQ", "'ZX", "'BZ"},
                  {"'张三", "-3", "0.25", "1990-02-28", "True", '\'' + QString("备注\r\n").repeated(200)},
                  {"'0012", "null", "null", "null", "null", "null"},
              }));
}

TEST_F(Formats, WorkbooksHoldWhatExcelWouldOtherwiseChange)
{
    const QString emoji = QString("😀").repeated(5000);
    // Excel keeps 15 significant digits, so the 16-digit number must become text. The control
    // character is not allowed in XML 1.0, and "_x0041_" would be read as an escape. An emoji
    // takes two UTF-16 units; the extra "a" shifts them by one, so that a split at an even or an
    // odd unit would show up as a broken pair.
    const QList<std::pair<QVariant, QString>> cases{
        {qint64(999'999'999'999'999), "999999999999999"},
        {qint64(-1'000'000'000'000'001), "'-1000000000000001"},
        {QDate(1899, 12, 30), "'1899-12-30"},
        {QDateTime({2026, 5, 18}, {23, 59, 59}), "2026-05-18 23:59:59"},
        {QTime(8, 5), "08:05:00"},
        {" 前后有空格 ", "' 前后有空格 "},
        {"_x0041_\x01", "'_x0041_\x01"},
        {"<r>&</c>", "'<r>&</c>"},
        {emoji, '\'' + emoji},
        {'a' + emoji, "'a" + emoji},
    };
    NewColumns columns;
    QVariantList values;
    Texts expected;
    for (const auto& [value, cell] : cases) {
        // Each column is named after its index, so the refusal below names the tenth and last one
        // as "9".
        columns.append({QString::number(columns.size())});
        values.append(value);
        expected.append(cell);
    }
    // One character over the limit of 32767 costs the whole first record; only the second one may
    // appear in the file.
    QVariantList tooLong = values;
    tooLong.last() = QString(32768, 'a');

    for (const char* name : {"a.xlsx", "a.xls"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(writeTable(path(name), columns, {tooLong, values}),
                  Texts{"列“9”：一个单元格最多容纳32767个字符！"});
        EXPECT_EQ(cellsOf(readTable(path(name))).mid(1), Cells{expected});
        Texts byPython = readByOtherProgram(path(name)).value(1);
        byPython[6] = expected[6]; // Its library cannot tell an escaped "_x0041_" from "A".
        EXPECT_EQ(byPython, expected);
    }
}

TEST_F(Formats, AnXlsFileTakesAllThatFitsAndNoMore)
{
    // Over 7 MB, from where the container's index needs sectors of its own.
    const NewColumns columns{{"a"}, {"b"}, {"c"}, {"d"}, {"e"}, {"f"}, {"g"}};
    // The heading takes one of the 65536 rows of an xls sheet, which leaves 65535 for records.
    QList<QVariantList> rows;
    for (int row = 1; row < 65536; ++row)
        rows.append(QVariantList(columns.size(), double(row)));
    writeTable(path("full.xls"), columns, rows);
    // The other program counts the heading as row 0, so the last record is at 65535 here and at
    // 65534 in readTable's result.
    EXPECT_EQ(readByOtherProgram(path("full.xls")).value(65535), Texts(7, "65535"));
    EXPECT_EQ(readTable(path("full.xls")).value(65534, 6), 65535);

    const QByteArray before = readFile(path("full.xls"));
    EXPECT_EQ(failureOf([&] { writeTable(path("full.xls"), {{"a"}}, QList<QVariantList>(65536, {true})); }),
              "这种文件最多容纳65535条记录！");
    EXPECT_EQ(failureOf([&] { writeTable(path("full.xls"), NewColumns(257), {}); }),
              "这种文件最多容纳256列！");
    // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes of file content.
    EXPECT_TRUE(readFile(path("full.xls")) == before);
}

TEST_F(Formats, DbaseCountsBytesAndRefusesWholeRecords)
{
    // Field names hold 10 bytes and a Chinese character takes two in GBK. 毕业生所在 fits exactly and
    // keeps its name, so the two longer names before it, which would be cut to the same text,
    // become 毕业生所1 and 毕业生所2. In the fourth name a fifth Chinese character would end at byte 11,
    // so it stops after 9 bytes.
    const NewColumns columns{
        {"毕业生所在院系", "character(4)"},
        {"毕业生所在班级", "character(0)"},
        {"毕业生所在", "float"},
        {"a毕业生所在地", "date"},
        {"备注", "memo"},
    };
    // Width 4 takes 中文 but not 中文a, while width 0 grows to the content. The time makes the date
    // column a text column. Records two to four each fail in one field and are dropped whole.
    const Texts reasons = writeTable(path("t.dbf"), columns,
                                     {
                                         {"中文", "宽度随内容", 1.5, QTime(8, 5), "一"},
                                         {"中文a", "", 1.0, {}, "二"},
                                         {"", "", 1.0, {}, "𠮷"},
                                         {"", "", 1e30, {}, "三"},
                                         {{}, {}, -1234.0625, {}, "四"},
                                     });
    EXPECT_EQ(reasons, (Texts{"列“毕业生所在院系”：内容有5个字节，超过了数据长度4！",
                              "列“备注”：字符“𠮷”(U+20BB7)不在GBK字符集中，请改用其他字符！",
                              "列“毕业生所在”：不能保存“1000000000000000000000000000000”！"}));
    const Cells expected{
        {"'毕业生所1", "'毕业生所2", "'毕业生所在", "'a毕业生所", "'备注"},
        {"'中文", "'宽度随内容", "1.5", "'08:05:00", "'一"},
        {"null", "null", "-1234.0625", "null", "'四"},
    };
    EXPECT_EQ(readByOtherProgram(path("t.dbf")), expected);
    EXPECT_EQ(cellsOf(readTable(path("t.dbf"))), expected);
}

} // namespace
