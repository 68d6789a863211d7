#include "platform/data/table_stream.h"

#include "platform/data/gbk.h"
#include "tests/support/desktop_test.h"
#include "tests/support/mutation.h"

namespace kovra::test {
namespace {

QByteArray sample()
{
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
    EXPECT_EQ(rows[0].integer("N"), -7);
    EXPECT_EQ(rows[0].dateTime("sj"), QDateTime({2026, 5, 18}, {9, 30}));
    EXPECT_FALSE(rows[1].isNull(0));
    EXPECT_TRUE(rows[2].isNull(0));
    EXPECT_EQ(writeTableStream(rows), sample());
    EXPECT_EQ(readTableStream(writeTableStream(RowSet(rows.fields()))).fields(), rows.fields());
}

TEST(TableStream, NoBeginningOfAStreamPassesForTheWhole)
{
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
    EXPECT_EQ(failureOf([&] { readTableStream(head + "\"@@ROWS@@\",\"9223372036854775807\"\r\n"); }),
              "数据表过大（共9223372036854775807行），内存容纳不下！");
    EXPECT_EQ(readTableStream(head + "\"@@ROWS@@\",\"1000000\"\r\n" + QByteArray(1'000'000, '\n')).size(),
              1'000'000);
}

TEST(TableStream, MutantsLoadOrFail)
{
    std::mt19937 random(1);
    int loaded = 0;
    for (int i = 0; i < 5000; ++i) {
        failureOf([&] {
            for (const Row& row : readTableStream(mutated(sample(), random))) {
                for (int field = 0; field < row.fields().size(); ++field)
                    row.value(field), row.integer(field);
            }
            ++loaded;
        });
    }
    EXPECT_GT(loaded, 50);
}

} // namespace
} // namespace kovra::test
