/*
 * Drives the form as a user would, then checks what the dialog tells, what goes to the server and
 * what the lists show. Tests on the seeded students open the form through openAs and work the
 * dialog in the callback given to edit. The dispatch of 白露, her agreed application and her later
 * refused one hold different values, so an expected text reveals which of them was read. Handlers,
 * answers and faults are set before the click that meets them. The last test runs on ClientTest
 * alone, without those students.
 */
#include "platform/data/gbk.h"
#include "platform/widgets/layout.h"
#include "tests/modplanold/earlier_plans_test.h"
#include "tests/support/wizards.h"

namespace kovra::test {
namespace {

class EarlierOffice : public EarlierPlansTest
{
public:
    // The history lists the refused application in row 1, so row 2 is the agreed plan with 云帆软件.
    // It overwrites the texts in the dialog, so a caller types its own changes afterwards.
    static void takeOverTheAgreedPlan(QWidget& dialog)
    {
        click(dialog, "TeButton3");
        doubleClickCell(find<Grid>(dialog, "DBAdvStringGrid1"), 2, "主管单位");
    }

    // Sorting makes the comparison independent of the order in the grid. The order is by character
    // code, which is why 杜衡 comes before 白露 in the expected lists.
    static Texts names(QWidget& form)
    {
        Texts result = columnTexts(students(form), "姓名");
        result.sort();
        return result;
    }
};

TEST_F(EarlierOffice, AnAdjustmentStartsFromAPastApplicationAndIsListedAsSubmitted)
{
    QWidget& form = openAs("office", "上报调整方案");
    edit(form, "白露", [&](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "Label2"), "中心不同意(原因:缺少接收函)");
        takeOverTheAgreedPlan(dialog);
        // Typed after the take-over, which would otherwise replace it with 沈佳. The phone number
        // 555 sent below still comes from the agreed plan.
        type(dialog, "DBAdvEdit3", "林岚");
        shot(dialog, "planold-history");
        submit(dialog);
    });
    EXPECT_TRUE(sentLine().startsWith(
        "pqzh/sq xsda_h0=2 dwxz_h0=32 zgdw_h0=010101000002 syyt_h0=1 dq_dwszd0=420111 "
        "jtdwmc0=云帆软件 dwlxr0=林岚 dwlxdh0=555 qysj0=2026-03-02 10:00:00 daqx0=洪山区 "));
    // No search is repeated here: the accepted submission itself has to update the row that was
    // opened.
    EXPECT_EQ(cellText(students(form), 1, "状态"), "等待中心审核");
    EXPECT_EQ(cellText(students(form), 1, "就业方案类型"), "上报调整方案");

    Grid& submitted = find<Grid>(form, "DBAdvStringGrid3");
    pick(form, "ComboBox2", "中心未确认");
    requests();
    click(form, "TeButton7");
    // The new application alone matches. Those seeded for 白露 date from March 3 and April 7, before
    // the lower bound of April 18, and neither is waiting.
    EXPECT_EQ(columnTexts(submitted, "具体单位名称"), Texts{"云帆软件"});
    // User key, year, institution, plan kind, state code and the two bounds.
    EXPECT_EQ(requests().last().params(),
              Texts({"1", "2026", "101", "4", "0", "2026-04-18 00:00:00", "2026-05-18 23:59:59"}));
    EXPECT_EQ(textOf(form, "AdvEdit2"), "2026");
    EXPECT_FALSE(isEnabled(form, "AdvEdit2"));
    EXPECT_TRUE(textOf(form, "Memo3").startsWith("毕业年份 = 2026\n状态 = 中心未确认\n申请时间 从"));
    // The handler must be in place before the menu entry is chosen, because the dialog is worked
    // while that call runs.
    onDialog("学生就业方案", [&](QWidget& dialog) {
        pick(dialog, "KvAdvTreeCombo3", "科研");
        submit(dialog);
    });
    choose(submitted, "修改申请");
    choose(submitted, "刷新");
    // Submitting a changed application adds one and leaves the first in place, so both uses are
    // listed after the refresh. The contact 林岚 carries over into the second.
    EXPECT_EQ(columnTexts(submitted, "使用意图"), (Texts{"专业技术", "科研"}));

