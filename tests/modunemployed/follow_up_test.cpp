/*
 * Drives the follow-up screen for unemployed students through its widgets and compares what it
 * shows with the rows of p_pq. A double click on a major in the tree fills the grid, and a double
 * click on a student there brings up the report dialog, whose steps are handed to onDialog
 * beforehand. Tests that need other data change the database before they open the screen, so that
 * it loads the changed rows.
 */
#include "tests/support/client_test.h"

namespace kovra::test {
namespace {

class FollowUp : public ClientTest
{
protected:
    // Logs in and no more: the tests open the screen themselves, because some first alter the
    // database.
    void SetUp() override { logIn(); }

    void openFollowUp()
    {
        form = &openForm("未就业学生跟踪");
        tree = &find<TreeView>(*form, "TreeView1");
        grid = &find<Grid>(*form, "DBAdvStringGrid1");
    }

    // Counts the rows of p_pq with yx_h1=101 in 2026. The condition is pasted into the SQL as it
    // stands, so "1=1" counts them all.
    int count(const QString& condition)
    {
        return db()
            .value("select count(*) from p_pq where yx_h1=101 and yxzy_nf1=2026 and " + condition)
            .toInt();
    }

    // Null until openFollowUp has run. They point at the open form and widgets found in it, which
    // this class does not delete.
    QWidget* form = nullptr;
    TreeView* tree = nullptr;
    Grid* grid = nullptr;
};

TEST_F(FollowUp, TheTreeCountsByLevelAndAReportMovesOneOnRefresh)
{
    openFollowUp();
    const TreeNode& root = *tree->topLevelItem(0);
    // Only the year and the number of majors are fixed; the rest is counted when the test runs.
    // State 10 is unreported, and 20 or more is reported.
    EXPECT_EQ(root.text(0), concat("2026年管辖专业(16个专业，", count("1=1"), "人，未上报：",
                                   count("gzzt=10"), "人，已上报：", count("gzzt>=20"), "人)"));
    EXPECT_EQ(childTexts(root).size(), 8);
    EXPECT_TRUE(node(*tree, "本科生").text(0).startsWith("本科生(8个专业，"));
    // A major without students keeps its node and shows zeros.
    EXPECT_EQ(node(*tree, "日语").text(0), "日语[4年](0人，未上报：0人，已上报：0人)");
    EXPECT_TRUE(
        node(*tree, "计算机科学与技术").text(0).startsWith("计算机科学与技术[4年][东校区][计算机系]("));

    doubleClickNode(*tree, "本科生");
    EXPECT_EQ(grid->model()->rowCount(), 0); // A level is no major.
    doubleClickNode(*tree, "软件工程");
    const int followed = count("yxzy_h1=132 and gzzt>0");
    // Keeps the comparison below from passing on an empty grid.
    ASSERT_GT(followed, 0);
    EXPECT_EQ(grid->model()->rowCount(), followed);
    EXPECT_EQ(textOf(*form, "TeLabel1"), concat("当前学生记录：", followed, "条"));
    const int row = rowOf(*grid, "上报状态", "可上报");
    // Students stand in rows from 1 on, so a smaller number means that nobody here can be
    // reported.
    ASSERT_GT(row, 0);
    EXPECT_FALSE(cellText(*grid, row, "档案状态").isEmpty());
    const QString name = cellText(*grid, row, "姓名");
    // Looked up before the report, because the query asks for gzzt=10 and the row stands at 20
    // afterwards.
    const QString student =
        db().value("select xsda_h from p_pq where yxzy_h1=132 and yxzy_nf1=2026 and gzzt=10 and xm=?", {name})
            .toString();

    onDialog("上报未就业学生跟踪信息", [&](QWidget& dialog) {
        click(dialog, "TeButton1");
        // With no reason picked only the reason is asked for; the text gets its own message at the
        // next click, and blanks alone count as none.
        EXPECT_EQ(told(), Texts{error("请选择未就业原因！")});
        pick(dialog, "KvAdvTreeCombo1", "准备升学");
        type(dialog, "Memo1", "   ");
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{error("请输入上报信息！")});
        type(dialog, "Memo1", "  报考本校研究生  ");
        shot(dialog, "unemployed-report");
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{info("设置成功！")});
    });
    doubleClickCell(*grid, row, "姓名");
    // The text goes out without the blanks typed around it. A list is sent as its count followed
    // by its entries numbered from 0.
    EXPECT_EQ(sent().last(), Texts({"xszl/wjygzxx", "xsda_hCnt=1", "xsda_h0=" + student, "gzxxCnt=1",
                                    "gzxx0=报考本校研究生", "wjyyylx_hCnt=1", "wjyyylx_h0=2001"}));
    EXPECT_EQ(cellText(*grid, row, "上报状态"), "已上报");
    EXPECT_EQ(cellText(*grid, row, "未就业原因"), "准备升学");
    EXPECT_EQ(db().value("select gzzt from p_pq where xsda_h=?", {student}).toInt(), 20);
    shot(*form, "unemployed");

    const QString before = node(*tree, "软件工程").text(0);
    EXPECT_EQ(node(*tree, "软件工程").text(0), before); // Until "刷新".
    choose(*tree, "刷新");
    EXPECT_TRUE(node(*tree, "软件工程")
                    .text(0)
                    .endsWith(concat("未上报：", count("yxzy_h1=132 and gzzt=10"), "人，已上报：",
                                     count("yxzy_h1=132 and gzzt>=20"), "人)")));
    // One student has moved from unreported to reported, so the text must differ from the one read
    // after the report but before the refresh.
    EXPECT_NE(node(*tree, "软件工程").text(0), before);
}

