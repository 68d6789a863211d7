/*
 * Plays both sides of reporting a graduate's plan or rate through the real forms: the department
 * applies, the office decides, and the department sees the outcome. The tests check the request
 * line that goes out, the stored state and the texts shown. Opening a form under the other login
 * is what changes sides, so longer tests hold a pointer and rebind it after each opening. Messages
 * are consumed when read with told(), which keeps each expectation limited to the step just before
 * it.
 */
#include "tests/modplan/plans_test.h"
#include "tests/support/wizards.h"

namespace kovra::test {
namespace {

// The question asked when only the dispatch side is filled in. It names ten employment entries;
// Yes submits without them and No returns to the dialog.
const QString kMissingAll =
    "未填写的就业信息有：\n  使用意图\n  单位类型\n  单位所属行业\n  单位所属地区\n  职业类型\n"
    "  毕业去向\n  具体就业单位\n  单位联系人\n  单位联系电话\n  薪酬\n"
    "如果您只提交派遣信息而忽略就业信息，请点击'Yes'\n"
    "如果您想补充就业信息后再提交，请点击'NO'";

class Department : public PlansTest
{
public:
    // The caption selects the reporting form. The plan form is the default, and tests below pass
    // the captions for the rate and for the adjusted plan.
    QWidget& openDepartment(const QString& caption = "二级用户上报就业方案")
    {
        return openAs("dept", caption);
    }

    /// The office decides on the one application of 安然 that waits for it.
    void officeDecides(bool agree, const QString& reason = {})
    {
        QWidget& form = openAs("office", "上报就业方案");
        doubleClickNode(find<TreeView>(form, "TreeView2"), "计算机科学与技术");
        Grid& list = waiting(form);
        const int row = rowOf(list, "姓名", "安然");
        clickCell(list, row, "选择");
        // Grid rows count from 1 and model rows from 0, so grid row 1 is model row 0. An agreement
        // passes no reason and leaves column 1 untouched.
        if (!reason.isEmpty())
            list.model()->setData(list.model()->index(row - 1, 1), reason);
        // Discards the requests made by opening and ticking, so that the single one expected below
        // can only be the decision.
        requests();
        click(form, agree ? "TeButton1" : "TeButton2");
        EXPECT_EQ(told(), Texts{info("提交总人数：1\n成功人数：1")});
        EXPECT_EQ(sent().size(), 1);
    }
};

TEST_F(Department, ReportsToTheOfficeWhichRefusesThenAgrees)
{
    QWidget* form = &openDepartment();
    EXPECT_EQ(textOf(*form, "Panel3"), "二级用户上报就业方案");
    EXPECT_EQ(textOf(*form, "Panel5"),
              "二级用户上报就业方案：取消暂缓，调整改派的，需要重新打印报到证的，在此功能上报。");
    edit(*form, "安然", [&](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "DBText1"), "1");
        EXPECT_THROW(find(dialog, "TeButton3"), Error); // No history here.
        pick(dialog, "KvAdvTreeCombo4", "宜昌市人力资源和社会保障局");
        type(dialog, "DBAdvEdit2", "峡江机电");
        // Answering No must leave the dialog open with its entries, because the later submit
        // relies on the employer typed above and types nothing again.
        willAnswer(kMissingAll, Answer::No);
        click(dialog, "TeButton1");
        EXPECT_TRUE(dialog.isVisible());
        willAnswer(kMissingAll, Answer::Yes);
        shot(dialog, "plan-department-dialog");
        submit(dialog);
    });
    const QString line = sentLine();
    EXPECT_TRUE(line.startsWith("pqzh/pq2009/sq_x_fa xsda_h0=1 xsda_hCnt=1 jyfa_lx=2 zgdw_h0=010201000001 "
                                "zgdw_hCnt=1 jtdwmc0=峡江机电 jtdwmcCnt=1 dq_dwszd0=420500 "))
        << line;
    // The test touches neither of these two entries, yet both are sent, with -1 and an 1899 date
    // in place of a choice.
    EXPECT_THAT(line.toStdString(), testing::HasSubstr(" yrdw_h0=-1 "));
    EXPECT_THAT(line.toStdString(), testing::HasSubstr(" qysj0=1899-12-30 00:00:00 "));
    EXPECT_TRUE(line.endsWith(" sfjykn0=false sfjyknCnt=1")) << line;
    EXPECT_EQ(cellText(students(*form), rowOf(students(*form), "姓名", "安然"), "状态"), "等待一级用户审核");
    EXPECT_EQ(stateOf(1), "0//2");