    willExport(*this, path("submitted.xlsx"));
    choose(submitted, "导出查询结果");
    EXPECT_EQ(readExported(path("submitted.xlsx")).texts("dwlxr"), (Texts{"林岚", "林岚"}));
}

TEST_F(EarlierOffice, APastApplicationLeavesAnArchiveThatHasGoneOutAlone)
{
    // The update has no condition, so all four students point to this one archive record.
    db().script("insert into p_dadt(dadt_h,dzlb) values(1,20); update p_pq set dadt_h=1");
    edit(openAs("office", "上报调整方案"), "白露", [&](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "daqx_zt_lab"), "该学生档案已转出，不允许修改档案去向信息。");
        takeOverTheAgreedPlan(dialog);
        reveal(&find(dialog, "DBAdvEdit9"));
        shot(dialog, "planold-archive");
        submit(dialog);
    });
    // The unit comes from the agreed plan, but the archive's destination stays 襄阳市 from the
    // refused application instead of becoming 洪山区.
    EXPECT_THAT(sent().value(0), testing::IsSupersetOf(Texts{"jtdwmc0=云帆软件", "daqx0=襄阳市"}));
}

TEST_F(EarlierOffice, EachTextOfTheApplicationTakesNoMoreThanItsColumnHolds)
{
    const std::pair<const char*, const char*> editors[]{
        {"DBAdvEdit2", "jtdwmc"},    {"DBAdvEdit12", "tjjtdw"}, {"DBAdvEdit3", "dwlxr"},
        {"DBAdvEdit4", "dwlxdh"},    {"DBAdvEdit5", "jtlxdz"},  {"DBAdvEdit6", "jtlxdh"},
        {"DBAdvEdit7", "jtyzbm"},    {"DBAdvEdit9", "daqx"},    {"DBAdvEdit10", "daqxyjdz"},
        {"DBAdvEdit11", "daqxyzbm"},
    };
    QWidget& form = openAs("office", "上报就业方案");
    edit(form, "安然", [&](QWidget& dialog) {
        for (const auto& [editor, column] : editors) {
            // The limit is in bytes, and a digit takes one. For a column of 20 bytes, 21 digits
            // are typed and 20 must remain.
            const int bytes = columnBytes("p_sqpq", column);
            type(dialog, editor, QString(bytes + 1, u'1'));
            EXPECT_EQ(textOf(dialog, editor), QString(bytes, u'1')) << editor;
        }
        click(dialog, "TeButton2");
    });
    edit(form, "常青", [&](QWidget& dialog) { // A postgraduate has a remark.
        const int bytes = columnBytes("p_sqpq", "bdz_comm");
        // A Chinese character takes two bytes, so a column of 20 bytes keeps 10 of the 11 typed.
        // With an odd width the last byte stays unused.
        type(dialog, "DBAdvEdit8", QString(bytes / 2 + 1, u'注'));
        EXPECT_EQ(textOf(dialog, "DBAdvEdit8"), QString(bytes / 2, u'注'));
        click(dialog, "TeButton2");
    });
}

TEST_F(EarlierOffice, ARateStaysInItsGroup)
{
    QWidget& form = openAs("office", "上报就业率");
    edit(form, "白露", [&](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "DBAdvEdit2"), "云帆软件"); // The dispatch, not the refused application.
        for (const char* name : {"DBAdvEdit2", "KvAdvTreeCombo4", "DBAdvEdit5", "DBAdvEdit9"})
            EXPECT_FALSE(isEnabled(dialog, name)) << name;
        // 升学 lies outside the group of the student's nature, so the submission is refused before
        // anything is sent.
        pick(dialog, "KvAdvTreeCombo2", "升学");
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{warning("处于上报就业率阶段，修改单位性质无效！")});

        pick(dialog, "KvAdvTreeCombo2", "自主创业");
        EXPECT_EQ(told(), Texts{plain("选择灵活就业前，请先填写就业率统计具体单位！")});
        // The refused pick falls back to the nature the dialog opened with, not to 升学, which was
        // picked in between.
        EXPECT_EQ(textOf(dialog, "KvAdvTreeCombo2"), "教育单位");
        EXPECT_TRUE(hasFocus(dialog, "DBAdvEdit12"));
        // With a unit filled in, the same pick is accepted, and the unit is put in parentheses
        // before it is sent.
        type(dialog, "DBAdvEdit12", "露华书店");
        pick(dialog, "KvAdvTreeCombo2", "自主创业");
        EXPECT_EQ(textOf(dialog, "Memo1"), "自主创业：本人创立企业或从事个体经营。");
        shot(dialog, "planold-rate");
        submit(dialog);
    });
    const QList<Texts> actions = sent();
    // Stops the test before actions[0] is read from an empty list. A count of one also proves that
    // the refused attempt sent nothing.
    ASSERT_EQ(actions.size(), 1);
    EXPECT_THAT(actions[0], testing::IsSupersetOf(Texts{"dwxz_h0=45", "tjjtdw0=(露华书店)", "jyfa_lx=8"}));
}

