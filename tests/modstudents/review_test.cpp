/*
 * Works the form for students' change requests as a user would, with clicks and typed text,
 * against seeded database rows. Helpers find the widgets and ask the database which student or
 * request a case is about; the cases then compare what the user was told, what was sent to the
 * server and what the tables hold afterwards. A request waits while its sqxg_zt is 10, and a
 * decision takes it off the list. Steps inside a dialog are handed over as a callback before the
 * click that opens it. The last case posts straight to the server, without the form.
 */
#include "framework/core/tools.h"
#include "tests/modstudents/members_test.h"

namespace kovra::test {
namespace {

using pub::tools::rvToString;

// The cases address rows by fixed numbers, so they depend on the seeded requests and their order
// in the list: row 1 asks for a class, row 2 for a language, row 3 for a major, and row 5 is the
// later request of a student who has two. A new seeded request can shift them.
class Review : public MembersTest
{
protected:
    void SetUp() override { logIn(); }

    QWidget& openReview() { return openForm("审核学生修改申请"); }
    static TreeView& tree(QWidget& form) { return find<TreeView>(form, "TreeView1"); }
    // The review dialog has a grid of the same name, so the widget that is searched decides which
    // of the two is found.
    static Grid& requestGrid(QWidget& form) { return find<Grid>(form, "DBAdvStringGrid1"); }

    /// The student whose waiting request asks for `column`.
    QString studentAsking(const QString& column, const QString& what = "xsda_h")
    {
        // Several requests may ask for the same column; the order by time puts the earliest first,
        // and that is the one the cases work on. The column names are pasted into the SQL, so they
        // must be literals of the test.
        return db()
            .value(concat("select p.", what,
                          " from p_xssqxg s join p_pq p using(xsda_h) where s.sqxg_zt=10 and s.", column,
                          " is not null and p.yx_h1=101 order by s.sqxg_sj"))
            .toString();
    }

    QString requestAsking(const QString& column)
    {
        // There is no condition on yx_h1 here, unlike in studentAsking. The two speak of the same
        // request as long as the earliest one for the column belongs to a student of 101.
        return db()
            .value(concat("select xssqxg_h from p_xssqxg where sqxg_zt=10 and ", column,
                          " is not null order by sqxg_sj"))
            .toString();
    }

    /// The name of the student's code in the table c_<code>, or y_<code> for a class.
    QString currentName(const QString& code, const QString& student)
    {
        // For "zzmm" the query reads zzmm_mc from c_zzmm and joins on zzmm_h; the class is the one
        // code whose table starts with y_ instead.
        const QString table = code == "yxbj" ? "y_yxbj" : "c_" + code;
        return db()
            .value(concat("select t.", code, "_mc from ", table, " t join p_pq p on p.", code, "_h=t.", code,
                          "_h where p.xsda_h=?"),
                   {student})
            .toString();
    }

    QWidget& listAll()
    {
        QWidget& form = openReview();
        doubleClickNode(tree(form), "所有申请学生");
        return form;
    }

    /// Opens the one-request review of the row, and works it with `user`.
    void reviewRow(QWidget& form, int row, const std::function<void(QWidget&)>& user)
    {
        // The callback has to be registered first, because the menu choice below opens the dialog.
        // The click on the name makes the row current, which is how the menu knows the request to
        // open.
        onDialog("审核学生修改申请", user);
        clickCell(requestGrid(form), row, "姓名");
        choose(requestGrid(form), "审核申请");
    }