TEST_F(FollowUp, TheMemoTakesNoMoreThanItsColumnHoldsAndIsStoredSo)
{
    openFollowUp();
    doubleClickNode(*tree, "软件工程");
    const int row = rowOf(*grid, "上报状态", "可上报");
    ASSERT_GT(row, 0);
    const QString student = grid->table().record(row).text("xsda_h");
    // The column is measured in bytes and this character takes two, so a column of 200 bytes would
    // give a memo of 100 characters.
    const QString memo(columnBytes("p_pq", "gzxx") / 2, u'考');
    onDialog("上报未就业学生跟踪信息", [&](QWidget& dialog) {
        pick(dialog, "KvAdvTreeCombo1", "准备升学");
        // One character too many: the memo must drop the last one by itself, and the report then
        // succeeds with the rest.
        type(dialog, "Memo1", memo + u'研');
        EXPECT_EQ(textOf(dialog, "Memo1"), memo);
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{info("设置成功！")});
    });
    doubleClickCell(*grid, row, "姓名");
    EXPECT_EQ(db().value("select gzxx from p_pq where xsda_h=?", {student}).toString(), memo);
}

TEST_F(FollowUp, AReplyCodeBeyond32BitsIsNamedAndTheStudentStaysUnreported)
{
    openFollowUp();
    doubleClickNode(*tree, "软件工程");
    const int row = rowOf(*grid, "上报状态", "可上报");
    ASSERT_GT(row, 0);
    const QString student =
        db().value("select xsda_h from p_pq where yxzy_h1=132 and yxzy_nf1=2026 and gzzt=10 and xm=?",
                   {cellText(*grid, row, "姓名")})
            .toString();
    onDialog("上报未就业学生跟踪信息", [&](QWidget& dialog) {
        pick(dialog, "KvAdvTreeCombo1", "准备升学");
        type(dialog, "Memo1", "报考本校研究生");
        // The number is 2 to the power of 32, which would become 0 if it were cut to 32 bits. The
        // message has to name it as it was received.
        wire.answerRequest(1, "Integer=4294967296\r\n");
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{error("设置失败：", "返回值“4294967296”超出范围或不是数字！")});
    });
    doubleClickCell(*grid, row, "姓名");
    EXPECT_EQ(cellText(*grid, row, "上报状态"), "可上报");
    EXPECT_EQ(db().value("select gzzt from p_pq where xsda_h=?", {student}).toInt(), 10);
}

// Also under the leak checker, which fails the test program at its end when a widget was lost.
TEST_F(FollowUp, AReportDialogThatFailsWhileOpeningLeavesNothingBehind)
{
    openFollowUp();
    // Called to discard the requests made so far, so that the query found below is the one for the
    // major's students.
    requests();
    doubleClickNode(*tree, "软件工程");
    const SeenRequest list = queryOf(requests(), "select ");
    // A level empties the grid, so the next double click on the major has to ask for its students
    // again and meets the altered reply.
    doubleClickNode(*tree, "本科生");
    wire.answerRequest(1, replyWithout(list, "bxcc_mc"));
    doubleClickNode(*tree, "软件工程");
    ASSERT_GT(grid->model()->rowCount(), 0);
    // The list itself loads without complaint; the absent column is only missed when the report
    // dialog reads it.
    ASSERT_EQ(told(), Texts{});
    EXPECT_EQ(strayWidgetsOf([&] { doubleClickCell(*grid, 1, "姓名"); }).size(), 0);
    EXPECT_EQ(told(), Texts{error("找不到字段“bxcc_mc”！")});
}

TEST_F(FollowUp, AMajorOfAnUnknownLevelGetsANodeOfItsOwn)
{
    db().exec("insert into c_bxcc(bxcc_h,bxcc_mc) values(1151,'第二学士学位')");
    db().exec("update y_yxzy set bxcc_h=1151 where yxzy_h=141");
    openFollowUp();
    const TreeNode& root = *tree->topLevelItem(0);
    // Still eight, as with the unchanged data: the new level gains a node, while the level that
    // major 141 left no longer has one.
    EXPECT_EQ(childTexts(root).size(), 8);
    const TreeNode& level = node(*tree, "第二学士学位");
    EXPECT_EQ(level.parent(), &root);
    EXPECT_TRUE(level.text(0).startsWith("第二学士学位(1个专业，"));
    EXPECT_TRUE(level.child(0)->text(0).startsWith("计算机网络技术"));
    // Not below the level before it, whose counts stand once.
    const TreeNode& bachelors = node(*tree, "本科生");
    EXPECT_EQ(bachelors.childCount(), 8);
    EXPECT_EQ(bachelors.text(0).count("个专业"), 1);
}

TEST_F(FollowUp, AUserWithoutMajorsSeesTheYearAlone)
{
    // User 1 is the one that logIn() uses here. Without majors the root's text ends after their
    // number and carries no student counts.
    db().exec("delete from y_user_zy where yx_uid=1");
    openFollowUp();
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "2026年管辖专业(0个专业)");
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 0);
}

} // namespace
} // namespace kovra::test
