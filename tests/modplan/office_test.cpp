/*
 * Runs the plan form in its three modes, for reporting a plan, an adjustment and an employment
 * rate, and checks the request line, the grids and the rows of p_pq and p_sqpq. A test opens the
 * form with openAs, loads students by double-clicking a node of a tree, and then works on the
 * current row or the ticked ones. Steps inside a dialog are handed over before the action that
 * opens it. An application carries its mode as a number, 2, 4 or 8, which stateOf shows last. The
 * closing tests use the demo data through ClientTest instead.
 */
#include "tests/modplan/plans_test.h"
#include "tests/support/wizards.h"

#include <QMdiArea>
#include <QTabBar>
#include <QTabWidget>

namespace kovra::test {
namespace {

using Office = PlansTest;

// The caption as far as it stays the same. The tree adds the number of students behind it, such as
// "(6人)", and node() finds the major without that part.
const QString kMajor = "计算机科学与技术[本科生][4年][东校区]";

TEST_F(Office, ReportsAPlanToTheCentre)
{
    // The text put into kzfield7 has to come up in DBText13 of the dialog, with Label26 visible
    // beside it.
    db().script("update p_pq set yrdw_h=90000,kzfield7='由拟升学改为就业' where xsda_h=1");
    QWidget& form = openAs("office", "上报就业方案");
    EXPECT_EQ(textOf(form, "Panel5"),
              "上报就业方案：取消暂缓，调整改派的，需要重新打印报到证的，在此功能上报。");
    EXPECT_EQ(node(states(form), "管辖专业").text(0), "管辖专业(2026)");
    doubleClickNode(states(form), kMajor);
    EXPECT_EQ(textOf(form, "Label2"), "人数：7");

    onDialog("学生就业方案", [&](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "Label22"), "中心创建（未打印报到证）");
        EXPECT_TRUE(find(dialog, "Label26").isVisible());
        EXPECT_EQ(textOf(dialog, "DBText13"), "由拟升学改为就业");
        EXPECT_EQ(textOf(dialog, "pqxz_atc"), "正常派遣");
        // Choosing the authority also fills KvAdvTreeCombo1 with the place that belongs to it.
        pick(dialog, "KvAdvTreeCombo4", "洪山区人力资源局");
        EXPECT_EQ(textOf(dialog, "KvAdvTreeCombo1"), "湖北省武汉市洪山区");
        type(dialog, "DBAdvEdit2", "云帆软件 有限公司");
        pick(dialog, "byqx_atc", "签就业协议形式就业");
        // Typing the employer in DBAdvEdit2 has filled this second field as well, with the blank
        // taken out. Both go into the request, as jtdwmc and tjjtdw.
        EXPECT_EQ(textOf(dialog, "DBAdvEdit12"), "云帆软件有限公司");
        pick(dialog, "yrdw_atc", "民营企业");
        EXPECT_EQ(textOf(dialog, "pqhy_meo"), "民营企业：私营企业和其他非国有的内资企业。");
        pick(dialog, "ssdq_atc", "湖北省武汉市洪山区");
        pick(dialog, "pqhy_atc", "软件和信息技术服务业");
        pick(dialog, "zylx_atc", "软件工程技术人员");
        pick(dialog, "KvAdvTreeCombo3", "专业技术");
        type(dialog, "DBAdvEdit3", "沈 佳");
        type(dialog, "DBAdvEdit4", "027-5551 0001\r\n");
        type(dialog, "xc_bde", "6000");
        // The hyphen is dropped while typing. The code is then refused, though the one accepted
        // below differs from it in the last character alone, so more than the length is checked.
        type(dialog, "dwzzjgdm", "91420111-ma4k00001g");
        EXPECT_EQ(textOf(dialog, "dwzzjgdm"), "91420111ma4k00001g");
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{warning("法人信用代码格式错误！")});
        type(dialog, "dwzzjgdm", "91420111ma4k00001R");
        shot(dialog, "plan-dialog");
        submit(dialog);
    });
    doubleClickCell(students(form), rowOf(students(form), "姓名", "安然"), "姓名");
    // Every field is sent with an index and followed by its count, here 0 and 1 for one student.
    // Blanks and line ends typed above are gone: "沈 佳" is sent as 沈佳 and the telephone as
    // 027-55510001. Fields left empty are sent too, with nothing after the equals sign.
    EXPECT_EQ(
        sentLine(),
        "pqzh/pq2009/sq_fa xsda_h0=1 xsda_hCnt=1 jyfa_lx=2 zgdw_h0=010101000002 zgdw_hCnt=1 "
        "jtdwmc0=云帆软件有限公司 jtdwmcCnt=1 dq_dwszd0=420111 dq_dwszdCnt=1 pqxz_h0=6 pqxz_hCnt=1 daqx0= "
        "daqxCnt=1 daqxyjdz0= daqxyjdzCnt=1 daqxyzbm0= daqxyzbmCnt=1 tjjtdw0=云帆软件有限公司 tjjtdwCnt=1 "
        "yrdw_h0=30102 yrdw_hCnt=1 pqhy_h0=190065 pqhy_hCnt=1 dwlxr0=沈佳 dwlxrCnt=1 dwlxdh0=027-55510001 "
        "dwlxdhCnt=1 syyt_h0=1 syyt_hCnt=1 dq_jyldw0=420111 dq_jyldwCnt=1 qysj0=2026-05-18 09:30:00 "
        "qysjCnt=1 zylx_h0=100101 zylx_hCnt=1 xc0=6000 xcCnt=1 yrdwlxyx0= yrdwlxyxCnt=1 byqx_h0=1 "
        "byqx_hCnt=1 dwzzjgdm0=91420111ma4k00001R dwzzjgdmCnt=1 zysfdk0=0 zysfdkCnt=1 sfjykn0=false "
        "sfjyknCnt=1");
    const int row = rowOf(students(form), "姓名", "安然");
    EXPECT_EQ(cellText(students(form), row, "状态"), "等待中心审核");
    EXPECT_EQ(cellText(students(form), row, "就业方案类型"), "上报就业方案");
    EXPECT_EQ(cellText(students(form), row, "单位类型"), "民营企业");
    // Student 1 now stands confirmed by the school and unconfirmed by the centre, with 2 for a
    // reported plan, the same as jyfa_lx in the request.
    EXPECT_EQ(stateOf(1), "1/0/2");

    // Reads the second state node afresh at each call. The grid's row changed at once after the
    // report, but the tree keeps its old count of 1 until 刷新 is chosen.
    const auto waitingForCentre = [&] { return childTexts(node(states(form), kMajor)).at(1); };
    EXPECT_EQ(waitingForCentre(), "等待中心审核（人数：1）");
    choose(states(form), "刷新");
    EXPECT_EQ(waitingForCentre(), "等待中心审核（人数：2）");

    onDialog("档案号：1  姓名：安然", [](QWidget& dialog) {
        const Grid& history = find<Grid>(dialog, "DBAdvStringGrid1");
        // The history keeps the earlier dispatch, which has no employer, beside the application
        // just sent.
        EXPECT_EQ(columnTexts(history, "具体单位名称"), (Texts{"", "云帆软件有限公司"}));
        EXPECT_EQ(columnTexts(history, "高校确认"), (Texts{"", "已确认"}));
        EXPECT_EQ(columnTexts(history, "中心确认"), (Texts{"", "未确认"}));
    });
    choose(students(form), "查看申请历史记录");
}

