/*
 * Checks assessment projects from the list form down to the requests it sends and the rows they
 * leave in the database. A project row must be clicked before the edit, delete, batch or student
 * buttons are used, since they act on the current row. The dialogs open inside those clicks, so
 * their handlers are registered beforehand. Several tests check that a submit sends the difference
 * from the last accepted state, and that a failed submit does not count as accepted. The last test
 * calls the filter rules directly, without a form.
 */
#include "modules/modassess/assess_rules.h"
#include "tests/support/client_test.h"

namespace kovra::test {
namespace {

using AssessProjects = ClientTest;

// The two projects present at the start. kBusy has batches and students assigned and so cannot be
// deleted, while kEmpty can.
constexpr char kBusy[] = "2026届毕业生职业测评";
constexpr char kEmpty[] = "新生适应性测评";

// Counts the requests whose SQL reads the centre's table, which is how the form asks whether the
// institution may use the module. The argument is a list already taken with requests(), so calling
// this does not drain anything itself.
int accessQueries(const QList<SeenRequest>& requests)
{
    return int(std::count_if(requests.begin(), requests.end(),
                             [](const SeenRequest& r) { return r.sql().contains("from cp_yxcpzx where"); }));
}

TEST_F(AssessProjects, AProjectIsAddedGivenABatchAndTwoMembersAndADeleteInUseIsRefused)
{
    logIn();
    QWidget& form = openForm("测评项目管理");
    Grid& grid = find<Grid>(form, "DBAdvStringGrid1");
    EXPECT_EQ(titles(grid), Texts({"项目名称", "创建时间", "说明", "创建人"}));
    EXPECT_EQ(columnTexts(grid, "项目名称"), Texts({kBusy, kEmpty}));
    // This also drains the traffic of login and opening, so the add below is the first entry in
    // sent().
    EXPECT_EQ(accessQueries(requests()), 1);
    shot(form, "assess-projects");

    onDialog("增加项目", [&](QWidget& dialog) {
        fill(dialog, "项目名称", " 春季就业测评 ");
        type(dialog, "Memo1", "全体毕业生\n第二轮");
        shot(dialog, "assess-project-dialog");
        click(dialog, "TeButton1");
    });
    click(form, "TeButton1");
    EXPECT_EQ(told(), Texts{info("增加成功！")});
    // The spaces around the name travel untouched, while the line break typed as \n goes out as
    // \r\n.
    EXPECT_EQ(sent(),
              (QList<Texts>{{"cpzx/cpxm/addcpxm", "item_mc= 春季就业测评 ", "comm=全体毕业生\r\n第二轮"}}));
    // The new project has the highest key, so descending order puts it first. Its key is needed
    // for the requests expected below.
    const Row added = db().select("select * from cp_item order by item_h desc").first();
    EXPECT_EQ(added.text("item_mc"), " 春季就业测评 ");
    EXPECT_EQ((QList<int>{added.integer("yx_h"), added.integer("yx_uid")}), (QList<int>{101, 1}));
    // The list is not read again: the new row shows the client's time and the user's name.
    ASSERT_EQ(grid.table().recordCount(), 3);
    EXPECT_EQ(cellText(grid, 3, "创建人"), db().value("select xm from y_yxuser where yx_uid=1").toString());
    EXPECT_TRUE(cellText(grid, 3, "创建时间").startsWith("2026-05-18"));

    // Makes the new project the current row; both dialogs below take their project from it and
    // show its name in their titles.
    clickCell(grid, 3, "项目名称");
    onDialog(" 春季就业测评 项目设置测评模块", [&](QWidget& dialog) {
        Grid& batches = find<Grid>(dialog, "DBAdvStringGrid1");
        EXPECT_EQ(columnTexts(batches, "批量购买号"), Texts({"2026001", "2026002", "2026003"}));
        // Ticks the first batch, 2026001, which is why the request carries a count of 1 and a
        // single p_h0.
        clickCell(batches, 1, "选择");
        shot(dialog, "assess-batches");
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{info("提交成功", "成功设置1个模块")});
    });
    click(form, "TeButton4");
    EXPECT_EQ(sent(), (QList<Texts>{{"cpzx/cpxm/setmk", concat("item_h=", added.text("item_h")), "p_hCnt=1",
                                     "p_h0=2026001"}}));

