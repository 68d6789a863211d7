/*
 * Drives the form that moves ticked students from one major to another, and tests its wording
 * rules separately without a form. SetUp logs in and opens the form; pickMajor() then chooses the
 * current major, which fills the student grid, and the replacement major through a second box and
 * list. After the button is pressed, the tests compare the message, the single request, the
 * database and the reloaded grid. Two further tests follow the keyboard focus between the boxes,
 * the panels and the grid.
 */
#include "modules/modmajorchange/major_change_rules.h"
#include "tests/support/client_test.h"

#include <QTest>

namespace kovra::test {
namespace {

class MajorChange : public ClientTest
{
protected:
    void SetUp() override
    {
        logIn();
        form = &openForm("修改学生专业");
        grid = &find<Grid>(*form, "DBAdvStringGrid1");
    }

    /// Types the beginning of a major's name into the box and clicks the one row left in its list.
    void pickMajor(const QString& box, const QString& list, const QString& beginning)
    {
        // The beginning must fit exactly one major of the list, as 软件 fits only 软件工程; the click
        // then takes row 1 and closes the list.
        type(*form, box, beginning);
        Grid& majors = find<Grid>(*form, list);
        ASSERT_TRUE(majors.isVisible());
        ASSERT_EQ(majors.model()->rowCount(), 1);
        clickCell(majors, 1, "院校专业名称");
        EXPECT_FALSE(majors.isVisible());
    }

    // Counts the major's students of 2026 whose dazt_h is at most 10, the same ones the form
    // lists, so the result can be held against its label and row count.
    int studentsIn(int major)
    {
        return db()
            .value("select count(*) from p_pq where yx_h1=101 and yxzy_nf1=2026 and yxzy_h1=? and dazt_h<=10",
                   {major})
            .toInt();
    }

    void tick(int row) { clickCell(*grid, row, "选择"); }