TEST_F(Office, EachTextOfThePlanTakesNoMoreThanItsColumnHolds)
{
    // Pairs each editor with the column of p_sqpq its text is stored in. The limit is read from
    // the database, so a column made wider or narrower there must be followed by the dialog.
    const std::pair<const char*, const char*> editors[]{
        {"DBAdvEdit2", "jtdwmc"},    {"DBAdvEdit12", "tjjtdw"}, {"DBAdvEdit3", "dwlxr"},
        {"DBAdvEdit4", "dwlxdh"},    {"xc_bde", "xc"},          {"yrdwlxyx", "yrdwlxyx"},
        {"dwzzjgdm", "dwzzjgdm"},    {"DBAdvEdit9", "daqx"},    {"DBAdvEdit10", "daqxyjdz"},
        {"DBAdvEdit11", "daqxyzbm"},
    };
    QWidget& form = openAs("office", "上报就业方案");
    edit(form, "安然", [&](QWidget& dialog) {
        for (const auto& [editor, column] : editors) {
            // One character more than the column holds is typed, and the last one must be dropped.
            const int bytes = columnBytes("p_sqpq", column);
            type(dialog, editor, QString(bytes + 1, u'1'));
            EXPECT_EQ(textOf(dialog, editor), QString(bytes, u'1')) << editor;
        }
        click(dialog, "TeButton2");
    });
    edit(form, "常青", [&](QWidget& dialog) { // A postgraduate has a remark in place of the authority.
        // A Chinese character counts as two bytes here, so a column of 60 bytes would take 31
        // typed characters and keep 30.
        const int bytes = columnBytes("p_sqpq", "bdz_comm");
        type(dialog, "DBAdvEdit8", QString(bytes / 2 + 1, u'注'));
        EXPECT_EQ(textOf(dialog, "DBAdvEdit8"), QString(bytes / 2, u'注'));
        click(dialog, "TeButton2");
    });
}