TEST_F(EarlierOffice, ARateTakesNothingOverAndARefusalKeepsTheDialogOpen)
{
    QWidget& form = openAs("office", "上报就业率");
    edit(form, "白露", [&](QWidget& dialog) {
        takeOverTheAgreedPlan(dialog);
        EXPECT_EQ(told(), Texts{warning("上报就业率不能使用此功能！")});
        // The double click in the history had no effect, or the contact would now be 沈佳.
        EXPECT_EQ(textOf(dialog, "DBAdvEdit3"), "顾晓兰");

        type(dialog, "DBAdvEdit3", "林岚");
        // Replaces the reply to the next request, so it stands directly before the click.
        // Integer=0 is the refusal, and the bar in the text is shown as a line break.
        wire.answerRequest(1, gbk::encode(u"Integer=0\r\nString=单位未盖章|请补交\r\n"));
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{warning("提交成功：0", "单位未盖章\n请补交")});
        EXPECT_TRUE(dialog.isVisible());
        click(dialog, "TeButton2");
    });
    EXPECT_EQ(cellText(students(form), 1, "单位联系人"), "顾晓兰");
}

TEST_F(EarlierOffice, ARateShowsAWaitingNatureOfAnotherGroupOnlyWhenFoundByNumber)
{
    // Turns the refused application into a waiting one with another nature, while the dispatch
    // keeps nature 32.
    db().script("update p_sqpq set sqzt=0,dwxz_h=81 where pqsq_h=5");
    QWidget& form = openAs("office", "上报就业率");
    edit(form, "白露", [](QWidget& dialog) { EXPECT_EQ(textOf(dialog, "KvAdvTreeCombo2"), "其他企业"); });
    onDialog("学生就业方案", [](QWidget& dialog) { EXPECT_EQ(textOf(dialog, "KvAdvTreeCombo2"), "升学"); });
    type(form, "bdzh_aedt", "202600000002");
    press(find(form, "bdzh_aedt"), Qt::Key_Return);
}

TEST_F(EarlierOffice, NothingReachesTheListUnlessItIsAccepted)
{
    QWidget& form = openAs("office", "上报就业方案");
    type(form, "Edit3", "白露");
    click(form, "TeButton23");
    // The next request is the one made while the dialog is being built, so the failure shows up on
    // opening.
    wire.breakRequest(1, Fault::ServerError);
    choose(students(form), "填写就业方案");
    EXPECT_TRUE(told().join("").startsWith(error("构建树失败！")));

    edit(form, "白露", [&](QWidget& dialog) {
        // The answer is registered first because the question appears during the click. Answering
        // no must leave the list of sent actions empty.
        willAnswer("该学生就业方案未做任何修改！您确定要提交吗？", Answer::No);
        click(dialog, "TeButton1");
        EXPECT_EQ(sent(), QList<Texts>{});
        type(dialog, "DBAdvEdit2", "别的单位");
        wire.breakRequest(1, Fault::ServerError);
        click(dialog, "TeButton1");
        EXPECT_TRUE(told().join("").startsWith(error("提交失败！")));
        // A failed submission keeps the typed text, so the user can try again.
        EXPECT_EQ(textOf(dialog, "DBAdvEdit2"), "别的单位");
        click(dialog, "TeButton2");
    });
    EXPECT_EQ(cellText(students(form), 1, "具体单位名称"), "明德中学");

    edit(form, "常青", [&](QWidget& dialog) {
        // The application of 常青 names no unit, so an empty box also shows that nothing is left
        // from the dialog before.
        EXPECT_EQ(textOf(dialog, "DBAdvEdit2"), "");
        EXPECT_TRUE(find(dialog, "DBAdvEdit8").isVisible());
        EXPECT_FALSE(find(dialog, "KvAdvTreeCombo4").isVisible());
        shot(dialog, "planold-postgraduate");
    });
}

