/*
 * Drives the student list: the tree of governed majors, the grid of students, its menu, and the
 * searches, batches and exports started from it. openList opens the form, and a double click on a
 * major loads its students into the grid; the other commands work on those rows or on all governed
 * majors. Expected figures are mostly counted in the test database, so they follow its data.
 * Faults are set on the n-th request from that point on, which makes the order of requests part of
 * what is tested. Messages, sent requests and recorded requests are emptied when read, so some are
 * read only to clear them.
 */
#include "tests/modstudents/students_test.h"
#include "tests/support/wizards.h"

namespace kovra::test {
namespace {

using StudentList = StudentsTest;

/// The entries that are always offered, whatever the list holds.
QSet<QString> distinct(const QStringList& texts)
{
    // Drops order and repeats, so a column can be compared by the values that occur in it.
    return {texts.begin(), texts.end()};
}

TEST_F(StudentList, ShowsTheGovernedMajorsWithTheirFigures)
{
    openList();
    const TreeNode& root = *tree->topLevelItem(0);
    // Counts the bound students of the working year: the join keeps those whose key has a row in
    // xs_xsda. The condition "1=1" counts them for the whole institution.
    const auto count = [this](const QString& condition) {
        return db()
            .value("select count(*) from p_pq p join xs_xsda x on x.da_h=p.xsda_h where p.yx_h1=101 and"
                   " p.yxzy_nf1=2026 and "
                   + condition)
            .toInt();
    };
    const int all = db().value("select count(*) from p_pq where yx_h1=101 and yxzy_nf1=2026").toInt();
    const int passed =
        db().value("select count(*) from p_pq where yx_h1=101 and yxzy_nf1=2026 and dazt_h>=10").toInt();
    EXPECT_EQ(root.text(0), concat("2026年管辖专业(16个专业，", all, "人，通过校验", passed, "人，绑定",
                                   count("1=1"), "人)"));
    EXPECT_EQ(childTexts(root).size(), 8);
    // The children of the root are levels of study, and the majors lie below them.
    EXPECT_TRUE(node(*tree, "本科生").text(0).startsWith("本科生(8个专业，"));
    // A major without students shows the bare count and leaves out the figures for passed and
    // bound.
    EXPECT_EQ(node(*tree, "日语").text(0), "日语[4年](0人)");
    const int englishBound = count("p.yxzy_h1=133");
    EXPECT_TRUE(node(*tree, "英语").text(0).startsWith("英语[4年][外语系]("));
    EXPECT_TRUE(node(*tree, "英语").text(0).endsWith(concat("绑定", englishBound, "人)")));
    // After the length of study the caption names the campus and then the department, each only if
    // the major has one.
    EXPECT_TRUE(
        node(*tree, "计算机科学与技术").text(0).startsWith("计算机科学与技术[4年][东校区][计算机系]("));

    doubleClickNode(*tree, "本科生");
    EXPECT_TRUE(students().isEmpty()); // A level is no major.
    EXPECT_EQ(status(), "");

    // With no major left the root stays, without its student figures. The test goes on using its
    // reference to the root, so a refresh has to keep that item.
    db().exec("delete from y_user_zy where yx_uid=1");
    choose(*tree, "刷新");
    EXPECT_EQ(root.text(0), "2026年管辖专业(0个专业)");
    EXPECT_EQ(root.childCount(), 0);
}

TEST_F(StudentList, AFailedStartLeavesTheTreeBareAndTheListClosed)
{
    openList(); // The caches are loaded now, so the next openings ask the same.
    closeForm(*form);
    // Drops the requests of the first opening and of closing, so the next record holds one opening
    // from its start.
    requests();
    form = &openForm("学生资料录入");
    const QList<SeenRequest> opening = requests();
    // The query for an empty list is known by its ending, which asks for institution 0. Its place
    // in the opening tells which request to break next time.
    const auto emptyList = std::ranges::find_if(
        opening, [](const SeenRequest& request) { return request.sql().endsWith(" where z.yx_h1=0"); });
    ASSERT_NE(emptyList, opening.end());
    closeForm(*form);

    wire.breakRequest(int(emptyList - opening.begin()) + 1, Fault::ServerError);
    form = &openForm("学生资料录入");
    // The form is opened here without openList, so the fixture's pointers still lead into the
    // closed one and have to be set again.
    grid = &find<Grid>(*form, "DBAdvStringGrid1");
    tree = &find<TreeView>(*form, "TreeView1");
    const Texts messages = told();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(error("链接数据库失败！"))) << messages[0].toStdString();
    // The root keeps its plain title, without year or figures, when the start fails.
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "管辖专业");
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 0);
    EXPECT_FALSE(students().isOpen());
    // The entry "增加" is missing because the list is closed; the entries left do not need it to be
    // open.
    EXPECT_EQ(enabledEntries(openMenu(*grid)),
              QStringList({"取消绑定", "批量取消绑定", "搜索重复学生数据", "转移往年推迟毕业学生档案至今年",
                           "导出管辖专业的学生数据", "导出暂缓就业学生名单", "搜索记录"}));
}