TEST_F(Office, CountsByStateAndFindsByNumber)
{
    QWidget& form = openAs("office", "上报就业方案");
    // The counts add up to 12 although the major has 6 in its caption, because a student can stand
    // under more than one node: the two with a deferral, checked next, are also waiting for a
    // decision.
    EXPECT_EQ(childTexts(node(states(form), kMajor)),
              (Texts{"中心同意（人数：1）", "等待中心审核（人数：1）", "等待审核二级用户申请（人数：3）",
                     "中心不同意（人数：0）", "不同意二级用户申请（人数：0）", "未就业（人数：5）",
                     "暂缓就业（人数：2）"}));
    EXPECT_EQ(node(states(form), kMajor).text(0), kMajor + "(6人)");
    // Child 6 is the last of the seven nodes, 暂缓就业. Its students are in different states, so the
    // state column must not repeat the name of the node.
    doubleClickNode(*node(states(form), kMajor).child(6));
    EXPECT_EQ(columnTexts(students(form), "姓名"), (Texts{"洪涛", "黎明"}));
    EXPECT_EQ(columnTexts(students(form), "状态"), (Texts{"等待审核二级用户申请", "等待中心审核"}));

    for (const auto& [box, message] : {std::pair{"bdzh_aedt", "报到证号为空！"},
                                       {"xysbh_aedt", "协议书编号为空！"},
                                       {"xh_aedt", "学号为空！"}}) {
        // A single blank counts as empty. Each box has its own message, and the list loaded before
        // keeps its 2 students.
        type(form, box, " ");
        press(find(form, box), Qt::Key_Return);
        EXPECT_EQ(told(), Texts{warning(message)});
    }
    EXPECT_EQ(textOf(form, "Label2"), "人数：2");
    onDialog("学生就业方案", [](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "DBText2"), "白露");
        EXPECT_EQ(textOf(dialog, "Label2"), "中心同意");
        EXPECT_EQ(textOf(dialog, "Label22"), "上报就业方案（已打印报到证）");
        EXPECT_FALSE(find(dialog, "Label26").isVisible());
    });
    // 白露 is not among the two students listed at this point, so the search by agreement number
    // goes beyond the rows of the grid. It opens the dialog straight away.
    type(form, "xysbh_aedt", "26000000002");
    press(find(form, "xysbh_aedt"), Qt::Key_Return);

    // The origin is what "生源地" filters on, not the place of reporting.
    doubleClickNode(states(form), kMajor);
    searchFor("生源地", "like", "湖南");
    choose(students(form), "筛选学生");
    EXPECT_EQ(columnTexts(students(form), "姓名"), Texts{"白露"});
    EXPECT_EQ(textOf(form, "Label2"), "人数：1");
    // Refreshing lifts the filter and brings all 7 back, where the filtered list had counted 1.
    choose(students(form), "刷新");
    EXPECT_EQ(textOf(form, "Label2"), "人数：7");

    willExport(*this, path("agreed.xlsx"));
    choose(students(form), "导出中心已同意就业方案");
    const RowSet agreed = readExported(path("agreed.xlsx"));
    EXPECT_EQ(agreed.fields().size(), 36);
    // The sex is exported with the wide blank that follows it in the data, while the kind of
    // employer comes out as its word.
    EXPECT_EQ(agreed.where("姓名", "白露").texts("性别"), Texts{"男　"});
    EXPECT_EQ(agreed.where("姓名", "白露").texts("单位类型"), Texts{"民营企业"});
}