    onDialog(" 春季就业测评 项目设置测评学生", [&](QWidget& dialog) {
        click(dialog, "TeButton9");
        Grid& members = find<Grid>(dialog, "DBAdvStringGrid2");
        // The candidates come as one full page; the test stops here if the rows ticked below are
        // not there.
        ASSERT_EQ(members.table().recordCount(), 50);
        clickCell(members, 1, "选择");
        clickCell(members, 2, "选择");
        shot(dialog, "assess-participants");
        // Drops the search traffic, so that sent() holds the submit alone.
        requests();
        click(dialog, "TeButton4");
        EXPECT_EQ(told(), Texts{info("提交成功", "成功增加2个学生")});
        // Records count from 1 but the request's fields from 0, so record 1 goes out as xshy_h0
        // and record 2 as xshy_h1.
        const Texts keys{members.table().record(1).text("xshy_h"), members.table().record(2).text("xshy_h")};
        EXPECT_EQ(sent(), (QList<Texts>{{"cpzx/cpxm/addxs", concat("item_h=", added.text("item_h")),
                                         "xshy_hCnt=2", "xshy_h0=" + keys[0], "xshy_h1=" + keys[1]}}));
    });
    click(form, "TeButton5");
    EXPECT_EQ(db().value("select count(*) from cp_xsitem where item_h=?", {added.value("item_h")}).toInt(),
              2);

    // Deleting asks nothing; a project in use stays.
    clickCell(grid, 1, "项目名称");
    click(form, "TeButton3");
    EXPECT_EQ(told(), Texts{error("删除失败！", "此测评项目已经分配学生或批量购买模块，不能删除")});
    EXPECT_EQ(grid.table().recordCount(), 3);
    // The refusal left the three rows in place, so row 2 is still the unused project. Deleting it
    // leaves rows 1 and 3 of the earlier list.
    clickCell(grid, 2, "项目名称");
    click(form, "TeButton3");
    EXPECT_EQ(told(), Texts{info("删除成功！")});
    EXPECT_EQ(columnTexts(grid, "项目名称"), Texts({kBusy, " 春季就业测评 "}));
    EXPECT_FALSE(db().value("select 1 from cp_item where item_mc=?", {kEmpty}).isValid());
}

TEST_F(AssessProjects, TheDialogRefusesBadInputAndAModifySendsOnlyWhatChanged)
{
    logIn();
    QWidget& form = openForm("测评项目管理");
    Grid& grid = find<Grid>(form, "DBAdvStringGrid1");
    clickCell(grid, 1, "项目名称");
    onDialog("编辑项目内容", [&](QWidget& dialog) {
        click(dialog, "TeButton1"); // Nothing changed: nothing sent, the dialog stays.
        EXPECT_TRUE(sent().isEmpty());
        // A name of blanks counts as empty, although blanks around a real name are kept when a
        // project is added.
        fill(dialog, "项目名称", "   ");
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{warning("项目名称不能为空！")});
        // Puts the stored name back, so that the description is the one field that differs when
        // the dialog is accepted.
        fill(dialog, "项目名称", kBusy);
        // One character over the limit of 200; the same text with 200 characters passes below.
        type(dialog, "Memo1", QString(201, u'测'));
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{warning("说明内容不能超过200字！")});
        type(dialog, "Memo1", QString(200, u'测'));
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{info("修改成功！")});
    });
    click(form, "TeButton2");
    const QString key = grid.table().record(1).text("item_h");
    // The unchanged name is left out, while the key goes along to say which project is meant.
    EXPECT_EQ(sent(),
              (QList<Texts>{{"cpzx/cpxm/modifycpxm", "comm=" + QString(200, u'测'), "item_h=" + key}}));
    EXPECT_EQ(cellText(grid, 1, "说明"), QString(200, u'测'));
}

