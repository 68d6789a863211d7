/*
 * Checks the in-memory table: how nulls read, how edits wait in a buffer, what a filter hides and
 * how records sort. The Table tests start from the same five records and mostly read results
 * through names(), which gives the records that the filter lets through, in their present order.
 * The last test fills one table from a stream and one from memory and expects the same order from
 * both.
 */
#include "platform/data/mem_table.h"

#include "platform/data/filter.h"
#include "platform/data/table_stream.h"
#include "tests/support/desktop_test.h"

namespace kovra::test {
namespace {

class Table : public testing::Test
{
protected:
    Table()
    {
        // XM is declared in capitals and read as xm, so case does not matter in field names. The 0
        // of 李鑫 and the null of O'Neil* are the pair that tells zero from null.
        table.load(
            RowSet({{"XM", FieldType::String, 4}, {"性别", FieldType::Integer}, {"sj", FieldType::DateTime}},
                   {{"张三", 1, "2026-03-01 08:00:00"},
                    {"李婷", 2, "2026-3-2"},
                    {"O'Neil*", {}, {}},
                    {"李鑫", 0, "2025-12-31"},
                    {"安然", 10, {}}}));
    }

    Texts names() const { return table.rows().texts("xm"); }

    MemTable table;
};

TEST_F(Table, NullReadsAsZeroOrEmptyButStaysApart)
{
    // record() counts from 1, so this is O'Neil*, while an index into rows() counts from 0.
    const Row row = table.record(3);
    EXPECT_TRUE(row.isNull("性别"));
    EXPECT_EQ(row.integer("性别"), 0);
    EXPECT_EQ(row.text("性别"), "");
    EXPECT_FALSE(table.record(4).isNull("性别"));
    EXPECT_EQ(table.record(2).text("sj"), "2026-03-02");
    EXPECT_EQ(failureOf([&] { row.text("nope"); }), "找不到字段“nope”！");
}

TEST_F(Table, RowsGoWithoutAFieldAndKeepTheOthersInTheirPlaces)
{
    const RowSet rows = table.rows().without("性别");
    ASSERT_EQ(rows.fields().size(), 2);
    EXPECT_EQ(rows.fields()[1].name, "sj");
    EXPECT_EQ(rows.texts("xm"), names());
    EXPECT_EQ(rows[1].text("sj"), "2026-03-02");
    EXPECT_EQ(table.rows().without("nope").fields().size(), 3);
}

TEST_F(Table, EditsStayInTheBufferUntilPosted)
{
    const RowSet copy = table.rows();
    // Longer than the field's declared 4 and with a character that GBK lacks, yet it must be kept
    // whole.
    table.set("xm", "远远长过四个字节的名字𠮷");
    EXPECT_EQ(table.record(1).text("xm"), "张三");
    table.cancel();
    EXPECT_EQ(table.current().text("xm"), "张三");

    table.set("xm", "远远长过四个字节的名字𠮷");
    // Moving to another record posts the edit that is waiting.
    table.setRecNo(2);
    EXPECT_EQ(table.record(1).text("xm"), "远远长过四个字节的名字𠮷");
    EXPECT_EQ(table.record(1).text("sj"), "2026-03-01 08:00:00");
    EXPECT_EQ(copy[0].text("xm"), "张三");

    // 男 is no integer, so the whole update fails and xm, though it comes first, is not changed
    // either.
    EXPECT_THROW(table.update({{"xm", "半条"}, {"性别", "男"}}), Error);
    EXPECT_EQ(table.current().text("xm"), "李婷");
}

TEST_F(Table, FilterIsLiveAndHidesRowsFromEverything)
{
    table.setFilter("xm='李*' ");
    EXPECT_EQ(names(), Texts({"李婷", "李鑫"}));
    // 王五 does not pass the filter and vanishes once posted, so the update falls on 李婷. Renamed to
    // 黎婷 she drops out too, which leaves 李鑫 alone for removeWhere to take.
    table.append({{"xm", "王五"}});
    table.update({{"xm", "黎婷"}});
    EXPECT_EQ(table.recordCount(), 1);
    EXPECT_FALSE(table.locate("xm", "张三"));
    table.removeWhere([](const Row&) { return true; });
    EXPECT_EQ(table.recNo(), 0);
    EXPECT_TRUE(table.isOpen());

    table.clearFilter();
    EXPECT_EQ(names(), Texts({"张三", "黎婷", "O'Neil*", "安然", "王五"}));
    table.close();
    EXPECT_FALSE(table.isOpen());
    EXPECT_THROW(table.append(), Error);
}

TEST_F(Table, FilterExpressions)
{
    // A null differs from a value but is neither equal to it nor less: sj<>'2026-3-2' holds for
    // 安然, who has no date, while 性别<'10' leaves O'Neil* out. Numbers compare by value even when
    // quoted, so 2 is below '10'. A bare * at the end matches a prefix; filterText makes it an
    // ordinary character.
    const std::pair<QString, Texts> cases[]{
        {"性别=0 ", {"李鑫"}},
        {"性别>=2 AND xm<>'安然' ", {"李婷"}},
        {"性别<>1 and 性别<'10'", {"李婷", "李鑫"}},
        {"sj>='2026-03-01' AND sj<'2026-3-2'", {"张三"}},
        {"xm=" + filterText("O'Neil*"), {"O'Neil*"}},
        {"xm=" + filterText("李*"), {}},
        {"xm=" + filterPrefix("O'"), {"O'Neil*"}},
        {"xm=" + filterText("\\"), {}},
        {"性别=" + filterValue("1 AND xm='张三'"), {}},
        // AND binds closer than OR; parentheses group.
        {"性别=0 OR 性别=2 AND xm='张*'", {"李鑫"}},
        {"(性别=0 or 性别=2) and xm='李*'", {"李婷", "李鑫"}},
        {"sj<>'2026-3-2' AND (性别>1 OR xm=" + filterText("O'Neil*") + ")", {"O'Neil*", "安然"}},
        {"xm='or' or(性别=1)", {"张三"}},
    };
    for (const auto& [expression, expected] : cases) {
        table.setFilter(expression);
        EXPECT_EQ(names(), expected) << expression;
    }
    for (const char* wrong :
         {"xm", "xm='a", "xm=a", "nope=1", "性别=1 AND", "(性别=1", "性别=1)", "性别=1 OR"})
        EXPECT_THROW(table.setFilter(wrong), Error) << wrong;
}

TEST_F(Table, SortsNamesByPinyinAndNumbersByValue)
{
    table.sort("xm");
    EXPECT_EQ(names(), Texts({"O'Neil*", "安然", "李婷", "李鑫", "张三"}));
    // By value 10 comes before 2, and the null counts as the lowest, below 0.
    table.sort("性别", Qt::DescendingOrder);
    EXPECT_EQ(table.rows().texts("性别"), Texts({"10", "2", "1", "0", ""}));
}

TEST_F(Table, LoadedAndWrittenNamesSortAlike)
{
    // Level-two and extension characters of GBK, Latin letters of either case, a null, an empty text.
    const Texts names{"张三", "b", "A",    "亓官", "丌",  "鬯",         "a",
                      "Ｂ",   "",  "李四", "a张",  "A李", "欧阳娜娜乙", "欧阳娜娜甲"};
    QList<QVariantList> values;
    for (const QString& name : names)
        values.append({name});
    values.append({QVariant()});
    const RowSet written({{"xm", FieldType::String, 10}}, values);

    MemTable loaded;
    loaded.load(readTableStream(writeTableStream(written)));
    loaded.append({{"xm", "李"}}); // Written after loading
    table.load(written);
    table.append({{"xm", "李"}});
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        loaded.sort("xm", order);
        table.sort("xm", order);
        EXPECT_EQ(loaded.rows().texts("xm"), table.rows().texts("xm"));
    }
    loaded.sort("xm");
    // The null and the empty text both read as "" and come first. Letters compare without case,
    // which only settles a tie: A, a, then A李 before a张. The 欧阳娜娜 names differ in the fifth
    // character alone, 甲 (jia) before 乙 (yi).
    EXPECT_EQ(loaded.rows().texts("xm"), Texts({"", "", "A", "a", "A李", "a张", "b", "鬯", "丌", "李", "李四",
                                                "欧阳娜娜甲", "欧阳娜娜乙", "亓官", "张三", "Ｂ"}));
}

} // namespace
} // namespace kovra::test