TEST_F(EarlierOffice, SearchesTheApplicationsNatureAndFiltersOnTheOrigin)
{
    QWidget& form = openAs("office", "上报就业方案");
    // 教育单位 is the nature of the refused application. The dispatch has nature 32, so a search on
    // the dispatch would not find 白露.
    searchFor("单位性质", "=", "教育单位");
    click(form, "TeButton10");
    EXPECT_EQ(names(form), Texts{"白露"});

    doubleClickNode(states(form), "计算机科学与技术");
    EXPECT_EQ(names(form), (Texts{"安然", "杜衡", "白露"}));
    // This narrows the students already listed: of the three, 白露 alone has an origin code starting
    // with 43, which is Hunan.
    searchFor("生源地", "like", "湖南省");
    choose(students(form), "筛选学生");
    EXPECT_EQ(names(form), Texts{"白露"});

    willExport(*this, path("agreed.xlsx"));
    choose(students(form), "导出中心已同意就业方案");
    const RowSet agreed = readExported(path("agreed.xlsx"));
    EXPECT_EQ(agreed.fields().size(), 29);
    // The export takes the agreed plan, although the latest application of this student names
    // 明德中学.
    EXPECT_EQ(agreed.where("姓名", "白露").texts("具体接收单位"), Texts{"云帆软件"});
}

TEST_F(EarlierOffice, TheNumeratorListDecidesWhoIsUnemployed)
{
    // The natures in the list count as employed. 白露 has 32, so leaving it out raises the
    // unemployed from 1 to 2.
    const std::pair<const char*, const char*> cases[]{{"31, 32", "未就业（人数：1）"},
                                                      {"", "未就业（人数：2）"}};
    for (const auto& [list, count] : cases) {
        db().exec("update x_gsgxjg set cfg_jyl_fz=?", {list});
        EXPECT_EQ(childTexts(node(states(openAs("office", "上报就业方案")), "计算机科学与技术")).last(),
                  count);
    }
    // A value that is not a plain list of numbers must end in an error when the form is opened.
    db().script("update x_gsgxjg set cfg_jyl_fz='1) or (1=1'");
    logIn();
    menuEntry("上报就业方案", "旧版就业方案").trigger();
    EXPECT_TRUE(told().join("").startsWith(error("获取当前年份失败！")));
}

using EarlierDemo = ClientTest;

TEST_F(EarlierDemo, HasStudentsOnEveryTab)
{
    logIn();
    QWidget& form = openForm("上报就业方案", "旧版就业方案");
    TreeNode& major = node(find<TreeView>(form, "TreeView1"), "软件工程");
    doubleClickNode(major);
    // A superset is enough: the test needs one student in each of these states, however many
    // others there are.
    EXPECT_THAT(columnTexts(EarlierPlansTest::students(form), "状态"),
                testing::IsSupersetOf(Texts{"中心同意", "等待中心审核", "等待审核二级用户申请", "中心不同意",
                                            "不同意二级用户申请"}));
    major.setExpanded(true);
    shot(form, "planold-report");

    doubleClickNode(find<TreeView>(form, "TreeView2"), "软件工程");
    EXPECT_NE(textOf(form, "Label7"), "人数：0");
    shot(form, "planold-review");
    click(form, "TeButton7");
    EXPECT_NE(textOf(form, "Label12"), "记录数：0");
    shot(form, "planold-submitted");

    // The department's form has its own tree and count label, so the check is repeated under that
    // login.
    logIn("dept");
    QWidget& department = openForm("二级用户上报调整方案", "旧版就业方案");
    doubleClickNode(find<TreeView>(department, "TreeView1"), "软件工程");
    EXPECT_NE(textOf(department, "Label2"), "人数：0");
    shot(department, "planold-department");
}

} // namespace
} // namespace kovra::test