TEST_F(Office, ABatchQueryTakesMoreLinesThanTheServerTakesInOneList)
{
    // The identity numbers of some students among those of nobody, across the lists of 1,000 that the
    // query is split into: 杜衡 has not been through the review, and is not listed.
    QStringList lines;
    // Fourteen fixed digits and n padded to four, so 7 becomes 0007, give numbers of 18 digits
    // that belong to nobody.
    for (int n = 1; n <= 2500; ++n)
        lines.append(QString("11010119900101%1").arg(n, 4, 10, QChar('0')));
    // The students are put at the first and last places of the lists: 1 and 1000, then 1001, then
    // 2001 and 2500, with 1500 in the middle of the second. A split that loses or doubles a line
    // at its edge would change the result.
    for (const auto& [line, student] :
         {std::pair{1, 1}, {1000, 2}, {1001, 3}, {1500, 4}, {2001, 5}, {2500, 8}})
        lines[line - 1] = concat("42010620040101002", student);
    QWidget& form = openAs("office", "上报就业方案");
    click(form, "TeButton_bl");
    QWidget& batch = find(form, "Panel6");
    click(batch, "RadioButton2");
    type(batch, "Memo1", lines.join("\r\n"));
    click(batch, "TeButton_pl");
    Texts names = columnTexts(students(form), "姓名");
    Texts expected{"安然", "白露", "常青", "方舟", "黎明"};
    // Both sides are sorted because the order in which the lists come back does not matter here.
    names.sort();
    expected.sort();
    EXPECT_EQ(names, expected);
    EXPECT_EQ(textOf(form, "Label2"), "人数：5");
}

TEST_F(Office, DecidesOnTheDepartmentsApplications)
{
    QWidget& form = openAs("office", "上报就业方案");
    TreeView& majors = find<TreeView>(form, "TreeView2");
    EXPECT_EQ(node(majors, "管辖专业").text(0), "管辖专业(3人)(2026)");
    doubleClickNode(majors, "计算机科学与技术[本科生][4年][计算机系][东校区](3人)");
    Grid& list = waiting(form);
    EXPECT_EQ(columnTexts(list, "姓名"), (Texts{"方舟", "葛青", "洪涛"}));
    // The words carry two trailing blanks from the data, which the grid shows unchanged.
    EXPECT_EQ(columnTexts(list, "状态"), (Texts{"改派  ", "改派  ", "改派  "}));

    // The record's nature is what "原来派遣性质" filters on, not the one applied for.
    searchFor("原来派遣性质", "=", "正常派遣");
    choose(list, "筛选学生");
    EXPECT_EQ(textOf(form, "Label7"), "人数：3");
    // All 3 have 正常派遣 on record, but only 洪涛 applies for a deferral, so this filter leaves one.
    searchFor("等待审核派遣性质", "=", "暂缓就业");
    choose(list, "筛选学生");
    EXPECT_EQ(columnTexts(list, "姓名"), Texts{"洪涛"});
    choose(list, "刷新");
    EXPECT_EQ(textOf(form, "Label7"), "人数：3");

    // Drops the requests of loading and filtering, so that the line read later is the decision.
    requests();
    click(form, "TeButton1");
    EXPECT_EQ(told(), Texts{warning("未选择审核学生！")});
    // Looks up the application number a student's record points to at the moment of the call. It
    // is taken before each click, as the decision changes the record.
    const auto key = [&](int student) {
        return db().value("select pqsq_h from p_pq where xsda_h=?", {student}).toString();
    };
    const QString agreed = key(5);
    clickCell(list, 1, "选择");
    click(form, "TeButton1");
    // The value of agree0 tells the decisions apart: 1 agrees, 0 refuses and 10, further down,
    // agrees with a changed application.
    EXPECT_EQ(sentLine(), "pqzh/pq2009/sh_fa sq_h0=" + agreed + " agree0=1 sq_hCnt=1 agreeCnt=1 jyfa_lx=2");
    EXPECT_EQ(told(), Texts{info("提交总人数：1\n成功人数：1")});
    EXPECT_EQ(columnTexts(list, "姓名"), (Texts{"葛青", "洪涛"}));
    EXPECT_EQ(stateOf(5), "1/0/2");

    const QString refused = key(6);
    // Row 1 is now 葛青, student 6, because the one agreed to has left the list.
    clickCell(list, 1, "选择");
    click(form, "TeButton2");
    // No reason was typed, so 无 is sent in its place, together with a count of its own.
    EXPECT_EQ(sentLine(), "pqzh/pq2009/sh_fa btyyy0=无 sq_h0=" + refused
                              + " agree0=0 sq_hCnt=1 agreeCnt=1 btyyyCnt=1 jyfa_lx=2");
    EXPECT_EQ(told(), Texts{info("提交总人数：1\n成功人数：1")});
    EXPECT_EQ(stateOf(6), "2//2");

    onDialog("学生就业方案", [&](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "Label2"), "等待审核二级用户申请");
        EXPECT_EQ(textOf(dialog, "pqxz_atc"), "暂缓就业");
        type(dialog, "DBAdvEdit2", "省人才服务局");
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{warning("提交成功：1")});
    });
    // Works on the current row, the only one left, which is 洪涛, student 7. The handler above
    // changes the employer and submits.
    choose(list, "修改申请");
    const QString line = sentLine();
    EXPECT_TRUE(line.startsWith("pqzh/pq2009/sh_fa xsda_h0=7 xsda_hCnt=1 jyfa_lx=2 zgdw_h0=010301000001 "))
        << line;
    // The request holds the whole plan like a report does, then the application's number and the
    // decision at its end. The start and the end are compared, and the fields between them are
    // left to the test of the report.
    EXPECT_TRUE(
        line.endsWith(" sfjykn0=false sfjyknCnt=1 sq_h0=" + key(7) + " sq_hCnt=1 agree0=10 agreeCnt=1"))
        << line;
    // With the last application decided the list is empty, and the button for agreeing must be
    // dead.
    EXPECT_EQ(columnTexts(list, "姓名"), Texts{});
    EXPECT_FALSE(isEnabled(form, "TeButton1"));
    EXPECT_EQ(textOf(form, "Label7"), "人数：1"); // Counted again at the next load.
    EXPECT_EQ(stateOf(7), "1/0/2");
    // The employer typed by the office has replaced the one in the department's application
    // itself.
    EXPECT_EQ(db().value("select jtdwmc from p_sqpq where pqsq_h=?", {key(7)}), "省人才服务局");
}