TEST_F(AssessProjects, ABatchListThatFailedToGoIsSentAgainOnRetry)
{
    logIn();
    QWidget& form = openForm("测评项目管理");
    clickCell(find<Grid>(form, "DBAdvStringGrid1"), 1, "项目名称");
    const QString key = db().value("select item_h from cp_item where item_mc=?", {kBusy}).toString();
    // With a count of 0 and no p_h fields, this request takes away all the project's batches.
    const Texts removeAll{"cpzx/cpxm/setmk", "item_h=" + key, "p_hCnt=0"};
    onDialog(QString(kBusy) + "项目设置测评模块", [&](QWidget& dialog) {
        Grid& batches = find<Grid>(dialog, "DBAdvStringGrid1");
        EXPECT_EQ(columnTexts(batches, "选择"), Texts({"√", "√", ""}));
        onDialog("模块信息", [&](QWidget& module) {
            EXPECT_EQ(textOf(module, "Label1"), "职业能力倾向");
            shot(module, "assess-module");
        });
        // A double click begins with a single click, which elsewhere toggles the tick, so the
        // marks are compared before and after.
        doubleClickCell(batches, 2, "模块名称");
        EXPECT_EQ(columnTexts(batches, "选择"), Texts({"√", "√", ""})) << "a double click ticks nothing";
        // Both clicks remove ticks, because these two batches start out assigned. The list to
        // submit is now empty.
        clickCell(batches, 1, "选择");
        clickCell(batches, 2, "选择");
        requests();
        // The number counts from this call, so 1 is the next request, the submit itself.
        wire.breakRequest(1, Fault::ServerError);
        click(dialog, "TeButton1");
        EXPECT_EQ(told().size(), 1);
        EXPECT_EQ(sent(), (QList<Texts>{removeAll}));
        // The failed submit left the dialog's idea of the stored batches as it was, so the same
        // full request goes again.
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{info("提交成功", "成功设置0个模块")});
        EXPECT_EQ(sent(), (QList<Texts>{removeAll}));
        click(dialog, "TeButton1"); // Now nothing is assigned, and nothing is sent.
        EXPECT_TRUE(sent().isEmpty());
    });
    click(form, "TeButton4");
    // Checks the database too, as the requests alone would not show that the second one took
    // effect.
    EXPECT_FALSE(db().value("select 1 from cp_itemmod where item_h=?", {key}).isValid());
}

TEST_F(AssessProjects, AModuleReplyThatIsNoListOfTextsIsRefused)
{
    logIn();
    QWidget& form = openForm("测评项目管理");
    clickCell(find<Grid>(form, "DBAdvStringGrid1"), 1, "项目名称");
    onDialog(QString(kBusy) + "项目设置测评模块", [&](QWidget& dialog) {
        // The module dialog still opens after the bad reply, with an empty label in place of the
        // name.
        onDialog("模块信息", [](QWidget& module) { EXPECT_EQ(textOf(module, "Label1"), ""); });
        // Arms the next request, the one the double click makes. The reply is a well-formed value
        // of the wrong type, so it is the analysis of the result that fails.
        wire.answerRequest(1, "Double=1.5\r\n");
        doubleClickCell(find<Grid>(dialog, "DBAdvStringGrid1"), 2, "模块名称");
        EXPECT_EQ(told(), Texts{error("链接数据库失败！", "返回结果分析失败！")});
    });
    click(form, "TeButton4");
}