TEST_F(StudentList, AFailedRefreshKeepsTheMajorsThatTheListWrites)
{
    openList();
    doubleClickNode(*tree, "英语");
    const QString figures = tree->topLevelItem(0)->text(0);
    wire.breakRequest(2, Fault::ServerError); // The counts, after the majors.
    choose(*tree, "刷新");
    const Texts messages = told();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(error("获取学生信息失败！"))) << messages[0].toStdString();
    // The majors had arrived when the counts failed. The tree must keep its old figures and not
    // show half of a refresh.
    EXPECT_EQ(tree->topLevelItem(0)->text(0), figures);

    onDialog("学生档案编辑窗口", [](QWidget& dialog) {
        fillNewStudent(dialog);
        click(dialog, "TeButton1");
    });
    choose(openMenu(*grid, 1, "姓名"), "增加");
    EXPECT_EQ(told(), Texts{info("增加成功！")});
    // An added student is appended, so the new row is the last one.
    const Row row = students().record(students().recordCount());
    // These columns are filled from the majors kept in memory: level, length, campus and
    // department. The campus is empty because 英语 has none; had the failed refresh dropped the
    // majors, the others would be empty too.
    EXPECT_EQ(QStringList({row.text("xl"), row.text("xz"), row.text("xq_x"), row.text("x")}),
              QStringList({"本科生", "4", "", "外语系"}));
}

TEST_F(StudentList, AFailedLoadKeepsTheRowsUnderTheirOwnMajor)
{
    openList();
    doubleClickNode(*tree, "英语");
    const Texts english = columnTexts(*grid, "姓名");
    const QString count = status();
    ASSERT_FALSE(english.isEmpty());

    // Loading the students is the first request of the double click.
    wire.breakRequest(1, Fault::ServerError);
    doubleClickNode(*tree, "机械工程");
    const Texts messages = told();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(error("查询失败！"))) << messages[0].toStdString();
    EXPECT_EQ(columnTexts(*grid, "姓名"), english);
    EXPECT_EQ(status(), count);
    // The double click had moved the selection to the other major. After the failure it has to
    // return to the major whose rows are still shown, or later commands would take them for the
    // wrong one.
    ASSERT_NE(tree->selectedNode(), nullptr);
    EXPECT_TRUE(tree->selectedNode()->text(0).startsWith("英语["));
    shot(*form, "students-failed-load");

    // Rows that no major stands for leave no major selected.
    type(*form, "AdvEdit1", "林");
    // The search fills the list from several majors, so after the failed load there is no node to
    // go back to.
    click(*form, "Button1");
    wire.breakRequest(1, Fault::Refused);
    doubleClickNode(*tree, "机械工程");
    EXPECT_EQ(told().size(), 1);
    EXPECT_EQ(tree->selectedNode(), nullptr);
}

