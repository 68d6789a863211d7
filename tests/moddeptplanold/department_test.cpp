/*
 * Follows a department's application through the office's review: agreed and locked, refused and
 * made again, or corrected by the office and sent on. The department fills in the dialog,
 * openReview() ticks the waiting application under the office login, and the test then decides or
 * edits it. Results are checked in the request lines, the grids and the database. The decision
 * requests name the application by its own key, not by the student.
 */
#include "tests/modplanold/earlier_plans_test.h"

namespace kovra::test {
namespace {

class EarlierDepartment : public EarlierPlansTest
{
public:
    QWidget& openDepartment() { return openAs("dept", "二级用户上报就业方案"); }

    /// The office's form, with the one waiting application ticked.
    QWidget& openReview()
    {
        QWidget& form = openAs("office", "上报就业方案");
        // The node's text includes the number waiting, so this helper works only while exactly one
        // application waits in that major.
        doubleClickNode(find<TreeView>(form, "TreeView2"), "计算机科学与技术[本科生][4年][东校区](1人)");
        clickCell(waiting(form), 1, "选择");
        // Clears the requests of opening and ticking, leaving the caller to read only what its own
        // decision sends.
        requests();
        return form;
    }
};

TEST_F(EarlierDepartment, AnAgreedApplicationIsLocked)
{
    QWidget* form = &openDepartment();
    edit(*form, "安然", [&](QWidget& dialog) { applyForAJob(dialog); });
    EXPECT_TRUE(sentLine().startsWith("pqzh/sq_x xsda_h0=1 dwxz_h0=31 zgdw_h0=010201000001 dq_dwszd0=420500 "
                                      "jtdwmc0=峡江机电 dwlxr0= dwlxdh0= qysj0=2026-05-18 09:30:00 daqx0= "));
    EXPECT_EQ(cellText(students(*form), 1, "状态"), "等待一级用户审核");
    EXPECT_EQ(cellText(students(*form), 1, "单位所在地"), "湖北省宜昌市");

    form = &openReview();
    EXPECT_EQ(cellText(waiting(*form), 1, "单位性质"), "国有企业");
    EXPECT_EQ(cellText(waiting(*form), 1, "原单位性质"), "待就业");
    // Fetched ahead of the click because the whole expected line, key included, is compared.
    const QString key = db().value("select pqsq_h from p_pq where xsda_h=1").toString();
    click(*form, "TeButton1");
    // An agreement sends btyyyCnt=1 but no btyyy0. In the refusal test the reason appears as
    // btyyy0 at the head of the line.
    EXPECT_EQ(sentLine(), "pqzh/sh sq_h0=" + key + " agree0=1 sq_hCnt=1 agreeCnt=1 btyyyCnt=1 jyfa_lx=2");
    EXPECT_EQ(told(), Texts{info("提交总人数：1\n成功人数：1")});
    // A decided application leaves the waiting list, so the count drops from 1 to 0.
    EXPECT_EQ(textOf(*form, "Label7"), "人数：0");

    edit(openDepartment(), "安然", [](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "Label2"), "等待中心审核，您不能修改就业方案");
        for (const char* name : {"KvAdvTreeCombo2", "DBAdvEdit9", "TeButton1"})
            EXPECT_FALSE(isEnabled(dialog, name)) << name;
    });
}

TEST_F(EarlierDepartment, ARefusedApplicationIsMadeAgain)
{
    edit(openDepartment(), "安然", [&](QWidget& dialog) { applyForAJob(dialog); });

    QWidget* form = &openReview();
    QAbstractItemModel& cells = *waiting(*form).model();
    // Model row 0 is grid row 1, the row openReview() ticked; the reason must stand in that row to
    // go out with its refusal.
    cells.setData(cells.index(0, 1), "单位名称不全");
    click(*form, "TeButton2");
    EXPECT_TRUE(sentLine().startsWith("pqzh/sh btyyy0=单位名称不全 sq_h0="));
    EXPECT_EQ(told(), Texts{info("提交总人数：1\n成功人数：1")});

    form = &openDepartment();
    edit(*form, "安然", [&](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "Label2"), "一级用户不同意(原因:单位名称不全)");
        type(dialog, "DBAdvEdit2", "峡江机电集团");
        submit(dialog);
    });
    onDialog("申请记录（档案号：1  姓名：安然）", [](QWidget& dialog) {
        const Grid& history = find<Grid>(dialog, "DBAdvStringGrid1");
        // The second attempt adds a row and leaves the refused one as it was, so both employer
        // names remain in the history.
        EXPECT_EQ(columnTexts(history, "具体单位名称"), (Texts{"", "峡江机电", "峡江机电集团"}));
        EXPECT_EQ(columnTexts(history, "高校确认"), (Texts{"", "不同意", "未确认"}));
    });
    choose(students(*form), "查看申请记录");
}

TEST_F(EarlierDepartment, TheOfficeCorrectsAnApplicationAndSendsItOn)
{
    edit(openDepartment(), "安然", [&](QWidget& dialog) { applyForAJob(dialog); });
    QWidget& form = openReview();
    onDialog("学生就业方案", [&](QWidget& dialog) {
        type(dialog, "DBAdvEdit3", "陆振华");
        submit(dialog);
    });
    choose(waiting(form), "修改申请");
    EXPECT_TRUE(sentLine().startsWith("pqzh/sq xsda_h0=1 "));
    // The correction alone takes the application off the waiting list; no decision button is
    // clicked.
    EXPECT_EQ(columnTexts(waiting(form), "姓名"), Texts{});
    // Joining on pqsq_h reads the contact from the application the student's row now points to.
    // The state and the name are concatenated, so 0 followed by the new contact checks both at
    // once.
    EXPECT_EQ(db().value("select sqzt||s.dwlxr from p_pq p join p_sqpq s using(pqsq_h) where p.xsda_h=1"),
              "0陆振华");
}

TEST_F(EarlierDepartment, ListsOnlyReviewedStudentsAndSearchesTheApplication)
{
    QWidget& form = openDepartment();
    doubleClickNode(states(form), "计算机科学与技术");
    EXPECT_THAT(columnTexts(students(form), "姓名"), testing::UnorderedElementsAre("安然", "白露"));
    // Two columns share this title, so a look-up by that text alone would not tell them apart.
    EXPECT_EQ(titles(students(form)).count("生源地"), 2);

    searchFor("具体接收单位", "like", "明德");
    choose(students(form), "高级搜索");
    EXPECT_EQ(columnTexts(students(form), "姓名"), Texts{"白露"});
}

} // namespace
} // namespace kovra::test