    static Texts comparison(QWidget& dialog)
    {
        const Grid& grid = find<Grid>(dialog, "DBAdvStringGrid1");
        Texts rows;
        // Rows count from 1 up to and including recordCount. Each becomes "field|old|new", so an
        // empty old value shows as two bars in a row, as in "个人评语||热爱日语，已通过日语二级考试。".
        for (int row = 1; row <= grid.table().recordCount(); ++row)
            rows.append(concat(cellText(grid, row, "修改字段"), "|", cellText(grid, row, "原内容"), "|",
                               cellText(grid, row, "申请修改内容")));
        return rows;
    }
};

TEST_F(Review, TheTreeListsOnlyMajorsWithWaitingRequests)
{
    QWidget& form = openReview();
    TreeNode& root = node(tree(form), "2026年管辖专业");
    // The 8 is the sum of the counts on the majors below: 1+2+1+1+2+1.
    EXPECT_EQ(root.text(0), "2026年管辖专业(申请修改档案8人)");
    // By level, then by name as the server orders its texts: by their GBK bytes, in pinyin.
    EXPECT_EQ(childTexts(root), (Texts{
                                    "汉语言文学[本科生][4年][中文系](1人)",
                                    "会计学[本科生][4年][管理系](2人)",
                                    "机械工程[本科生][4年][西校区][机械系](1人)",
                                    "计算机科学与技术[本科生][4年][东校区][计算机系](1人)",
                                    "英语[本科生][4年][外语系](2人)",
                                    "计算机网络技术[专科生][3年][东校区][计算机系](1人)",
                                    "所有申请学生",
                                }));
    shot(form, "students-review-tree");

    doubleClickNode(tree(form), "英语");
    const Grid& grid = requestGrid(form);
    EXPECT_EQ(titles(grid), (Texts{"选择", "姓名", "性别", "学号", "专业", "申请时间"}));
    EXPECT_EQ(columnTexts(grid, "申请时间"), (Texts{"2026-05-12", "2026-05-13"}));
    // The second parameter is the code of the major that was opened. The node for all students
    // sends the same list without it, as the check after the next double click shows.
    EXPECT_EQ(requests().last().params(), (Texts{"101", "133", "2026", "1"}));

    doubleClickNode(tree(form), "所有申请学生");
    EXPECT_EQ(grid.table().recordCount(), 8);
    EXPECT_EQ(requests().last().params(), (Texts{"101", "2026", "1"}));
    shot(form, "students-review-list");

    // A failed refresh leaves the tree as it was.
    db().exec("update p_xssqxg set sqxg_zt=1");
    // With no request waiting any more, a refresh that went through would empty the tree, so the
    // old count of 8 proves that nothing was replaced. A refresh sends two requests, first for the
    // majors and then for the students; breaking the first and then the second gives the two
    // different messages.
    for (const int broken : {1, 2}) {
        wire.breakRequest(broken, Fault::ServerError);
        choose(tree(form), "刷新");
    }
    EXPECT_EQ(headlines(told()), (Texts{error("获取管辖专业失败！"), error("获取申请学生信息失败！")}));
    EXPECT_EQ(root.text(0), "2026年管辖专业(申请修改档案8人)");
    EXPECT_EQ(root.childCount(), 7);
}

TEST_F(Review, AFailedLoadKeepsTheRequestsUnderTheirOwnMajor)
{
    QWidget& form = openReview();
    TreeView& majors = tree(form);
    doubleClickNode(majors, "会计学");
    const Texts accounting = columnTexts(requestGrid(form), "姓名");
    // With an empty list here, the comparisons below would also hold for a grid that had lost its
    // rows.
    ASSERT_EQ(accounting.size(), 2);

    wire.breakRequest(1, Fault::ServerError);
    doubleClickNode(majors, "机械工程");
    EXPECT_TRUE(told().join("").startsWith(error("查询失败！")));
    EXPECT_EQ(columnTexts(requestGrid(form), "姓名"), accounting);
    // The double click had moved the selection to the other major. After the failure it must go
    // back, or the tree would name one major while the grid shows the students of another.
    ASSERT_NE(majors.selectedNode(), nullptr);
    EXPECT_TRUE(majors.selectedNode()->text(0).startsWith("会计学["));

    choose(requestGrid(form), "刷新"); // The rows' own query, not the one that failed.
    EXPECT_EQ(columnTexts(requestGrid(form), "姓名"), accounting);
}

TEST_F(Review, TheDepartmentSeesOnlyItsMajorsAndAnEmptyTreeSaysSo)
{
    // A second login replaces the office user from SetUp. Both majors left in the tree belong to
    // 计算机系.
    logIn("dept");
    EXPECT_EQ(childTexts(node(tree(openReview()), "2026年管辖专业")),
              (Texts{"计算机科学与技术[本科生][4年][东校区][计算机系](1人)",
                     "计算机网络技术[专科生][3年][东校区][计算机系](1人)", "所有申请学生"}));

    // With nothing waiting, the root stays with a count of 0 and has no children at all, so the
    // node for all students is gone too.
    db().exec("update p_xssqxg set sqxg_zt=1");
    logIn();
    QWidget& form = openReview();
    EXPECT_EQ(tree(form).topLevelItem(0)->text(0), "2026年管辖专业(申请修改档案0人)");
    EXPECT_EQ(tree(form).topLevelItem(0)->childCount(), 0);
}

TEST_F(Review, TwoHundredWaitingRequestsHaveNoNodeForAll)
{
    // Adds one waiting request for each of the first `count` students of the school and year, so
    // the seed needs at least 191 of them. A student may get a second request this way, which is
    // fine, as the tree counts requests.
    const auto addRequests = [&](int count) {
        db().exec(
            "insert into p_xssqxg(xsda_h,sqxg_zt,sqxg_sj,zzmm_h)"
            " select xsda_h,10,'2026-05-18 08:00:00',1 from p_pq where yx_h1=101 and yxzy_nf1=2026 limit ?",
            {count});
    };
    QWidget& form = openReview();
    // The 8 seeded requests and 191 new ones make 199, the highest number that still has the node
    // for all. One more makes 200, and the node disappears.
    addRequests(199 - 8);
    choose(tree(form), "刷新");
    EXPECT_EQ(tree(form).topLevelItem(0)->text(0), "2026年管辖专业(申请修改档案199人)");
    EXPECT_EQ(childTexts(*tree(form).topLevelItem(0)).last(), "所有申请学生");
    addRequests(1);
    choose(tree(form), "刷新");
    EXPECT_FALSE(childTexts(*tree(form).topLevelItem(0)).contains("所有申请学生"));
}

TEST_F(Review, GrantingSomeFieldsNeedsAReasonAndChangesOnlyThoseFields)
{
    const QString student = studentAsking("yxbj_h");
    const QString name = studentAsking("yxbj_h", "xm");
    const Row before = db().select("select yxbj_h,jsjsp_h from p_pq where xsda_h=?", {student}).first();
    const QString request = requestAsking("yxbj_h");
    const QString requestedClass =
        db().value("select b.yxbj_mc from y_yxbj b join p_xssqxg s using(yxbj_h) where s.xssqxg_h=?",
                   {request})
            .toString();
    // If the requested class were the current one, the check at the end that the class stayed the
    // same would prove nothing.
    ASSERT_NE(requestedClass, currentName("yxbj", student));
    QWidget& form = listAll();
    reviewRow(form, 1, [&](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "StaticText2"), name + "申请修改的内容（打勾表示同意修改）：");
        EXPECT_EQ(comparison(dialog),
                  (Texts{"院校班级|" + currentName("yxbj", student) + "|" + requestedClass,
                         "计算机水平|" + currentName("jsjsp", student) + "|国家三级"}));
        shot(dialog, "students-review-dialog");
        Grid& grid = find<Grid>(dialog, "DBAdvStringGrid1");
        // Only the second field, the computer level, is ticked; the class stays refused, and so a
        // reason is needed. The first click has no reason and the second has one of blanks, so
        // both are turned down with the dialog still open. The third goes through.
        clickCell(grid, 2, "选择");
        click(dialog, "TeButton1");
        type(dialog, "Memo1", "  ");
        click(dialog, "TeButton1");
        type(dialog, "Memo1", "班级已满");
        click(dialog, "TeButton1");
    });
    EXPECT_EQ(told(), (Texts{warning("该学生修改申请有不同意项，必须填写不同意原因！"),
                             warning("该学生修改申请有不同意项，必须填写不同意原因！"), info("审核成功！")}));
    // One request for three clicks: the two warnings came before anything was sent. A partly
    // granted request goes out as agree0=1, with the ticked fields in fields0 and the reason
    // beside them.
    EXPECT_EQ(sent(), (QList<Texts>{{"xszl/applyxsqqxg", "xssqxg_hCnt=1", "xssqxg_h0=" + request,
                                     "agreeCnt=1", "agree0=1", "btyyyCnt=1", "btyyy0=班级已满", "fieldsCnt=1",
                                     "fields0=jsjsp_h"}}));
    const Row after = db().select("select yxbj_h,jsjsp_h from p_pq where xsda_h=?", {student}).first();
    EXPECT_EQ(after.text("jsjsp_h"), "3");
    EXPECT_EQ(after.text("yxbj_h"), before.text("yxbj_h"));
    // The whole request counts as decided although one field was refused, so its row leaves and 7
    // of the 8 remain.
    EXPECT_EQ(requestGrid(form).table().recordCount(), 7);
    EXPECT_FALSE(columnTexts(requestGrid(form), "姓名").contains(name));
}

