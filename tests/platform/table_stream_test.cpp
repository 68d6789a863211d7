/*
 * Checks the reading and writing of tables in a quoted, comma-separated stream: a version line,
 * the number of fields, one line for each field, the number of rows, then the rows. Samples are
 * read into a RowSet, whose typed readers must give the exact value or fail with a message naming
 * the field. The later tests feed shortened, oversized and randomly changed streams, which must
 * load or be refused.
 */
#include "platform/data/table_stream.h"

#include "platform/data/gbk.h"
#include "tests/support/desktop_test.h"
#include "tests/support/mutation.h"

namespace kovra::test {
namespace {

QByteArray sample()
{
    // The first row holds a doubled quote, a line break inside quotes and trailing blanks. The
    // second begins with a quoted empty text, the third with nothing before its comma; that
    // difference is what tells empty from null.
    return gbk::encode(
        u"\"@@FILE VERSION@@\",\"1\"\r\n\"@@FIELDS@@\",\"3\"\r\n"
        u"\"姓名\",\"String\",\"20\"\r\n\"n\",\"Integer\",\"0\"\r\n\"sj\",\"DateTime\",\"0\"\r\n"
        u"\"@@ROWS@@\",\"3\"\r\n"
        u"\"说\"\"好\"\",\r\n再见  \",\"-7\",\"2026-05-18 09:30:00\"\r\n"
        u"\"\",,\r\n"
        u",\"0\",\r\n");
}

TEST(TableStream, KeepsQuotesBreaksBlanksAndNulls)
{
    const RowSet rows = readTableStream(sample());
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.fields()[0], (Field{"姓名", FieldType::String, 20}));
    EXPECT_EQ(rows[0].text(0), "说\"好\",\r\n再见  ");
    // The field is declared as n and found as N, so the case of a name does not matter.
    EXPECT_EQ(rows[0].integer("N"), -7);
    EXPECT_EQ(rows[0].dateTime("sj"), QDateTime({2026, 5, 18}, {9, 30}));
    EXPECT_FALSE(rows[1].isNull(0));
    EXPECT_TRUE(rows[2].isNull(0));
    // The comparison is byte for byte, so writing must also bring back the quotes, the line breaks
    // and the bare commas of nulls.
    EXPECT_EQ(writeTableStream(rows), sample());
    EXPECT_EQ(readTableStream(writeTableStream(RowSet(rows.fields()))).fields(), rows.fields());
}

TEST(TableStream, NumbersReadAsWhatTheySpellOrAreToldWithIt)
{
    // What each reader gives, or the text of its failure: a number is never cut to fit, nor read as 0.
    struct Case
    {
        QByteArray cell;
        QString integer;
        QString large;
        QString number;
    };
    const auto told = [](const char* value) {
        return concat("字段“n”的值“", value, "”超出范围或不是数字！");
    };
    // The limits of 32 and 64 bits are tried on both sides. 4294969309 is 2^32 + 2013, so cutting
    // it to 32 bits would pass it off as 2013; integer() must fail where largeInteger() still
    // reads it.
    const Case cases[]{
        {"", "0", "0", "0"},
        {"-7", "-7", "-7", "-7"},
        {"+12", "12", "12", "12"},
        {"2147483647", "2147483647", "2147483647", "2147483647"},
        {"-2147483648", "-2147483648", "-2147483648", "-2147483648"},
        {"4294969309", told("4294969309"), "4294969309", "4294969309"},
        {"9223372036854775807", told("9223372036854775807"), "9223372036854775807", "9.223372036854776e+18"},
        {"-9223372036854775808", told("-9223372036854775808"), "-9223372036854775808",
         "-9.223372036854776e+18"},
        {"9223372036854775808", told("9223372036854775808"), told("9223372036854775808"),
         "9.223372036854776e+18"},
        {"99999999999999999999", told("99999999999999999999"), told("99999999999999999999"), "1e+20"},
        {"1e30", told("1e30"), told("1e30"), "1e+30"},
        {"1e999", told("1e999"), told("1e999"), told("1e999")},
        // Whole numbers as a column of fractions writes them.
        {"2013.0", "2013", "2013", "2013"},
        {"2.013E3", "2013", "2013", "2013"},
        {"201300e-2", "2013", "2013", "2013"},
        {"0.0", "0", "0", "0"},
        {"9.223372036854775807E18", told("9.223372036854775807E18"), "9223372036854775807",
         "9.223372036854776e+18"},
        {"2013.5", told("2013.5"), told("2013.5"), "2013.5"},
        {"2.0135E3", told("2.0135E3"), told("2.0135E3"), "2013.5"},
        {"1e-1", told("1e-1"), told("1e-1"), "0.1"},
        {"-", told("-"), told("-"), told("-")},
        {"e", told("e"), told("e"), told("e")},
        {".", told("."), told("."), told(".")},
        {"1e", told("1e"), told("1e"), told("1e")},
        {"--1", told("--1"), told("--1"), told("--1")},
        {"1.2.3", told("1.2.3"), told("1.2.3"), told("1.2.3")},
        // The smallest 64-bit number has no positive twin, and still reads as itself spelt with an exponent.
        {"-9.223372036854775808E18", told("-9.223372036854775808E18"), "-9223372036854775808",
         "-9.223372036854776e+18"},
        {"-9.223372036854775809E18", told("-9.223372036854775809E18"), told("-9.223372036854775809E18"),
         "-9.223372036854776e+18"},
    };
    for (const Case& c : cases) {
        // The cell goes into a LargeInt field whatever it holds, even "e" or "1e999": loading
        // accepts it, and a failure comes only from the reader that is asked for the value.
        const QByteArray stream =
            "\"@@FILE VERSION@@\",\"1\"\r\n\"@@FIELDS@@\",\"1\"\r\n\"n\",\"LargeInt\",\"0\"\r\n"
            "\"@@ROWS@@\",\"1\"\r\n\""
            + c.cell + "\"\r\n";
        const Row row = readTableStream(stream)[0];
        // Gives the value as text or, if the reader throws, its message, so that both kinds of
        // outcome fit one column of the cases.
        const auto reading = [&](const std::function<QString()>& read) {
            QString result;
            const QString failure = failureOf([&] { result = read(); });
            return failure == "no error" ? result : failure;
        };
        EXPECT_EQ(reading([&] { return QString::number(row.integer("n")); }), c.integer)
            << c.cell.constData();
        EXPECT_EQ(reading([&] { return QString::number(row.largeInteger("n")); }), c.large)
            << c.cell.constData();
        // Sixteen digits show the rounding of a double: 9223372036854775807 comes out as
        // 9.223372036854776e+18.
        EXPECT_EQ(reading([&] { return QString::number(row.number("n"), 'g', 16); }), c.number)
            << c.cell.constData();
    }
    // A number followed by anything is none, however it is spelt; a text field can hold it.
    for (const QString text : {"20x", "2013.0abc", "7 8", "1e3x"}) {
        const Row written(Fields{{"n"}}, {{"n", text}});
        EXPECT_EQ(failureOf([&] { written.largeInteger("n"); }), told(text.toLatin1())) << text.toStdString();
        EXPECT_EQ(failureOf([&] { written.integer("n"); }), told(text.toLatin1())) << text.toStdString();
    }
    // Null reads as 0, and a figure in a text field reads as in a number field, blanks and all.
    const Row texts(Fields{{"n"}, {"s"}}, {{"s", " 42 "}});
    // The row was given no value for n, which leaves it null.
    EXPECT_EQ(texts.integer("n"), 0);
    EXPECT_EQ(texts.largeInteger("s"), 42);
    const Row word(Fields{{"s"}}, {{"s", "面议"}});
    EXPECT_EQ(failureOf([&] { word.number("s"); }), "字段“s”的值“面议”超出范围或不是数字！");
    // Nor is a field's width taken for another.
    for (const char* width : {"4294967306", "ten"}) {
        // 4294967306 is 2^32 + 10 and would pass for a width of 10 if cut to 32 bits. The field's
        // description is the third line of the stream, hence the 3 in the message.
        EXPECT_EQ(failureOf([&] {
                      readTableStream(
                          concat("\"@@FILE VERSION@@\",\"1\"\r\n\"@@FIELDS@@\",\"1\"\r\n\"xm\",\"String\",\"",
                                 width, "\"\r\n\"@@ROWS@@\",\"0\"\r\n")
                              .toLatin1());
                  }),
                  "数据表格式错误（第3行）！")
            << width;
    }
}

TEST(TableStream, NoBeginningOfAStreamPassesForTheWhole)
{
    // Stops one short of the full size, so even a stream that lacks only its last byte must throw.
    for (qsizetype size = 0; size < sample().size(); ++size)
        EXPECT_THROW(readTableStream(sample().first(size)), Error) << size;
}

TEST(TableStream, ATableThatMemoryCannotHoldIsRefusedBeforeItsRows)
{
    const QByteArray head =
        "\"@@FILE VERSION@@\",\"1\"\r\n\"@@FIELDS@@\",\"1\"\r\n\"a\",\"String\",\"1\"\r\n";
    // Rows cost more than their bytes: a row of one null cell is one byte of the stream.
    EXPECT_EQ(failureOf([&] { readTableStream(head + "\"@@ROWS@@\",\"100000000\"\r\n\n\n"); }),
              "数据表过大（共100000000行），内存容纳不下！");
    // The largest signed 64-bit count: multiplying it by the size of a row would overflow, so the
    // check must not depend on such a product.
    EXPECT_EQ(failureOf([&] { readTableStream(head + "\"@@ROWS@@\",\"9223372036854775807\"\r\n"); }),
              "数据表过大（共9223372036854775807行），内存容纳不下！");
    // A million rows of one byte each do load, so many rows in few bytes are no ground for refusal
    // in themselves.
    EXPECT_EQ(readTableStream(head + "\"@@ROWS@@\",\"1000000\"\r\n" + QByteArray(1'000'000, '\n')).size(),
              1'000'000);
}

TEST(TableStream, MutantsLoadOrFail)
{
    // The fixed seed gives the same sequence of random numbers on each run.
    std::mt19937 random(1);
    int loaded = 0;
    for (int i = 0; i < 5000; ++i) {
        // A failure in loading, or in reading a number, leaves the function before the count, so
        // only streams whose cells were all read add to loaded.
        failureOf([&] {
            for (const Row& row : readTableStream(mutated(sample(), random))) {
                for (int field = 0; field < row.fields().size(); ++field) {
                    row.value(field);
                    if (isNumber(row.fields()[field].type))
                        row.integer(field);
                }
            }
            ++loaded;
        });
    }
    // Guards against a test that passes because nearly every mutant is refused at once and no cell
    // is ever read.
    EXPECT_GT(loaded, 50);
}

} // namespace
} // namespace kovra::test