    officeDecides(false, "单位名称不全");
    form = &openDepartment();
    edit(*form, "安然", [&](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "Label2"), "一级用户不同意(原因:单位名称不全)");
        type(dialog, "DBAdvEdit2", "峡江机电集团有限公司");
        willAnswer(kMissingAll, Answer::Yes);
        submit(dialog);
    });
    officeDecides(true);

    // After the office has agreed, the department may still open the dialog, but its panels and
    // the submit button are disabled, so this callback submits nothing.
    form = &openDepartment();
    edit(*form, "安然", [](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "Label2"), "等待中心审核，您不能修改就业方案");
        for (const char* name : {"pq_pal", "jy_pal", "Panel3", "TeButton1"})
            EXPECT_FALSE(isEnabled(dialog, name)) << name;
    });
    onDialog("申请记录（档案号：1  姓名：安然）", [](QWidget& dialog) {
        const Grid& history = find<Grid>(dialog, "DBAdvStringGrid1");
        // The four columns are read across by position. Row 1 is blank in all of them, row 2 is
        // the refused application with its reason, and row 3 is the agreed one. Only row 3 has an
        // entry for the centre, since the refused one got no further than the office.
        EXPECT_EQ(columnTexts(history, "具体单位名称"), (Texts{"", "峡江机电", "峡江机电集团有限公司"}));
        EXPECT_EQ(columnTexts(history, "高校确认"), (Texts{"", "不同意", "已确认"}));
        EXPECT_EQ(columnTexts(history, "高校不同意原因"), (Texts{"", "单位名称不全", ""}));
        EXPECT_EQ(columnTexts(history, "中心确认"), (Texts{"", "", "未确认"}));
    });
    choose(students(*form), "查看申请记录");
}

TEST_F(Department, ReportsARateThatOnlyTheRateFormReviews)
{
    // With both columns null, the first click fails for want of an employer type, and the tjjtdw0
    // value asserted below has to come from the dialog.
    db().script("update p_sqpq set tjjtdw=null,yrdw_h=null where xsda_h=2");
    QWidget* form = &openDepartment("二级用户上报就业率");
    edit(*form, "白露", [&](QWidget& dialog) {
        EXPECT_EQ(find<QTabWidget>(dialog, "PageControl1").currentIndex(), 1);
        for (const char* name : {"pq_pal", "Panel3"})
            EXPECT_FALSE(isEnabled(dialog, name)) << name;
        EXPECT_EQ(textOf(dialog, "DBAdvEdit12"), "云帆软件有限公司");
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{warning("未选择单位类型！")});
        pick(dialog, "yrdw_atc", "民营企业");
        submit(dialog);
    });
    const QString line = sentLine();
    EXPECT_TRUE(line.startsWith("pqzh/pq2009/sq_x_jyl xsda_h0=2 xsda_hCnt=1 zgdw_h0=010101000002 ")) << line;
    EXPECT_FALSE(line.contains("jyfa_lx")) << line;
    EXPECT_THAT(line.toStdString(), testing::HasSubstr(" tjjtdw0=云帆软件有限公司 "));
    EXPECT_EQ(stateOf(2), "0//8");

    form = &openAs("office", "上报就业方案");
    // The same node counts 3 in the plan form and 1 in the rate form. The application just
    // reported is reviewed through the second, which is why the first is closed again.
    EXPECT_EQ(node(find<TreeView>(*form, "TreeView2"), "管辖专业").text(0), "管辖专业(3人)(2026)");
    closeForm(*form);
    form = &openAs("office", "上报就业率");
    EXPECT_EQ(node(find<TreeView>(*form, "TreeView2"), "管辖专业").text(0), "管辖专业(1人)(2026)");
    doubleClickNode(find<TreeView>(*form, "TreeView2"), "计算机科学与技术");
    // Submitting the correction also decides the application: the request ends in agree0=10 and
    // the state moves from 0//8 to 1/0/8 without a click on the form's own buttons.
    onDialog("学生就业方案", [&](QWidget& dialog) {
        type(dialog, "xc_bde", "6500");
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{warning("提交成功：1")});
    });
    choose(waiting(*form), "修改申请");
    const QString review = sentLine();
    EXPECT_TRUE(review.startsWith("pqzh/pq2009/sh_jyl xsda_h0=2 xsda_hCnt=1 zgdw_h0=")) << review;
    EXPECT_TRUE(review.endsWith(" agree0=10 agreeCnt=1")) << review;
    EXPECT_FALSE(review.contains("jyfa_lx")) << review;
    EXPECT_EQ(stateOf(2), "1/0/8");
}