TEST_F(Review, ALanguageAndItsLevelAreGrantedTogether)
{
    const QString student = studentAsking("grpy");
    QWidget& form = listAll();
    reviewRow(form, 2, [&](QWidget& dialog) {
        EXPECT_EQ(comparison(dialog),
                  (Texts{"外语语种|英语|日语", "外语水平|" + currentName("wysp", student) + "|日语二级",
                         "个人评语||热爱日语，已通过日语二级考试。"}));
        Grid& grid = find<Grid>(dialog, "DBAdvStringGrid1");
        // The language in row 1 and its level in row 2 share one tick: a click on either sets or
        // clears both. The comment in row 3 is independent of them.
        clickCell(grid, 1, "选择");
        EXPECT_EQ(grid.table().rows().texts("xz"), (Texts{"1", "1", "0"}));
        clickCell(grid, 2, "选择");
        EXPECT_EQ(grid.table().rows().texts("xz"), (Texts{"0", "0", "0"}));
        clickCell(grid, 2, "选择");
        // A click outside the tick column must change nothing. Had it ticked row 3, the next click
        // would clear it again and the last value would be 0.
        clickCell(grid, 3, "申请修改内容");
        clickCell(grid, 3, "选择");
        EXPECT_EQ(grid.table().rows().texts("xz"), (Texts{"1", "1", "1"}));
        type(dialog, "Memo1", "同意");
        click(dialog, "TeButton1");
    });
    EXPECT_EQ(told(), Texts{info("审核成功！")});
    // The first five entries are the path and the request's own values, which other cases check. A
    // reason is sent even when everything is granted and none is needed.
    EXPECT_EQ(sent().value(0).mid(5),
              (Texts{"btyyyCnt=1", "btyyy0=同意", "fieldsCnt=1", "fields0=wyyz_h,wysp_h,grpy"}));
    // Language 2, a comma, then level 4 directly followed by the comment: all three fields have
    // reached the student's record.
    EXPECT_EQ(db().value("select wyyz_h||','||wysp_h||grpy from p_pq where xsda_h=?", {student}).toString(),
              "2,4热爱日语，已通过日语二级考试。");

    // A language without a level changes only itself.
    reviewRow(form, rowOf(requestGrid(form), "专业", "计算机网络技术"), [&](QWidget& dialog) {
        Grid& grid = find<Grid>(dialog, "DBAdvStringGrid1");
        EXPECT_EQ(grid.table().rows().texts("key"), (Texts{"jsjsp_h", "wyyz_h"}));
        clickCell(grid, 2, "选择");
        EXPECT_EQ(grid.table().rows().texts("xz"), (Texts{"0", "1"}));
    });
}