TEST_F(StudentList, FindsAMajorByPartOfItsName)
{
    openList();
    QStringList matches; // In the tree's order.
    const TreeNode& root = *tree->topLevelItem(0);
    for (int level = 0; level < root.childCount(); ++level) {
        for (const QString& major : childTexts(*root.child(level))) {
            // Only the part before the first bracket is searched: "机械工程[4年]" counts as "机械工程".
            if (major.section('[', 0, 0).contains("工程"))
                matches.append(major);
        }
    }
    // Three matches at least, so that going back from the last one lands on a match that is
    // neither the first nor the last.
    ASSERT_GE(matches.size(), 3);
    const auto selected = [this] { return tree->selectedNode() ? tree->selectedNode()->text(0) : QString(); };
    const auto next = [this] { click(*form, "BitBtn2"); };
    const auto previous = [this] { click(*form, "BitBtn1"); };

    next();
    EXPECT_EQ(told(), Texts{warning("请输入要查找的专业名称！")});
    // The search goes on from the selected node. The first step is expected to reach the first
    // match, so 英语 must stand before all matches in the tree.
    tree->selectNode(&node(*tree, "英语"));
    type(*form, "AdvEdit2", "工程");
    for (const QString& match : matches) {
        next();
        EXPECT_EQ(selected(), match);
    }
    // Past the last match the search does not start again from the top; it warns and keeps the
    // selection.
    next();
    EXPECT_EQ(told(), Texts{warning("找不到专业：工程")});
    EXPECT_EQ(selected(), matches.last());
    previous();
    EXPECT_EQ(selected(), matches[matches.size() - 2]);
    EXPECT_TRUE(tree->hasFocus());

    // Nothing comes before the root, so searching backwards from it warns in the same way.
    tree->selectNode(tree->topLevelItem(0));
    previous();
    EXPECT_EQ(told(), Texts{warning("找不到专业：工程")});
    type(*form, "AdvEdit2", "东校区"); // Only in the brackets.
    next();
    EXPECT_EQ(told(), Texts{warning("找不到专业：东校区")});
}

TEST_F(StudentList, ADepartmentSeesItsOwnMajors)
{
    // The department's user gets fewer levels than the institution's, with figures counted over
    // its own majors.
    openList("dept");
    EXPECT_EQ(childTexts(*tree->topLevelItem(0)).size(), 3);
    EXPECT_TRUE(node(*tree, "专科生").text(0).startsWith("专科生(1个专业，24人，"));
}

