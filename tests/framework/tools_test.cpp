/*
 * Checks the helpers that forms share and the context that keeps attributes and objects by name.
 * The cases are mostly tables of input and expected result, run through tree building, identity
 * numbers, named constants, return codes and the reporting of errors. Reported messages are
 * collected by told(), which hands them over and starts afresh, so reading it also clears the way
 * for the next step. The context test stands apart and needs no desktop fixture.
 */
#include "framework/core/context.h"
#include "framework/core/tools.h"
#include "tests/support/desktop_test.h"
#include "tests/support/folders.h"

#include <QPointer>

namespace kovra::test {
namespace {

using namespace pub::tools;

class Tools : public DesktopTest
{
protected:
    Tools() { QFile::link(binFolder() + "Fendrelstr.bpl", path("Fendrelstr.bpl")); }
};

TEST_F(Tools, TreesFollowTheSegmentsOfTheCodes)
{
    TreeView tree("tree");
    const RowSet rows(
        {{"dm", FieldType::Integer}, {"mc"}, {"jc"}},
        {{100, "一", "X"}, {110, "一一", {}}, {111, "一一一", ""}, {200, "二", "Y"}, {200, "又二", {}}});
    // Format 111 reads a code as three levels of one digit, so 110 hangs below 100 and 111 below
    // 110. Label columns are joined with dots; the unknown nope is left out, while an empty or
    // null jc still leaves its dot.
    makeTreeFromTable(tree.nodes(), rows, "dm", "mc,nope,jc", "111");
    EXPECT_EQ(outline(tree.nodes()), Texts({"一.X", "  一一.", "    一一一.", "二.Y", "又二."}));
    EXPECT_EQ(getTreeNodeByKey(tree.nodes(), 200)->text(0), "二.Y"); // The first of two.
    EXPECT_EQ(getTreeNodeByKey(tree.nodes(), -1), nullptr);
    EXPECT_EQ(getTreeNodeByKey(tree.nodes(), 300), nullptr);

    removeChildren(tree.nodes());
    makeTreeFromTable(tree.nodes(), RowSet({{"dm", FieldType::Integer}, {"mc"}}, {{1, "甲"}, {9, "乙"}}),
                      "dm", "mc", "2");
    EXPECT_EQ(outline(tree.nodes()), Texts({"甲", "乙"}));

    // 2a is not made of digits alone, 551 adds up to 11 digits, and 0 allows none.
    const std::pair<const char*, const char*> formats[]{{"2a", "提供的主键格式不合法！"},
                                                        {"551", "主键格式规定的主键长度过长！"},
                                                        {"0", "主键格式规定的主键长度过短！"}};
    for (const auto& [format, message] : formats) {
        try {
            makeTreeFromTable(tree.nodes(), rows, "dm", "mc", format);
            ADD_FAILURE() << format;
        } catch (const pub::KovraException& failure) {
            EXPECT_EQ(failure.message(), message);
            EXPECT_EQ(failure.level(), pub::elInternal);
        }
    }
    // A refused format leaves the tree as it was before the call.
    EXPECT_EQ(outline(tree.nodes()), Texts({"甲", "乙"}));
}

TEST_F(Tools, IdentityNumbersEndInTheirCheckCharacter)
{
    // Eighteen characters are checked by weight: the first number sums to 167, which leaves 2
    // modulo 11 and so calls for X, in either case. The fifteen letters pass without such a check;
    // lengths 0, 16, 17 and 19 fail.
    const std::pair<const char*, bool> numbers[]{
        {"11010519491231002X", true},   {"11010519491231002x", true}, {"440304199001011233", true},
        {"440304199001011234", false},  {"11010519491231002", false}, {"1101051949123100", false},
        {"11010519491231002X1", false}, {"abcdefghijklmno", true},    {"", false},
    };
    for (const auto& [number, isValid] : numbers)
        EXPECT_EQ(sfzIsValid(number), isValid) << number;
}

TEST_F(Tools, StatusNamesAndReturnCodes)
{
    EXPECT_EQ(constStr(kArchiveStateNames, 10), "通过校验");
    EXPECT_EQ(constStr(kArchiveStateNames, 2), "");
    EXPECT_EQ(constStr(10000, 3), "院校用户");
    // One stage number can carry two names, joined by a comma. Numbers without a name, here and in
    // rvToString(), give an empty string.
    EXPECT_EQ(constStr(kWorkStageNames, 5), "数据准备阶段,上报调整方案");
    EXPECT_EQ(constStr(kWorkStageNames, 0), "");
    EXPECT_EQ(rvToString(0), "成功！");
    EXPECT_EQ(rvToString(-15), "对不起，您没有执行此操作的权限！");
    EXPECT_EQ(rvToString(-40), "新的改动与原有数据重复，不能执行改动，请检查！");
    EXPECT_EQ(rvToString(-5), "");
}

TEST_F(Tools, ErrorsShowByTheirLevel)
{
    for (const int level : {0, 1, 2, 3, 4, 5, 6})
        showError(concat("第", level, "级"), "原因", pub::errLevel(level));
    // Seven calls leave four messages: levels 1, 3 and 5 show nothing, and 4 and 6 both show as
    // errors.
    EXPECT_EQ(told(), Texts({info("第0级", "原因"), warning("第2级", "原因"), error("第4级", "原因"),
                             error("第6级", "原因")}));
}

TEST_F(Tools, AStepThatFailsOrRunsOutOfMemoryIsReported)
{
    const std::pair<std::function<void()>, QString> steps[]{
        {[] {}, ""},
        {[] { throw Error("原因"); }, error("查询失败！", "原因")},
        {[] { throw std::bad_alloc(); }, error("查询失败！", "内存不足，操作未能完成！")},
    };
    for (const auto& [step, shown] : steps) {
        // An empty text marks the step that succeeds, so it also gives the result expected of
        // attempt().
        EXPECT_EQ(pub::attempt("查询失败！", step), shown.isEmpty());
        EXPECT_EQ(told(), shown.isEmpty() ? Texts() : Texts{shown});
    }
    guarded([] { throw std::bad_alloc(); });
    EXPECT_EQ(told(), Texts{error("内存不足，操作未能完成！")});
}

TEST(Context, NamesInAnyCaseAndOnlyUnderscoreObjectsOwned)
{
    // A QPointer turns null when its object is deleted, which shows what the context has freed.
    QPointer<QObject> owned = new QObject;
    QPointer<QObject> lent = new QObject;
    QPointer<QObject> givenBack = new QObject;
    {
        pub::context context;
        context.setAttribute("login.Yx_H", "a=b");
        context.setAttribute("LOGIN.yx_h", "c=d=e");
        context.setAttribute("empty", "");
        EXPECT_EQ(context.getAttribute("login.yx_h"), "c=d=e");
        EXPECT_EQ(context.getAttribute("Login.Yx_H"), "c=d=e");
        EXPECT_EQ(context.getAttribute("empty"), "");
        EXPECT_EQ(context.getAttribute("absent"), "");
        context.removeAttribute("LOGIN.YX_H");
        EXPECT_EQ(context.getAttribute("login.yx_h"), "");

        context.addObject("_Owned", owned);
        context.addObject("lent", lent);
        context.addObject("_back", givenBack);
        try {
            // Differs from _Owned in case alone, so it counts as the same name.
            context.addObject("_OWNED", lent);
            ADD_FAILURE() << "a second object under the same name";
        } catch (const pub::KovraException& failure) {
            EXPECT_EQ(failure.message(), "已经存在同名对象！");
            EXPECT_EQ(failure.level(), pub::elInternal);
        }
        EXPECT_EQ(context.getObject("_owned"), owned);
        EXPECT_EQ(context.getObject("absent"), nullptr);
        context.removeObject("_BACK");
        EXPECT_EQ(context.getObject("_back"), nullptr);
    }
    // The context has been destroyed by now: it deleted _Owned, but neither lent, whose name has
    // no underscore, nor the object taken back through removeObject().
    EXPECT_TRUE(owned.isNull());
    EXPECT_FALSE(lent.isNull());
    EXPECT_FALSE(givenBack.isNull());

    pub::context context;
    context.setAttribute("app.StartupPath", "/opt/fendrel/");
    QPointer<QObject> ownedToLogout = new QObject;
    context.addObject("_ownedToLogout", ownedToLogout);
    context.addObject("kept", lent);
    context.clear();
    EXPECT_EQ(context.getAttribute("app.StartupPath"), "");
    EXPECT_EQ(context.getObject("kept"), nullptr);
    EXPECT_TRUE(ownedToLogout.isNull()); // A logout frees what the context owns, and only that.
    EXPECT_FALSE(lent.isNull());
    delete lent;
    delete givenBack;
}

} // namespace
} // namespace kovra::test