TEST_F(Review, RefusingEverythingSendsTheReasonAndNoFields)
{
    const QString student = studentAsking("yxzy_h1");
    QWidget& form = listAll();
    reviewRow(form, 3, [&](QWidget& dialog) {
        EXPECT_EQ(comparison(dialog), (Texts{"专业|计算机科学与技术|软件工程",
                                             "培养方式|" + currentName("pyfs", student) + "|定向",
                                             "政治面貌|" + currentName("zzmm", student) + "|中共党员"}));
        // Nothing is ticked, so this first click without a reason gives the warning.
        click(dialog, "TeButton1");
        type(dialog, "Memo1", " 请先办理转专业手续 ");
        click(dialog, "TeButton1");
    });
    EXPECT_EQ(told(), (Texts{warning("该学生修改申请有不同意项，必须填写不同意原因！"), info("审核成功！")}));
    // With no field granted, agree0 is 0 and fields0 is sent empty, while fieldsCnt still counts
    // the one request. The blanks around the reason are kept; they matter only in the check for an
    // empty one.
    EXPECT_EQ(sent().value(0).mid(3), (Texts{"agreeCnt=1", "agree0=0", "btyyyCnt=1",
                                             "btyyy0= 请先办理转专业手续 ", "fieldsCnt=1", "fields0="}));
    EXPECT_EQ(db().value("select yxzy_h1 from p_pq where xsda_h=?", {student}).toInt(), 131);
    // State 2 marks the refusal, and the reason is stored with its leading blank, hence the space
    // after the 2.
    EXPECT_EQ(db().value("select sqxg_zt||btyyy from p_xssqxg where xsda_h=?", {student}).toString(),
              "2 请先办理转专业手续 ");
}