TEST_F(Office, AStoredFlagThatIsNeitherNoNorYesChoosesNothing)
{
    // Neither 2147483647, the largest number of 32 bits, nor 5 is one of the two choices. Both
    // boxes have to stay empty, and the rest of the dialog must still be filled, as the nature of
    // the dispatch shows.
    db().exec("update p_sqpq set zysfdk=2147483647,sfjykn=5 where xsda_h=5");
    QWidget& form = openAs("office", "上报就业方案");
    doubleClickNode(find<TreeView>(form, "TreeView2"),
                    "计算机科学与技术[本科生][4年][计算机系][东校区](3人)");
    Grid& list = waiting(form);
    // The menu entry opens the current row, so the test stops here if that is not student 5, whose
    // flags were changed.
    ASSERT_EQ(cellText(list, 1, "姓名"), "方舟");
    onDialog("学生就业方案", [&](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "zydk_atc"), "");
        EXPECT_EQ(textOf(dialog, "jykn_atc"), "");
        EXPECT_EQ(textOf(dialog, "pqxz_atc"), "正常派遣");
    });
    choose(list, "修改申请");
}

TEST_F(Office, TicksAllThatTheFilterLetsThrough)
{
    QWidget& form = openAs("office", "上报就业方案");
    doubleClickNode(find<TreeView>(form, "TreeView2"), "计算机科学与技术");
    Grid& list = waiting(form);
    searchFor("等待审核派遣性质", "=", "正常派遣");
    choose(list, "筛选学生");
    // Ticks the two rows the filter shows, students 5 and 6. 洪涛 is hidden by it and must not be in
    // the request.
    choose(list, "全选");
    requests();
    click(form, "TeButton1");
    const auto key = [&](int student) {
        return db().value("select pqsq_h from p_pq where xsda_h=?", {student}).toString();
    };
    // Two decisions share one request: each number is followed by its own agree under the same
    // index, and both counts are 2.
    EXPECT_EQ(sentLine(), concat("pqzh/pq2009/sh_fa sq_h0=", key(5), " agree0=1 sq_h1=", key(6),
                                 " agree1=1 sq_hCnt=2 agreeCnt=2 jyfa_lx=2"));
    EXPECT_EQ(told(), Texts{info("提交总人数：2\n成功人数：2")});
    // 洪涛 does not meet the filter set above, so the list has been loaded again without it.
    EXPECT_EQ(columnTexts(list, "姓名"), Texts{"洪涛"});
}