TEST_F(Department, ListsReviewedStudentsAndKeepsItsFilter)
{
    QWidget& form = openDepartment("二级用户上报调整方案");
    choose(students(form), "查看申请记录");
    EXPECT_EQ(told(), Texts{warning("未选择学生！")});
    TreeNode& major = node(states(form), "计算机科学与技术");
    EXPECT_EQ(childTexts(major).at(2), "等待一级用户审核（人数：3）");
    EXPECT_EQ(childTexts(major).at(4), "一级用户不同意（人数：0）");
    doubleClickNode(major);
    EXPECT_EQ(textOf(form, "Label2"), "人数：6"); // Not 杜衡, who has not been reviewed.
    EXPECT_EQ(titles(students(form)).size(), 35);
    EXPECT_FALSE(titles(students(form)).contains("报到证号"));
    EXPECT_EQ(cellText(students(form), rowOf(students(form), "姓名", "方舟"), "状态"), "等待一级用户审核");

    // The certificate number is no column, but it is still searched.
    onDialog("学生就业方案", [](QWidget& dialog) { EXPECT_EQ(textOf(dialog, "DBText2"), "黎明"); });
    // Enter starts the search, and the handler set up above checks that the dialog of the matching
    // student opens.
    type(form, "bdzh_aedt", "202600000008");
    press(find(form, "bdzh_aedt"), Qt::Key_Return);

    doubleClickNode(major);
    // This condition fits all six students of the major, so the count stays at 6; the next one
    // brings it down to 3.
    searchFor("生源地", "like", "湖");
    choose(students(form), "筛选学生");
    EXPECT_EQ(textOf(form, "Label2"), "人数：6");
    searchFor("性别", "=", "女");
    choose(students(form), "筛选学生");
    EXPECT_EQ(textOf(form, "Label2"), "人数：3");
    // This node's title counted 3 students, but two rows appear: the last filter stays in force
    // when another node is opened.
    doubleClickNode(*major.child(2));
    EXPECT_EQ(columnTexts(students(form), "姓名"), (Texts{"方舟", "洪涛"}));

    willExport(*this, path("agreed.xlsx"));
    choose(students(form), "导出中心已同意就业方案");
    const RowSet agreed = readExported(path("agreed.xlsx"));
    EXPECT_EQ(agreed.fields().size(), 30);
    EXPECT_EQ(agreed.where("姓名", "白露").texts("性别"), Texts{"男"});
    EXPECT_EQ(agreed.where("姓名", "白露").texts("单位性质"), Texts{"民营企业"});
}

using DepartmentDemo = ClientTest;

// Uses the plain client fixture under a suite name of its own, so the counts come from the demo
// data and not from applications made by a test.
TEST_F(DepartmentDemo, HasStudentsInEveryState)
{
    logIn("dept");
    QWidget& form = openForm("二级用户上报就业方案", "就业方案");
    TreeView& tree = find<TreeView>(form, "TreeView1");
    EXPECT_THAT(stateCounts(tree), testing::Each(testing::Gt(0)));
    TreeNode& major = node(tree, "软件工程");
    doubleClickNode(major);
    major.setExpanded(true);
    shot(form, "plan-department");
}

} // namespace
} // namespace kovra::test