// Checks the menu against the state of the list, the column under the pointer and the role of the
// user.
TEST_F(StudentList, OffersTheCommandsThatTheListAndTheRoleAllow)
{
    openList();
    EXPECT_EQ(
        enabledEntries(openMenu(*grid)),
        QStringList({"增加", "取消绑定", "批量取消绑定", "搜索重复学生数据", "转移往年推迟毕业学生档案至今年",
                     "导出管辖专业的学生数据", "导出暂缓就业学生名单", "搜索记录"}));
    doubleClickNode(*tree, "英语");
    QMenu& onNation = openMenu(*grid, 2, "民族");
    // The batch entry takes its name from the column on which the menu was opened.
    EXPECT_TRUE(enabledEntries(onNation).contains("批量修改民族"));
    EXPECT_FALSE(enabledEntries(openMenu(*grid, 2, "身份证号")).contains("批量修改身份证号"));
    // No batch may change this column, so the entry falls back to its bare text and is disabled.
    openMenu(*grid, 2, "绑定状态").close();
    EXPECT_EQ(find<QAction>(*form, "N6").text(), "批量修改");
    EXPECT_FALSE(find<QAction>(*form, "N6").isEnabled());
    // With rows loaded and a column that allows a batch, 20 entries is the full menu; the cases
    // below count against it.
    EXPECT_EQ(enabledEntries(openMenu(*grid, 2, "民族")).size(), 20);

    struct Case
    {
        const char* login;
        QStringList withheld;
    };
    const Case cases[]{
        {"clerk", {"绑定学生档案", "查询绑定档案的学生会员登录名"}},
        {"binder", {"增加", "修改", "删除", "批量修改民族", "批量删除", "转移往年推迟毕业学生档案至今年"}},
    };
    for (const Case& each : cases) {
        openList(each.login);
        doubleClickNode(*tree, "英语");
        // A menu opened by keyboard has no pointer position and goes by the current cell, so that
        // cell is set to the column that the mouse uses next.
        grid->setCurrentIndex(grid->model()->index(1, 8));
        const QStringList byKeyboard = enabledEntries(openMenu(*grid));
        const QStringList byMouse = enabledEntries(openMenu(*grid, 2, "民族"));
        EXPECT_EQ(byKeyboard, byMouse) << each.login;
        for (const QString& entry : each.withheld)
            EXPECT_FALSE(byMouse.contains(entry)) << each.login << entry.toStdString();
        // The withheld entries and the offered ones make up the whole menu, so nothing else may be
        // missing for this role.
        EXPECT_EQ(byMouse.size() + each.withheld.size(), 20) << each.login;
    }
    // The loop ends with "binder" logged in, so this double click is made in that role.
    doubleClickCell(*grid, 2, "姓名"); // The binding staff change no record: no editor opens.
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(StudentList, AddsOnlyInTheStageOfDataPreparation)
{
    const std::pair<int, bool> cases[]{{2, false}, {-1, true}, {5, true}}; // -1: the centre set none.
    for (const auto& [stage, adds] : cases) {
        // The stage is stored before the list is opened, so that each opening works with its own
        // case.
        db().exec("update x_gsgxjg set cfg_workjd=?", {stage});
        openList();
        // The editor opens only where adding is allowed, so its handler is set only for those
        // cases.
        if (adds)
            onDialog("学生档案编辑窗口", [](QWidget& dialog) { click(dialog, "TeButton2"); });
        choose(*grid, "增加");
        // The cases that allow adding must stay silent, and the refused one must tell exactly this
        // warning.
        EXPECT_EQ(told(), adds ? Texts() : Texts{warning("数据准备阶段已过，不能增加，请与中心联系！")})
            << stage;
    }
}

// Deletes a student whose key does not fit in 32 bits next to an ordinary one, to show that the
// list handles keys as the texts that the server gave.
TEST_F(StudentList, ABatchDeleteSendsKeysAsTheyCameAndDropsTheRowsDeleted)
{
    // Bound students cannot be deleted, so both are taken from those without a row in xs_xsda. The
    // second has a higher key, which keeps the two apart.
    const int kept = studentOf(0, "xsda_h not in (select da_h from xs_xsda)");
    const int moved = studentOf(0, concat("xsda_h not in (select da_h from xs_xsda) and xsda_h>", kept));
    // The key lies above 2^32: for 7 it would be 4294967303. Cut to 32 bits it would become 7
    // again, the student's old key, so a cut would go unnoticed without the check of the sent
    // text.
    const QString beyond = QString::number((qint64(1) << 32) + moved);
    // The key is changed before the list is opened, so the list loads the long one.
    db().exec("update p_pq set xsda_h=? where xsda_h=?", {beyond.toLongLong(), moved});
    openList();
    doubleClickNode(*tree, "英语");
    const int before = students().recordCount();
    for (int row = 1; row <= before; ++row) {
        // The rows are found by the text of the key, because the long one does not fit an int.
        if (QStringList{beyond, QString::number(kept)}.contains(students().record(row).text("xsda_h")))
            clickCell(*grid, row, "选择");
    }
    willAnswer("确定要删除选中的学生吗？", Answer::Yes);
    choose(*grid, "批量删除");
    // The stand-in keeps its keys in 32 bits and refuses the longer one; the list drops the row deleted.
    EXPECT_EQ(told(), Texts{info("成功删除1个学生,删除失败1个学生！")});
    // The requests follow the row order, and the long key is sent in full.
    EXPECT_EQ(sent(), QList<Texts>({{"xszl/deletepqxs", concat("xsda_h=", kept)},
                                    {"xszl/deletepqxs", "xsda_h=" + beyond}}));
    EXPECT_EQ(students().recordCount(), before - 1);
    ASSERT_EQ(students().rows().where("xsda_h", beyond).size(), 1);

    // A server that holds the longer key deletes it; its row, still ticked, goes too.
    ASSERT_EQ(grid->tickedRows().size(), 1);
    // The row that failed is still ticked, so repeating the command tries only that one.
    ASSERT_EQ(grid->tickedRows()[0].text("xsda_h"), beyond);
    willAnswer("确定要删除选中的学生吗？", Answer::Yes);
    // The reply is set by hand, since the test's server cannot delete this key itself.
    wire.answerRequest(1, "Integer=1\r\n");
    choose(*grid, "批量删除");
    EXPECT_EQ(told(), Texts{info("成功删除1个学生！")});
    EXPECT_EQ(sent(), QList<Texts>({{"xszl/deletepqxs", "xsda_h=" + beyond}}));
    EXPECT_EQ(students().recordCount(), before - 2);
    EXPECT_TRUE(students().rows().where("xsda_h", beyond).isEmpty());
}

// Covers the single delete and the batch delete, with refusals that the list makes itself and
// others that come from the server.
TEST_F(StudentList, DeletesWhatTheReviewAndTheBindingLeaveOpen)
{
    openList();
    doubleClickNode(*tree, "英语");
    const int reviewed = studentOf(10);
    // The list knows this state from its row, so it refuses without a question and without a
    // request.
    choose(openMenu(*grid, rowOfKey(reviewed), "姓名"), "删除");
    EXPECT_EQ(told(), Texts{info("该学生数据已通过资格审查，不能删除！")});
    EXPECT_TRUE(sent().isEmpty());

    // The student becomes bound after the list was loaded. The row still looks free, so the
    // request goes out and only the server can refuse it.
    const int bound = studentOf(0, "xsda_h not in (select da_h from xs_xsda)");
    db().exec("insert into xs_xsda(da_h,xshy_h) values(?,?)",
              {bound, 900001}); // A member binds it meanwhile.
    willAnswer("确定要删除该记录吗？", Answer::Yes);
    choose(openMenu(*grid, rowOfKey(bound), "姓名"), "删除");
    EXPECT_EQ(told(), Texts{error("该学生档案状态已被他人改变或已绑定，不能删除！")});
    EXPECT_EQ(sent(), QList<Texts>({{"xszl/deletepqxs", concat("xsda_h=", bound)}}));

    const int before = students().recordCount();
    // The keys are chosen after the binding above, so the query leaves out the student just bound.
    // The middle one has state 20 and is meant to fail.
    const QList<int> keys{studentOf(0, "xsda_h not in (select da_h from xs_xsda)"), studentOf(20),
                          studentOf(1, "xsda_h not in (select da_h from xs_xsda)")};
    for (const int key : keys)
        clickCell(*grid, rowOfKey(key), "选择");
    willAnswer("确定要删除选中的学生吗？", Answer::Yes);
    choose(*grid, "批量删除");
    EXPECT_EQ(told(), Texts{info("成功删除2个学生,删除失败1个学生！")});
    // Two requests for three ticked rows: the reviewed student is counted as failed without asking
    // the server.
    EXPECT_EQ(sent(), QList<Texts>({{"xszl/deletepqxs", concat("xsda_h=", keys[0])},
                                    {"xszl/deletepqxs", concat("xsda_h=", keys[2])}}));
    EXPECT_EQ(students().recordCount(), before - 2);
    EXPECT_EQ(status(), concat("当前学生记录：", before - 2, "条"));
    // The refused student must still have a row.
    EXPECT_NO_THROW(rowOfKey(keys[1]));

    choose(*grid, "全部取消");
    choose(*grid, "批量删除");
    EXPECT_EQ(told(), Texts{info("选择的记录（打勾的记录）数为0！")});
}

// Runs four batches on the same list and checks after each that only rows accepted by the server
// change, and that a reload shows the same values.
TEST_F(StudentList, ABatchChangeWritesTheRowsThatTheServerChanged)
{
    openList();
    doubleClickNode(*tree, "英语");
    const int reviewed = studentOf(10);
    QList<int> keys{studentOf(0), reviewed, studentOf(1)};
    std::ranges::sort(keys); // As the list shows them.
    // All three ticks last through the next two batches, the failed row's included.
    for (const int key : keys)
        clickCell(*grid, rowOfKey(key), "选择");

    onDialog("修改界面", [](QWidget& dialog) {
        pick(dialog, "TeDBLookupComboBox1", "结业");
        click(dialog, "TeButton1");
    });
    choose(openMenu(*grid, 1, "毕业状况"), "批量修改毕业状况");
    EXPECT_EQ(told(), Texts{info("修改成功2条记录，", "失败1条记录！")}); // Reviewed: the server refuses.
    for (const int key : keys)
        EXPECT_EQ(cellText(*grid, rowOfKey(key), "毕业状况"), key == reviewed ? "毕业" : "结业");
    sent();

    onDialog("修改界面", [this](QWidget& dialog) {
        pick(dialog, "TeDBLookupComboBox1", "日语[4年]");
        // Each ticked row has a request of its own, so this makes the change of keys[1] fail,
        // whether or not that is the reviewed student.
        wire.answerRequest(2, "Integer=-20\r\n");
        click(dialog, "TeButton1");
    });
    choose(openMenu(*grid, 1, "专业"), "批量修改专业");
    EXPECT_EQ(told(), Texts{info("修改成功2条记录，", "失败1条记录！")});
    // A change of major also sends the year, because the two together name a major.
    EXPECT_EQ(sent().value(0),
              Texts({"xszl/modifypqxs", concat("xsda_h=", keys[0]), "yxzy_h1=139", "yxzy_nf1=2026"}));
    for (const int key : {keys[0], keys[2]}) {
        const Row row = students().record(rowOfKey(key));
        EXPECT_EQ(row.text("yxzy_mc"), "日语[4年]"); // As the list of majors names it.
        // Moving a row to another major also rewrites the columns that come from the major, among
        // them level and department.
        EXPECT_EQ(row.text("xl"), "本科生");
        EXPECT_EQ(row.text("x"), ""); // 英语 lies in 外语系, 日语 in none.
    }
    EXPECT_EQ(students().record(rowOfKey(keys[1])).text("x"), "外语系");
    doubleClickNode(*tree, "日语");
    // 日语 had no students before, so the two moved ones are all it has.
    EXPECT_EQ(students().recordCount(), 2);
    EXPECT_EQ(students().record(1).text("x"), "");

    clickCell(*grid, 1, "选择");
    onDialog("修改界面", [](QWidget& dialog) {
        type(dialog, "AdvEdit1", "2015");
        click(dialog, "TeButton1");
    });
    choose(openMenu(*grid, 1, "入学年份"), "批量修改入学年份");
    EXPECT_EQ(told(), Texts{info("修改成功1条记录，", "失败0条记录！")});
    // The year is sent as a full date in September, while the grid goes on showing only the year.
    EXPECT_EQ(sent().value(0).last(), "rxsj=2015-09-1 00:00:00");
    EXPECT_EQ(cellText(*grid, 1, "入学年份"), "2015");
    doubleClickNode(*tree, "日语");
    EXPECT_EQ(cellText(*grid, 1, "入学年份"), "2015");

    // The reload has dropped the tick on row 1, so only this row is changed, as the count of one
    // record shows.
    clickCell(*grid, 2, "选择");
    onDialog("修改界面", [this](QWidget& dialog) {
        // The batch was opened on the level, but it asks for the language first: the two columns
        // are changed together, and a new language empties the level.
        EXPECT_EQ(textOf(dialog, "TeLabel1"), "修改字段为：外语语种  ");
        pick(dialog, "TeDBLookupComboBox1", "日语");
        pick(dialog, "TeDBLookupComboBox2", "日语一级");
        pick(dialog, "TeDBLookupComboBox1", "英语");
        EXPECT_EQ(textOf(dialog, "TeDBLookupComboBox2"), "");
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{warning("请选择外语水平！")});
        pick(dialog, "TeDBLookupComboBox2", "专业英语八级");
        click(dialog, "TeButton1");
    });
    choose(openMenu(*grid, 2, "外语水平"), "批量修改外语水平");
    EXPECT_EQ(told(), Texts{info("修改成功1条记录，", "失败0条记录！")});
    // Leaves out the path and the key, so only the changed fields are compared.
    EXPECT_EQ(sent().value(0).mid(2), Texts({"wyyz_h=1", "wysp_h=3"}));
    EXPECT_EQ(cellText(*grid, 2, "外语水平"), "专业英语八级");
    doubleClickNode(*tree, "日语");
    EXPECT_EQ(cellText(*grid, 2, "外语水平"), "专业英语八级");

    choose(*grid, "全部取消");
    choose(openMenu(*grid, 1, "民族"), "批量修改民族");
    EXPECT_EQ(told(), Texts{info("选择的记录（打勾的记录）数为0！")});
}