TEST_F(Review, OfTwoRequestsOfOneStudentTheDecidedOneLeavesTheList)
{
    QWidget& form = listAll();
    Grid& grid = requestGrid(form);
    const QString older = requestAsking("yxpy");
    const QString newer = requestAsking("zxcdrzw");
    // The later request's row opens the student's earlier request, which is then decided.
    reviewRow(form, 5, [&](QWidget& dialog) {
        // The field name before the first bar tells which request was opened: the comment of the
        // school belongs to the older one.
        EXPECT_EQ(comparison(dialog).value(0).section('|', 0, 0), "院校评语");
        clickCell(find<Grid>(dialog, "DBAdvStringGrid1"), 1, "选择");
        clickCell(find<Grid>(dialog, "DBAdvStringGrid1"), 2, "选择");
        click(dialog, "TeButton1");
    });
    EXPECT_EQ(told(), Texts{info("审核成功！")});
    EXPECT_EQ(sent().value(0).value(2), "xssqxg_h0=" + older);
    // The row to remove is found by the key of the decided request. Removing the clicked row
    // instead would drop the newer request, which still waits.
    EXPECT_FALSE(grid.table().rows().texts("xssqxg_h").contains(older));
    EXPECT_TRUE(grid.table().rows().texts("xssqxg_h").contains(newer));
    EXPECT_EQ(grid.table().recordCount(), 7);
}

