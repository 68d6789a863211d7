/*
 * Exercises the barcode agreement rules and their search statements by calling the functions
 * directly, with no window, server or database. Larger tests walk a table of inputs beside
 * expected results and stop at no wrong row, except where a missing result would make the next
 * checks meaningless. Refusal messages are compared word for word, so rewording one in the rules
 * means changing its row here as well.
 */
#include "modules/modagreements/agreement_queries.h"
#include "modules/modagreements/agreement_rules.h"

#include <gtest/gtest.h>

namespace kovra::agreements {
namespace {

TEST(AgreementRules, BarcodesArePaddedToEightDigitsAndLongerOnesStayWhole)
{
    EXPECT_EQ(FormatBarcodeNumber(123), "00000123");
    EXPECT_EQ(FormatBarcodeNumber(12345678), "12345678");
    EXPECT_EQ(FormatBarcodeNumber(123456789), "123456789");
    // Blanks around the number and leading zeros are dropped, so a padded barcode reads back as
    // its number. Text with a letter in it and a number beyond 32 bits give nullopt instead of a
    // partial or wrapped value.
    EXPECT_EQ(barcodeNumber(" 00012345 "), 12345);
    EXPECT_EQ(barcodeNumber("12a45"), std::nullopt);
    EXPECT_EQ(barcodeNumber("99999999999"), std::nullopt) << "beyond 32 bits";
}

TEST(AgreementRules, SearchBoxesSplitLikeACommaList)
{
    // An empty piece between two separators is kept, but one after the last separator is not:
    // "张三,,李四" gives three items and "张三，" gives one. A blank beside a comma adds no item, and
    // quotes keep a blank inside a name.
    const std::pair<QString, QStringList> cases[]{
        {"张三，李四;王五", {"张三", "李四", "王五"}}, {"张三 李四", {"张三", "李四"}},
        {"张三,,李四", {"张三", "", "李四"}},          {"张三，", {"张三"}},
        {"\"张 三\"。李四", {"张 三", "李四"}},        {"张三 ,李四", {"张三", "李四"}},
    };
    for (const auto& [text, items] : cases)
        EXPECT_EQ(searchItems(text), items) << text.toStdString();
}

TEST(AgreementRules, AFifteenDigitIdentityPrintsOnlyWhenItsBirthDateIsARealDate)
{
    // Digits 7 to 12 of a fifteen-digit number are year, month and day: 850215 is a real date,
    // while 851315 has a month 13 and 850230 a 30 February, so both print as nothing. Numbers of
    // other lengths pass through unchecked, even "4201".
    const std::pair<QString, QString> cases[]{
        {"420106850215123", "420106850215123"},       {"420106851315123", ""}, {"420106850230123", ""},
        {"42010619850215123X", "42010619850215123X"}, {"4201", "4201"},
    };
    for (const auto& [number, printed] : cases)
        EXPECT_EQ(printedIdentity(number), printed) << number.toStdString();
}

TEST(AgreementRules, ABatchRebindResolvesEveryOldBarcodeBeforeTheFirstMove)
{
    // 100 → 101 → 102 overlap: each student moves once, by the barcode held when the batch began.
    const QHash<QString, QString> holders{{"00000100", "7"}, {"00000101", "8"}, {"00000103", "9"}};
    // The third argument is the distance from the first barcode to the last, not a count: 2 gives
    // the three pairs that start at 100, 101 and 102. Holder 9 has 103, outside the old run, and
    // so appears in no pair.
    const QList<RebindPair> pairs = rebindPairs(100, 101, 2, holders);
    ASSERT_EQ(pairs.size(), 3);
    EXPECT_EQ(pairs[0].oldBarcode, "00000100");
    EXPECT_EQ(pairs[0].newBarcode, "00000101");
    EXPECT_EQ(pairs[0].student, "7");
    EXPECT_EQ(pairs[1].student, "8");
    EXPECT_EQ(pairs[2].oldBarcode, "00000102");
    EXPECT_EQ(pairs[2].student, "") << "not found";
}

TEST(AgreementRules, TheRunsOfABatchRebindAreCheckedInOrder)
{
    // The four texts are first and last of the old run, then first and last of the new one, and
    // the number is the index of the edit at fault. Count errors point at edit 0. A run that ends
    // where it starts, 100 to 100, is refused, and 100 to 102 does not match 200 to 203.
    const std::tuple<QStringList, QString, int> cases[]{
        {{"", "", "", ""}, "请输入起始条形码！", 0},
        {{"1x", "", "", ""}, "起始条形码错误！", 0},
        {{"100", "", "", ""}, "请输入截止条形码！", 1},
        {{"100", "10a", "", ""}, "截止条形码错误！", 1},
        {{"100", "102", "", ""}, "请输入起始条形码！", 2},
        {{"100", "102", "200", "x"}, "截止条形码错误！", 3},
        {{"100", "100", "200", "200"}, "原条形码数量错误！", 0},
        {{"100", "102", "200", "203"}, "原条形码数量与重绑条形码数量不一致！", 0},
    };
    for (const auto& [texts, message, edit] : cases) {
        const std::optional<RunRefusal> refusal = checkRuns(texts);
        ASSERT_TRUE(refusal) << texts.join(' ').toStdString();
        EXPECT_EQ(refusal->message, message);
        EXPECT_EQ(refusal->edit, edit);
    }
    EXPECT_FALSE(checkRuns({"100", "102", "200", "202"}));
}

TEST(AgreementQueries, TheSearchCountsItsConditionsAndCarriesEveryValueAsAParameter)
{
    const Scope scope{.institution = 101, .year = 2026, .user = 1};
    using Range = Criteria::Range;
    // Parameters start with institution, year and user, and the conditions follow in order. An
    // unbound range alone is no condition, so that search is refused and carries no parameters. An
    // empty name between two commas becomes "%%", which matches every name that is not null.
    const std::tuple<Criteria, QString, QStringList> cases[]{
        {{.range = Range::Unbound}, "请至少输入一个条件！", {}},
        {{.firstBarcode = "12a"}, "起始条形码错误！", {}},
        {{.lastBarcode = "x"}, "截止条形码错误！", {}},
        {{.names = "张三，李四;王五"}, "", {"101", "2026", "1", "%张三%", "%李四%", "%王五%"}},
        {{.names = "张三,,李四"}, "", {"101", "2026", "1", "%张三%", "%%", "%李四%"}},
        {{.major = "法学", .firstBarcode = "100", .range = Range::Any},
         "",
         {"101", "2026", "1", "%法学%", "100"}},
    };
    for (const auto& [criteria, refusal, params] : cases) {
        const Search search = issueSearch(scope, criteria);
        EXPECT_EQ(search.refusal, refusal);
        EXPECT_EQ(search.sql.params, params);
    }
    // Each name gets its own placeholder, and the parentheses keep the alternatives together as
    // one condition.
    const Search names = issueSearch(scope, {.names = "张三 李四"});
    EXPECT_TRUE(names.sql.text.contains("(p.xm like ? or p.xm like ?)")) << names.sql.text.toStdString();

    // Management takes a name as one piece.
    EXPECT_EQ(managementSearch(scope, {.names = "张三,李四"}).sql.params,
              (QStringList{"101", "2026", "1", "%张三,李四%"}));
}

} // namespace
} // namespace kovra::agreements