// Opens the batch dialog on one column of each kind of input and checks which inputs are visible
// and what class they have.
TEST_F(StudentList, EachBatchInputCarriesItsOwnName)
{
    struct Case
    {
        QString column;
        Texts shown; ///< What the dialog shows of its inputs, by object name.
    };
    const QList<Case> cases{
        {"学号", {"AdvEdit1"}},
        {"学校评语", {"TeMemo1"}},
        {"生源地", {"KvAdvTreeCombo1"}},
        {"民族", {"TeDBLookupComboBox1"}},
        {"外语语种", {"TeDBLookupComboBox1", "TeDBLookupComboBox2", "TeLabel2"}},
        {"性别", {"TeComboBox1"}},
    };
    // The inputs are tried in this order, so the expected names in each case have to follow it.
    const Texts inputs{
        "AdvEdit1", "TeMemo1",    "KvAdvTreeCombo1", "TeDBLookupComboBox1", "TeDBLookupComboBox2",
        "TeLabel2", "TeComboBox1"};
    const QHash<QString, const char*> kinds{{"AdvEdit1", "QLineEdit"},
                                            {"TeMemo1", "QPlainTextEdit"},
                                            {"KvAdvTreeCombo1", "kovra::TreeCombo"},
                                            {"TeDBLookupComboBox1", "QComboBox"},
                                            {"TeDBLookupComboBox2", "QComboBox"},
                                            {"TeLabel2", "QLabel"},
                                            {"TeComboBox1", "QComboBox"}};
    openList();
    doubleClickNode(*tree, "英语");
    clickCell(*grid, 1, "选择");
    for (const Case& batch : cases) {
        Texts shown;
        onDialog("修改界面", [&](QWidget& dialog) {
            for (const QString& name : inputs) {
                const QList<QWidget*> found = dialog.findChildren<QWidget*>(name);
                // A name counts only if exactly one widget bears it. Two inputs sharing a name
                // would both be left out, and the comparison after the dialog would fail.
                if (found.size() == 1 && found[0]->isVisible()) {
                    shown.append(name);
                    EXPECT_TRUE(found[0]->inherits(kinds[name])) << qPrintable(name);
                }
            }
            // Each dialog is cancelled, so the same ticked row serves all cases and nothing is
            // sent.
            click(dialog, "TeButton2");
        });
        choose(openMenu(*grid, 1, batch.column), "批量修改" + batch.column);
        EXPECT_EQ(shown, batch.shown) << qPrintable(batch.column);
    }
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(StudentList, ABatchWithoutItsChoicesChangesNothing)
{
    openList();
    doubleClickNode(*tree, "英语");
    clickCell(*grid, 1, "选择");
    // Kept to show at the end that the failed batch left the class alone.
    const QString klass = cellText(*grid, 1, "院校班级");
    onDialog("修改界面", [](QWidget& dialog) {
        EXPECT_FALSE(isEnabled(dialog, "TeButton1")); // The empty list would clear every ticked class.
        click(dialog, "TeButton2");
    });
    // The list of classes is the first request once the entry is chosen, so breaking it leaves the
    // dialog with nothing to choose from.
    wire.breakRequest(1, Fault::ServerError); // The classes to choose from.
    choose(openMenu(*grid, 1, "院校班级"), "批量修改院校班级");
    const Texts messages = told();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(error("获取缓存失败"))) << messages[0].toStdString();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(cellText(*grid, 1, "院校班级"), klass);
}