TEST_F(Review, TheCentresFinishedStudentAndErrorsAreReported)
{
    QWidget& form = listAll();
    Grid& grid = requestGrid(form);
    const int finished = rowOf(grid, "专业", "汉语言文学");
    reviewRow(form, finished, [&](QWidget& dialog) {
        clickCell(find<Grid>(dialog, "DBAdvStringGrid1"), 1, "选择");
        // The count starts at this call. Set before reviewRow, it would hit the query that fills
        // the dialog, as happens further down; here it hits the decision. The dialog survives the
        // lost session, so the second click can send it again.
        wire.breakRequest(1, Fault::SessionLost);
        click(dialog, "TeButton1");
        click(dialog, "TeButton1");
    });
    EXPECT_EQ(told(), (Texts{error(rvToString(-10)), info("中心已经审查完该学生资料，不能再修改！")}));
    EXPECT_FALSE(columnTexts(grid, "专业").contains("汉语言文学"));
    // The row has left the list, but the request is still waiting in the database, since the
    // server turned the decision down.
    EXPECT_EQ(db().value("select count(*) from p_xssqxg where sqxg_zt=10 and zzmm_h=2").toInt(), 1);

    // Decides the request behind the form's back, so the list still shows a row for which the
    // dialog finds nothing. The button then neither sends a decision nor closes the dialog.
    db().exec("update p_xssqxg set sqxg_zt=1 where xssqxg_h=?", {grid.table().record(1).text("xssqxg_h")});
    reviewRow(form, 1, [&](QWidget& dialog) {
        EXPECT_EQ(find<Grid>(dialog, "DBAdvStringGrid1").table().recordCount(), 0);
        click(dialog, "TeButton1");
        EXPECT_TRUE(dialog.isVisible());
    });
    EXPECT_EQ(told(), Texts{info("该学生没有申请修改！")});

    wire.breakRequest(1, Fault::ServerError);
    // Without the fields there is nothing to decide on, so the button stays disabled.
    reviewRow(form, 2, [&](QWidget& dialog) { EXPECT_FALSE(isEnabled(dialog, "TeButton1")); });
    EXPECT_EQ(headlines(told()), Texts{error("查询失败！")});

    // An answer that counts more than the one request closes the dialog without a word.
    const int rows = grid.table().recordCount();
    reviewRow(form, 2, [&](QWidget& dialog) {
        clickCell(find<Grid>(dialog, "DBAdvStringGrid1"), 1, "选择");
        type(dialog, "Memo1", "部分同意");
        wire.answerRequest(1, "Integer=3\r\n");
        click(dialog, "TeButton1");
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_TRUE(told().isEmpty());
    EXPECT_EQ(grid.table().recordCount(), rows - 1);
}

TEST_F(Review, AgreeingToTheTickedRequestsGrantsAllTheyAsk)
{
    QWidget& form = listAll();
    Grid& grid = requestGrid(form);
    // Nothing is ticked yet, so nothing may be sent.
    choose(grid, "同意");
    EXPECT_EQ(sent(), QList<Texts>{});

    const int language = 2;
    const int finished = rowOf(grid, "专业", "汉语言文学");
    const int secondMajor = rowOf(grid, "专业", "机械工程");
    for (const int row : {language, finished, secondMajor})
        clickCell(grid, row, "选择");
    // Read before agreeing, because the granted rows leave the grid and take their keys with them.
    const Texts keys = grid.tickedRows().texts("xssqxg_h");
    choose(grid, "同意");
    EXPECT_EQ(told(), Texts{info("审核成功2个，审核不成功可能是中心已经审查完该学生资料，不能再修改！")});
    // All three requests go in a single call, numbered from 0, with every field they ask for and
    // no reasons. The server grants two and turns down the finished student's, which gives the
    // "2个" in the message and leaves 8-2=6 rows.
    EXPECT_EQ(sent(), (QList<Texts>{{"xszl/applyxsqqxg", "xssqxg_hCnt=3", "agreeCnt=3", "fieldsCnt=3",
                                     "xssqxg_h0=" + keys[0], "agree0=1", "fields0=wyyz_h,wysp_h,grpy",
                                     "xssqxg_h1=" + keys[1], "agree1=1", "fields1=zzmm_h",
                                     "xssqxg_h2=" + keys[2], "agree2=1", "fields2=yxzy_h2"}}));
    EXPECT_EQ(grid.table().recordCount(), 6);
    // The request names just yxzy_h2, yet the student's record must also hold the school and the
    // year that go with the second major.
    EXPECT_EQ(
        db().value("select p.yx_h2||'/'||p.yxzy_h2||'/'||p.yxzy_nf2 from p_pq p join p_xssqxg s using(xsda_h)"
                   " where s.yxzy_h2 is not null")
            .toString(),
        "101/134/2026");

    choose(grid, "全选");
    wire.breakRequest(1, Fault::ServerError);
    choose(grid, "同意");
    EXPECT_EQ(headlines(told()), Texts{error("审核失败！")});
    EXPECT_EQ(grid.table().recordCount(), 6);
}

TEST_F(Review, OutsideThePreparationStageOnlyTheMenuOpensARequest)
{
    db().exec("update x_gsgxjg set cfg_workjd=2");
    logIn();
    QWidget& form = listAll();
    // No dialog callback is registered yet, so the double click must open nothing. The menu choice
    // after it opens the review as usual.
    doubleClickCell(requestGrid(form), 1, "姓名");
    onDialog("审核学生修改申请", [](QWidget&) {});
    choose(requestGrid(form), "审核申请");
}

TEST_F(Review, TheServerTakesOnlyTheFieldsThatARequestMayChange)
{
    const QString request = requestAsking("yxbj_h");
    // Posts without the form, whose grid offers just the fields of the request. The answer is the
    // number of requests decided, or a negative code.
    const auto post = [&](const QString& fields) {
        return pub::svr
            ->execServlet("xszl/applyxsqqxg", {{"xssqxg_hCnt", "1"},
                                               {"xssqxg_h0", request},
                                               {"agreeCnt", "1"},
                                               {"agree0", "1"},
                                               {"fieldsCnt", "1"},
                                               {"fields0", fields}})
            .code();
    };
    // One field that may not be changed rejects the whole call, including the class beside it; the
    // state of 10 below shows that nothing was applied. These calls must come before the valid
    // one, which ends the waiting.
    EXPECT_EQ(post("yxbj_h,xm"), -20);
    EXPECT_EQ(post("dazt_h"), -20);
    EXPECT_EQ(db().value("select sqxg_zt from p_xssqxg where xssqxg_h=?", {request}).toInt(), 10);
    EXPECT_EQ(post("yxbj_h"), 1);
    EXPECT_EQ(post("yxbj_h"), 0); // Decided already.

    // A refusal may leave out the fields and the reason.
    const QString other = requestAsking("jsjsp_h");
    EXPECT_EQ(pub::svr
                  ->execServlet("xszl/applyxsqqxg", {{"xssqxg_hCnt", "1"},
                                                     {"agreeCnt", "1"},
                                                     {"fieldsCnt", "1"},
                                                     {"xssqxg_h0", other},
                                                     {"agree0", "0"}})
                  .code(),
              1);
    EXPECT_EQ(db().value("select sqxg_zt from p_xssqxg where xssqxg_h=?", {other}).toInt(), 2);
    // The count is 1 if the student's class now equals the requested one.
    EXPECT_EQ(
        db().value("select count(*) from p_pq p join p_xssqxg s on s.xsda_h=p.xsda_h and s.yxbj_h=p.yxbj_h"
                   " where s.xssqxg_h=?",
                   {request})
            .toInt(),
        1);
}

} // namespace
} // namespace kovra::test