TEST_F(Office, AnOpenFormKeepsItsModeAndComesForwardUnderItsOwnCaption)
{
    QWidget& form = openAs("office", "上报就业方案");
    const QString hint = textOf(form, "Panel5");
    // Three menu entries lead to the same form. While it is open the other two only bring it
    // forward: its title, first page, tab and hint all keep the words of the first mode.
    for (const QString other : {"上报调整方案", "上报就业率"}) {
        menuEntry(other, "就业方案").trigger();
        settle();
        EXPECT_EQ(window().activeForm(), &form) << other;
        EXPECT_EQ(form.windowTitle(), "上报就业方案") << other;
        EXPECT_EQ(find<QTabWidget>(form, "PageControl1").tabText(0), "上报就业方案") << other;
        const auto* workspace = window().findChild<QMdiArea*>();
        // Only direct children are searched, since the form inside the area has a tab bar of its
        // own in PageControl1 that a deep search could find instead.
        EXPECT_EQ(workspace->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly)->tabText(0),
                  "上报就业方案")
            << other;
        EXPECT_EQ(textOf(form, "Panel5"), hint) << other;
    }
    EXPECT_EQ(told(), Texts{});
    shot(window(), "plan-form-kept-mode");

    // Once it is closed, the other entry opens the form in its own mode.
    closeForm(form);
    QWidget& adjustment = openForm("上报调整方案", "就业方案");
    EXPECT_EQ(adjustment.windowTitle(), "上报调整方案");
    // The hint belongs to the mode, so a different text shows that the form was built anew.
    EXPECT_NE(textOf(adjustment, "Panel5"), hint);
}

TEST_F(Office, FindsMajorsSortsAndTakesOverAPastApplication)
{
    QWidget& form = openAs("office", "上报调整方案");
    click(form, "BitBtn2");
    EXPECT_EQ(told(), Texts{warning("未输入要查找的专业名称！")});
    // The blanks around the text are dropped, as the message for the second search shows it
    // without them.
    type(form, "Edit1", " 科学 ");
    click(form, "BitBtn2");
    EXPECT_EQ(states(form).selectedNode()->text(0), kMajor + "(6人)");
    // The search goes on behind the major just found, and no further one has 科学 in its name.
    click(form, "BitBtn2");
    EXPECT_EQ(told(), Texts{info("未找到专业：科学！")});

    doubleClickNode(states(form), kMajor);
    clickTitle(students(form), "档案号");
    // The first click on this title puts the highest number on top; sorting by name afterwards
    // brings 安然, number 1, to the top.
    EXPECT_EQ(columnTexts(students(form), "档案号").first(), "8");
    clickTitle(students(form), "姓名");
    EXPECT_EQ(columnTexts(students(form), "档案号").first(), "1");

    onDialog("学生就业方案", [&](QWidget& dialog) {
        // This name is there to be overwritten: taking over the past application must replace it,
        // and fill in the authority as well.
        type(dialog, "DBAdvEdit2", "别的单位");
        click(dialog, "TeButton3");
        const Grid& history = find<Grid>(dialog, "DBAdvStringGrid1");
        EXPECT_EQ(columnTexts(history, "具体单位名称"), (Texts{"云帆软件有限公司", ""}));
        EXPECT_EQ(textOf(dialog, "Label10"), "已确认");
        EXPECT_EQ(textOf(dialog, "Label11"), "已确认");
        // Row 1 is the application with an employer; the other row of the history has none.
        doubleClickCell(find<Grid>(dialog, "DBAdvStringGrid1"), 1, "主管单位");
        EXPECT_EQ(textOf(dialog, "DBAdvEdit2"), "云帆软件有限公司");
        EXPECT_EQ(textOf(dialog, "KvAdvTreeCombo4"), "洪山区人力资源局");
        shot(dialog, "plan-history");
    });
    doubleClickCell(students(form), rowOf(students(form), "姓名", "白露"), "姓名");
}