TEST_F(StudentList, SearchesAllGovernedMajorsAndFiltersTheLoadedRows)
{
    openList();
    const int named =
        db().value("select count(*) from p_pq where yx_h1=101 and yxzy_nf1=2026 and xm like '%婷%'").toInt();
    // The blanks are cut off, as the count for the bare name shows; Return works like the button.
    type(*form, "AdvEdit1", " 婷 ");
    press(find(*form, "AdvEdit1"), Qt::Key_Return);
    EXPECT_EQ(students().recordCount(), named);
    // The search was started with no major opened, and its rows come from more than one.
    EXPECT_GT(distinct(columnTexts(*grid, "专业")).size(), 1);
    EXPECT_EQ(status(), concat("当前学生记录：", named, "条"));
    // A name of blanks only starts no search: the rows found before stay.
    type(*form, "AdvEdit1", "  ");
    click(*form, "Button1");
    EXPECT_EQ(students().recordCount(), named);

    // This search goes to all governed majors and replaces the rows, whereas the filter further
    // down works on the rows already loaded.
    searchFor("派遣状态", "=", "申请暂缓就业", "搜索记录");
    choose(*grid, "搜索记录");
    const int deferring =
        db().value("select count(*) from p_pq where yx_h1=101 and yxzy_nf1=2026 and dazt_h=20").toInt();
    EXPECT_EQ(students().recordCount(), deferring);
    EXPECT_EQ(distinct(columnTexts(*grid, "资格审查状态")), QSet<QString>{"申请暂缓就业"});

    doubleClickNode(*tree, "英语");
    const int english = students().recordCount();
    searchFor("性别", "=", "女", "筛选记录");
    choose(*grid, "筛选记录");
    const int women = int(std::ranges::count(columnTexts(*grid, "性别"), QString("女")));
    // All rows shown are women if their number equals the number of rows, and there must be fewer
    // than before for the filter to have done anything.
    EXPECT_EQ(students().recordCount(), women);
    EXPECT_LT(women, english);
    EXPECT_EQ(status(), concat("当前学生记录：", women, "条"));
    EXPECT_TRUE(sent().isEmpty());
    // Loading the major again lifts the filter.
    doubleClickNode(*tree, "英语");
    EXPECT_EQ(students().recordCount(), english);
}