    // Both pointers are set in SetUp. GoogleTest builds a new fixture object for each test, so
    // they are not shared between tests.
    QWidget* form = nullptr;
    Grid* grid = nullptr;
};

TEST_F(MajorChange, MovesTheTickedStudentsAndReloads)
{
    // The button checks its conditions in a fixed order and reports one at a time: current major,
    // replacement major, both being the same, and finally no ticked students.
    click(*form, "TeButton1");
    EXPECT_EQ(told(), Texts{warning("未选择当前专业！")});
    pickMajor("AdvEdit1", "DBAdvStringGrid2", "软件");
    // After the choice the box holds the major's full text, not the two characters typed.
    EXPECT_EQ(textOf(*form, "AdvEdit1"), "软件工程[4年][东校区]");
    const int before = studentsIn(132);
    EXPECT_EQ(textOf(*form, "TeLabel3"), concat("人数：", before));
    const Texts allowed{"应届毕业未审查", "应届毕业已审查未通过", "应届毕业已审查"};
    for (const QString& state : columnTexts(*grid, "档案状态"))
        EXPECT_TRUE(allowed.contains(state)) << qPrintable(state);
    click(*form, "TeButton1");
    EXPECT_EQ(told(), Texts{warning("未选择替换专业！")});
    pickMajor("AdvEdit2", "DBAdvStringGrid3", "软件");
    click(*form, "TeButton1");
    EXPECT_EQ(told(), Texts{warning("当前专业与替换专业相同！")});
    pickMajor("AdvEdit2", "DBAdvStringGrid3", "计算机科学");
    click(*form, "TeButton1");
    EXPECT_EQ(told(), Texts{warning("没有可提交的学生！")});

    // The keys are read before the submission, because the reload afterwards leaves other students
    // in these rows.
    const QString first = cellText(*grid, 1, "学生档案号");
    const QString second = cellText(*grid, 2, "学生档案号");
    tick(1);
    tick(2);
    tick(3);
    // The third goes past the review meanwhile, so it is not moved.
    const QString third = cellText(*grid, 3, "学生档案号");
    // Changed behind the form's back: the grid still offers the student, so the key is sent, and
    // the refusal shows only in the result.
    db().exec("update p_pq set dazt_h=30 where xsda_h=?", {third});
    shot(*form, "majorchange");
    click(*form, "TeButton1");
    EXPECT_EQ(told(), Texts{plain("总共提交修改学生：3\n成功：2\n失败：1")});
    // One request carries all the students, numbered from 0, with their number at the end.
    EXPECT_EQ(sent().last(),
              Texts({"yxres/xgxszy", "xsda_h0=" + first, "xsda_h1=" + second, "xsda_h2=" + third,
                     "srcYxzy_h=132", "srcYxzy_nf=2026", "dstYxzy_h=131", "dstYxzy_nf=2026", "xsda_hCnt=3"}));
    EXPECT_EQ(db().value("select yxzy_h1 from p_pq where xsda_h=?", {first}).toInt(), 131);
    // Three rows go: two students now belong to major 131, and the third has dazt_h 30, beyond the
    // limit of 10.
    EXPECT_EQ(grid->model()->rowCount(), before - 3); // Reloaded: the third is past the review now.
    EXPECT_EQ(textOf(*form, "TeLabel3"), concat("人数：", before - 3));
}

TEST_F(MajorChange, ATickedStudentWhomTheNameHidesIsNotSent)
{
    pickMajor("AdvEdit1", "DBAdvStringGrid2", "英语");
    pickMajor("AdvEdit2", "DBAdvStringGrid3", "汉语");
    const QString hidden = cellText(*grid, 1, "姓名");
    tick(1);
    // Looks for a row whose name starts with another character than row 1's. The name box filters
    // by beginning, so an equal first character would keep both rows visible. 0 means that no such
    // row exists.
    const int shownRow = [&] {
        for (int row = 2; row <= grid->model()->rowCount(); ++row)
            if (cellText(*grid, row, "姓名").left(1) != hidden.left(1))
                return row;
        return 0;
    }();
    ASSERT_GT(shownRow, 0);
    const QString shown = cellText(*grid, shownRow, "姓名");
    tick(shownRow);
    type(*form, "AdvEdit3", shown.left(1));
    // Typing into the major's box only narrows its list: the chosen major stays.
    type(*form, "AdvEdit1", "会计");
    click(*form, "TeButton1");
    told();
    const Texts request = sent().last();
    EXPECT_EQ(request.filter("xsda_h0=").size(), 1);
    EXPECT_TRUE(request.contains("srcYxzy_h=133"));
    EXPECT_TRUE(request.contains("xsda_hCnt=1"));
    // request[1] is the field "xsda_h0=" followed by the key; mid(8) cuts off those eight
    // characters.
    EXPECT_EQ(db().value("select xm from p_pq where xsda_h=?", {request[1].mid(8)}).toString(), shown);
}

TEST_F(MajorChange, TheGridTakesTheFocusWhenItIsResized)
{
    pickMajor("AdvEdit1", "DBAdvStringGrid2", "英语");
    QWidget& nameBox = find(*form, "AdvEdit3");
    nameBox.setFocus();
    type(*form, "AdvEdit3", cellText(*grid, 1, "姓名").left(1));
    settle();
    // Makes sure the focus is still in the box, so that its later move can only come from the
    // resizing.
    EXPECT_TRUE(nameBox.hasFocus()) << "the name filter leaves the focus in its box";
    form->window()->resize(form->window()->size() - QSize(40, 30));
    settle();
    EXPECT_TRUE(grid->hasFocus());
}

TEST_F(MajorChange, AClickOnABareSpotOfEitherPanelTakesTheFocusToTheGridAndClosesThePickList)
{
    // A point of the panel's middle line where none of its widgets stands, from its right end.
    const auto bareSpot = [](const QWidget& panel) {
        // Steps left by 4 pixels, from x = 99 to 95 and so on in a panel 100 wide, until childAt()
        // meets no widget.
        for (QPoint spot(panel.width() - 1, panel.height() / 2); spot.x() >= 0; spot.rx() -= 4)
            if (!panel.childAt(spot))
                return spot;
        // A fatal assertion cannot be used in a lambda that returns a value, so the failure is
        // only recorded.
        ADD_FAILURE() << "no bare spot on " << qPrintable(panel.objectName());
        return QPoint();
    };
    for (const auto& [box, list] :
         {std::pair{"AdvEdit1", "DBAdvStringGrid2"}, {"AdvEdit2", "DBAdvStringGrid3"}})
        for (const char* panelName : {"TePanel5", "TePanel1"}) {
            SCOPED_TRACE(concat(box, " ", panelName));
            // Giving the box the focus is enough to open its list, which the assertion below
            // confirms before the click on the panel.
            find(*form, box).setFocus();
            settle();
            Grid& majors = find<Grid>(*form, list);
            ASSERT_TRUE(majors.isVisible());
            QWidget& panel = find(*form, panelName);
            QTest::mouseClick(&panel, Qt::LeftButton, {}, bareSpot(panel));
            settle();
            EXPECT_TRUE(grid->hasFocus());
            EXPECT_FALSE(majors.isVisible());
        }
}

TEST(MajorChangeRules, WordsAndSummary)
{
    using namespace majorchange;
    EXPECT_EQ(stateWords("1"), "应届毕业已审查未通过");
    EXPECT_EQ(stateWords("34"), "已派遣");
    // A code without words comes back as it stands.
    EXPECT_EQ(stateWords("99"), "99");
    // The arguments are the total and the successes; the failures are the difference, here 5 - 3 =
    // 2.
    EXPECT_EQ(moveSummary(5, 3), "总共提交修改学生：5\n成功：3\n失败：2");
    EXPECT_EQ(moveSummary(5, 0), "总共提交修改学生：5\n成功：0\n失败：5");
}

} // namespace
} // namespace kovra::test