TEST_F(Office, ModifiesASubmittedApplicationAndExportsTheRedispatch)
{
    QWidget& form = openAs("office", "上报调整方案");
    // Makes the application of student 8 one of adjustment, type 4. The origin 810000 is there for
    // the refusal tested below and is set back afterwards.
    db().script("update p_sqpq set jyfa_lx=4 where xsda_h=8; update p_pq set dq_syd=810000 where xsda_h=8");
    Grid& submitted = find<Grid>(form, "DBAdvStringGrid3");
    pick(form, "ComboBox2", "中心未确认");
    click(form, "TeButton7");
    // The memo repeats the conditions of the query. The range of dates was not touched: it covers
    // one month up to the day that a report carries in qysj0.
    EXPECT_EQ(textOf(form, "Memo3"), "毕业年份 = 2026\n状态 = 中心未确认\n申请时间 从2026-04-18至2026-05-18");
    EXPECT_EQ(textOf(form, "Label12"), "记录数：1");
    EXPECT_FALSE(find(form, "AdvEdit2").isVisible());
    EXPECT_EQ(columnTexts(submitted, "姓名"), Texts{"黎明"});
    EXPECT_EQ(cellText(submitted, 1, "高校确认"), "已确认");
    EXPECT_EQ(cellText(submitted, 1, "中心确认"), "未确认");
    EXPECT_EQ(cellText(submitted, 1, "原派遣性质"), "正常派遣");
    EXPECT_EQ(cellText(submitted, 1, "报到证序号"), "00008");
    shot(form, "plan-submitted");
    // The application is for a deferral, yet 暂缓就业 finds nothing: the filter looks at the nature
    // before the change.
    const std::pair<const char*, const char*> natures[]{{"正常派遣", "记录数：1"}, {"暂缓就业", "记录数：0"}};
    for (const auto& [nature, count] : natures) {
        searchFor("原来派遣性质", "=", nature);
        choose(submitted, "筛选学生");
        EXPECT_EQ(textOf(form, "Label12"), count) << nature;
    }
    // The last filter left no row, so the query is run again to have one to modify.
    click(form, "TeButton7");

    // The student's origin and year reach the checks.
    onDialog("学生就业方案", [&](QWidget& dialog) {
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{warning("港，澳，台生源毕业生不能报方案！")});
    });
    choose(submitted, "修改申请");
    db().script("update p_pq set dq_syd=420106 where xsda_h=8");
    // The origin was changed in the database only, and the query has to bring it into the row
    // before the dialog is opened again.
    click(form, "TeButton7");
    onDialog("学生就业方案", [&](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "Label2"), "等待中心审核");
        type(dialog, "DBAdvEdit2", "省人才服务局档案室");
        submit(dialog);
    });
    choose(submitted, "修改申请");
    // The student is sent with type 4 once more, so changing an application does not turn it into
    // an ordinary report of type 2.
    EXPECT_TRUE(
        sentLine().startsWith("pqzh/pq2009/sq_fa xsda_h0=8 xsda_hCnt=1 jyfa_lx=4 zgdw_h0=010301000001 "));
    EXPECT_EQ(cellText(submitted, 1, "具体派遣单位"), "省人才服务局档案室");
    EXPECT_EQ(stateOf(8), "1/0/4");

    willExport(*this, path("redispatch.xlsx"));
    choose(submitted, "导出调整改派表");
    const RowSet redispatch = readExported(path("redispatch.xlsx"));
    Texts names;
    for (const Field& field : redispatch.fields())
        names.append(field.name);
    // Authority, employer and nature each stand next to their former value, and the order of the
    // columns is part of what is checked.
    EXPECT_EQ(names, (Texts{"报到证号", "姓名", "校区", "学院", "专业名称", "学历", "生源地", "主管名称",
                            "原主管名称", "现单位名称", "原单位名称", "派遣性质", "原派遣性质"}));
    EXPECT_EQ(redispatch.texts("派遣性质"), Texts{"暂缓就业"});
    EXPECT_EQ(redispatch.texts("主管名称"), Texts{"省人才服务局"});
}

TEST_F(Office, ARateLeavesTheDispatchAlone)
{
    QWidget& form = openAs("office", "上报就业率");
    // While the centre has yet to decide on the dispatch, the panel for employment is closed,
    // although TeButton1 stays enabled.
    edit(form, "黎明", [](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "Label2"), "等待中心审核派遣信息，不允许上报就业信息。");
        EXPECT_FALSE(isEnabled(dialog, "jy_pal"));
        EXPECT_TRUE(isEnabled(dialog, "TeButton1"));
    });
    edit(form, "白露", [&](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "daqx_zt_lab"), "上报就业率，不允许修改档案去向信息。");
        // In this mode the two panels of the dispatch are locked, and only the employment data,
        // such as the pay, can be changed.
        for (const char* name : {"pq_pal", "Panel3"})
            EXPECT_FALSE(isEnabled(dialog, name)) << name;
        type(dialog, "xc_bde", "6500");
        shot(dialog, "plan-rate");
        // A past application cannot be taken over into a rate.
        click(dialog, "TeButton3");
        doubleClickCell(find<Grid>(dialog, "DBAdvStringGrid1"), 1, "主管单位");
        EXPECT_EQ(told(), Texts{warning("上报就业率不能使用此功能！")});
        submit(dialog);
    });
    const QString line = sentLine();
    EXPECT_TRUE(line.startsWith("pqzh/pq2009/sq_jyl xsda_h0=2 xsda_hCnt=1 zgdw_h0=010101000002 ")) << line;
    // A rate has its own action, sq_jyl, and sends no type. It is still stored with 8, as the
    // state shows.
    EXPECT_FALSE(line.contains("jyfa_lx")) << line;
    EXPECT_EQ(stateOf(2), "1/0/8");
}