// Exports as a department's user, so both files may hold only students of the majors whose
// department is 计算机系.
TEST_F(StudentList, ExportsTheGovernedStudentsAndTheDeferredOnes)
{
    openList("dept");
    // A row of xs_xsda without a member binds nothing.
    const int unbound = db().value("select min(p.xsda_h) from p_pq p join y_yxzy z on z.yx_h=p.yx_h1 and"
                                   " z.yxzy_h=p.yxzy_h1 and z.yxzy_nf=p.yxzy_nf1 where p.yxzy_nf1=2026 and"
                                   " z.x='计算机系' and p.xsda_h not in (select da_h from xs_xsda)")
                            .toInt();
    db().exec("insert into xs_xsda(da_h,xshy_h) values(?,null)", {unbound});
    // The target path has to be set before the entry is chosen, since the export asks for it.
    willExport(*this, path("governed.xlsx"));
    choose(*grid, "导出管辖专业的学生数据");
    EXPECT_EQ(told(), Texts{info("导出完毕！")});
    const RowSet governed = readExported(path("governed.xlsx"));
    EXPECT_EQ(governed.size(),
              db().value("select count(*) from p_pq p join y_yxzy z on z.yx_h=p.yx_h1 and"
                         " z.yxzy_h=p.yxzy_h1 and z.yxzy_nf=p.yxzy_nf1 where p.yxzy_nf1=2026 and"
                         " z.x='计算机系'")
                  .toInt());
    EXPECT_EQ(governed.fields().size(), 48);
    EXPECT_EQ(governed.fields()[0].name, "派遣状态");
    EXPECT_EQ(governed.fields()[47].name, "报到证号");
    // Exported texts keep the trailing blanks that the server pads them with, so they are compared
    // with the padding and not trimmed.
    EXPECT_EQ(distinct(governed.texts("绑定状态")), (QSet<QString>{"未绑定   ", "已绑定   "}));
    const std::optional<Row> unboundRow = governed.find("学生档案号", unbound);
    ASSERT_TRUE(unboundRow);
    // Although this student has a row in xs_xsda, the row names no member, so the export must say
    // unbound.
    EXPECT_EQ(unboundRow->text("绑定状态"), "未绑定   ");
    EXPECT_TRUE(governed.texts("派遣状态").contains(QString("该学校查无此人") + QString(10, ' ')));
    EXPECT_EQ(distinct(governed.texts("性别")), (QSet<QString>{"男 ", "女 "}));

    const int deferred = db().value("select min(p.xsda_h) from p_pq p join y_yxzy z on z.yx_h=p.yx_h1 and"
                                    " z.yxzy_h=p.yxzy_h1 and z.yxzy_nf=p.yxzy_nf1 where p.yxzy_nf1=2026 and"
                                    " z.x='计算机系' and p.dwxz_h=70")
                             .toInt();
    // The deferred students are those with dwxz_h from 70 up to but not including 80. Moving one
    // from 70 to 80 puts it just past the range, so its barcode must be missing from the file.
    db().exec("update p_pq set dwxz_h=80 where xsda_h=?", {deferred});
    willExport(*this, path("deferred.xlsx"));
    choose(*grid, "导出暂缓就业学生名单");
    EXPECT_EQ(told(), Texts{info("导出完毕！")});
    const RowSet list = readExported(path("deferred.xlsx"));
    EXPECT_EQ(list.fields().size(), 6);
    EXPECT_EQ(list.size(), db().value("select count(*) from p_pq p join y_yxzy z on z.yx_h=p.yx_h1 and"
                                      " z.yxzy_h=p.yxzy_h1 and z.yxzy_nf=p.yxzy_nf1 where p.yxzy_nf1=2026 and"
                                      " z.x='计算机系' and p.dwxz_h>=70 and p.dwxz_h<80")
                               .toInt());
    EXPECT_FALSE(list.texts("条形码").contains(
        db().value("select dabh from p_pq where xsda_h=?", {deferred}).toString()));

    // With the column null for everyone, no student is deferred; the export then reports an error,
    // and no target path is set up for it.
    db().exec("update p_pq set dwxz_h=null");
    choose(*grid, "导出暂缓就业学生名单");
    EXPECT_EQ(told(), Texts{error("没有数据可导出！")});
}

} // namespace
} // namespace kovra::test