TEST_F(AssessProjects, ParticipantsComePageByPageAndATickedPageAsksBeforeTurning)
{
    logIn();
    QWidget& form = openForm("测评项目管理");
    clickCell(find<Grid>(form, "DBAdvStringGrid1"), 1, "项目名称");
    onDialog(QString(kBusy) + "项目设置测评学生", [&](QWidget& dialog) {
        EXPECT_FALSE(isEnabled(dialog, "TeButton7"));
        EXPECT_FALSE(isEnabled(dialog, "TeButton8"));
        requests();
        click(dialog, "TeButton11"); // Before a search it does nothing.
        EXPECT_TRUE(requests().isEmpty());
        click(dialog, "TeButton12");
        Grid& grid = find<Grid>(dialog, "DBAdvStringGrid1");
        // The page query is the last request of the search. It asks for 50 rows.
        const Texts seen = requests().last().fields;
        EXPECT_TRUE(seen.contains("rows=50")) << seen.join(" ").toStdString();
        ASSERT_EQ(grid.table().recordCount(), 50);
        EXPECT_EQ(textOf(dialog, "TeLabel1"), "当前记录数：50");
        shot(dialog, "assess-participants-remove");
        EXPECT_TRUE(isEnabled(dialog, "TeButton8"));
        // The list runs from the highest key down, so the last record of a full page has the
        // smallest key, and the next page must start below it.
        const qint64 smallest = grid.table().record(50).largeInteger("xshy_h");

        clickCell(grid, 3, "选择");
        // The answer has to be queued before the click that asks. No keeps both the page and the
        // tick; Yes turns the page.
        willAnswer("已选择学生，尚未提交，要翻页吗？", Answer::No);
        click(dialog, "TeButton8");
        EXPECT_EQ(grid.table().record(50).largeInteger("xshy_h"), smallest);
        EXPECT_EQ(cellText(grid, 3, "选择"), "√");
        willAnswer("已选择学生，尚未提交，要翻页吗？", Answer::Yes);
        click(dialog, "TeButton8");
        // The project has 60 students, so the second page holds 10 and, being short, disables the
        // next button.
        ASSERT_EQ(grid.table().recordCount(), 10);
        EXPECT_LT(grid.table().record(1).largeInteger("xshy_h"), smallest);
        EXPECT_FALSE(isEnabled(dialog, "TeButton8"));
        click(dialog, "TeButton11"); // The same page again.
        EXPECT_EQ(grid.table().recordCount(), 10);
        click(dialog, "TeButton7");
        EXPECT_EQ(grid.table().recordCount(), 50);

        // Clears whatever ticks the page has, so the two clicks that follow leave exactly rows 1
        // and 2 ticked.
        choose(openMenu(grid, 1, "姓名"), "全否");
        clickCell(grid, 1, "选择");
        clickCell(grid, 2, "选择");
        // Taken before the submit, so the expected keys do not depend on what the grid shows
        // afterwards.
        const Texts keys{grid.table().record(1).text("xshy_h"), grid.table().record(2).text("xshy_h")};
        requests();
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{info("提交成功", "成功移除2个学生")});
        const QString project = db().value("select item_h from cp_item where item_mc=?", {kBusy}).toString();
        // Removal sends the keys as one comma-joined field, unlike adding, which sends a count and
        // numbered fields.
        EXPECT_EQ(sent(), (QList<Texts>{
                              {"cpzx/cpxm/removexs", "item_h=" + project, "xshy_hlist=" + keys.join(',')}}));
        // 60 students less the 2 removed.
        EXPECT_EQ(db().value("select count(*) from cp_xsitem where item_h=?", {project}).toInt(), 58);
    });
    click(form, "TeButton5");
}

TEST(AssessRules, MemberConditionsFollowTheFiltersInOrder)
{
    using assess::memberConditions;
    // The identity number is a single blank, which counts as not given and adds no condition.
    const auto conditions = memberConditions({.name = "张三",
                                              .idCard = " ",
                                              .sex = 2,
                                              .category = 8090100,
                                              .categoryText = "计算机科学与技术",
                                              .level = 1131,
                                              .year = "2022"});
    // Placeholders and parameters are built side by side and must keep the same order; numbers are
    // passed as text.
    EXPECT_EQ(conditions.sql.text, " and x.xm=? and x.xb=? and x.zylb_h=? and x.bxcc_h=? and x.rxnf=?");
    EXPECT_EQ(conditions.sql.params, Texts({"张三", "2", "8090100", "1131", "2022"}));
    EXPECT_FALSE(conditions.refusal);
    // Zero means no choice for sex and level. The category is judged by its text: 5 with an empty
    // text adds nothing.
    EXPECT_EQ(memberConditions({.sex = 0, .category = 5, .categoryText = "", .level = 0}).sql.text, "");
    // A year that is not a number yields a message for the user in refusal, which stays unset for
    // good input, as above.
    EXPECT_EQ(memberConditions({.year = "20a5"}).refusal, "入学年份必须为数字！");
}

} // namespace
} // namespace kovra::test