TEST_F(Office, TheNumeratorListDecidesWhoIsUnemployed)
{
    // 30102 is the number sent for 民营企业 in the report above. With it in the list 5 students are
    // without work; with an empty list it is 6, the whole count in the major's caption. The blank
    // after the comma does no harm.
    const std::pair<const char*, const char*> cases[]{{"30102, 90301", "未就业（人数：5）"},
                                                      {"", "未就业（人数：6）"}};
    for (const auto& [list, count] : cases) {
        db().exec("update x_gsgxjg set cfg_jyl_fz=?", {list});
        // The form is opened anew for each list, and child 5 is the node 未就业.
        EXPECT_EQ(childTexts(node(states(openAs("office", "上报就业方案")), kMajor)).at(5), count);
    }
    // The text is no list of numbers. Opening the form has to end with the error about the current
    // year, of which only the beginning is compared.
    db().script("update x_gsgxjg set cfg_jyl_fz='1) or (1=1'");
    logIn();
    menuEntry("上报就业方案", "就业方案").trigger();
    EXPECT_TRUE(told().join("").startsWith(error("获取当前年份失败！")));
}

using Demo = ClientTest;

TEST_F(Demo, HasStudentsInEveryState)
{
    logIn();
    QWidget& form = openForm("上报就业方案", "就业方案");
    TreeView& tree = find<TreeView>(form, "TreeView1");
    // A state without any student would leave an empty node in the demo, so every count has to be
    // above 0.
    EXPECT_THAT(stateCounts(tree), testing::Each(testing::Gt(0)));
    TreeNode& major = node(tree, "软件工程");
    doubleClickNode(major);
    major.setExpanded(true);
    shot(form, "plan-report");

    // The second page holds the applications waiting for review, with a tree and a count of its
    // own.
    find<QTabWidget>(form, "PageControl1").setCurrentIndex(1);
    doubleClickNode(find<TreeView>(form, "TreeView2"), "软件工程");
    EXPECT_NE(textOf(form, "Label7"), "人数：0");
    shot(form, "plan-review");
}

TEST_F(Demo, AFailedLoadKeepsTheRowsUnderTheirOwnMajor)
{
    logIn();
    QWidget& form = openForm("上报就业方案", "就业方案");
    struct Tab
    {
        const char *tree, *grid, *count;
    };
    // Both pages go through the same steps, each with its own tree, grid and label.
    for (const auto& [index, names] : {std::pair{0, Tab{"TreeView1", "DBAdvStringGrid2", "Label2"}},
                                       std::pair{1, Tab{"TreeView2", "DBAdvStringGrid1", "Label7"}}}) {
        SCOPED_TRACE(names.tree);
        find<QTabWidget>(form, "PageControl1").setCurrentIndex(index);
        TreeView& tree = find<TreeView>(form, names.tree);
        Grid& grid = find<Grid>(form, names.grid);
        TreeNode& shown = node(tree, "软件工程");
        doubleClickNode(shown);
        const Texts rows = columnTexts(grid, "姓名");
        const QString count = textOf(form, names.count);
        // An empty list would make the later comparisons hold for nothing.
        ASSERT_FALSE(rows.isEmpty());
        // Takes the first major, or the second if the first is the one shown, so the failed load
        // is always for a different major.
        TreeNode* other = tree.topLevelItem(0)->child(0) == &shown ? tree.topLevelItem(0)->child(1)
                                                                   : tree.topLevelItem(0)->child(0);
        ASSERT_NE(other, nullptr);

        // Breaks the next request, the one that loads the other major. Rows, count and selection
        // must all stay with the major shown before, or the rows would stand under a wrong name.
        wire.breakRequest(1, Fault::ServerError);
        doubleClickNode(*other);
        EXPECT_TRUE(told().join("").startsWith(error("查询失败！")));
        EXPECT_EQ(columnTexts(grid, "姓名"), rows);
        EXPECT_EQ(textOf(form, names.count), count);
        EXPECT_EQ(tree.selectedNode(), &shown);
        if (index == 0)
            shot(form, "plan-failed-load");

        choose(grid, "刷新"); // The rows' own query, not the one that failed.
        EXPECT_EQ(columnTexts(grid, "姓名"), rows);
    }
}

} // namespace
} // namespace kovra::test
