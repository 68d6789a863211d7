/*
 * Checks what leaves the form on paper and in workbooks. Prints go through the preview into a PDF
 * whose text lines and positions are read back, and exports are read back as rows. RoundOutput
 * reports a set of majors for round 3, chosen so that each expected sum can be traced to the rows
 * of its constructor and the student counts of RoundsTest. SeededRounds repeats one print on the
 * demo data.
 */
#include "tests/modreportrounds/rounds_test.h"
#include "tests/support/pdf.h"
#include "tests/support/wizards.h"

namespace kovra::test {
namespace {

/// Prints through the preview's print button into a PDF file.
Pdf printed(DesktopTest& test, QWidget& scope, const QString& button)
{
    // Both the dialog handler and the file choice are set before the click that needs them. Every
    // print of a test goes to the same out.pdf, so the file is read right after its own click.
    test.onDialog("打印预览", [&](QWidget& preview) {
        test.willChoose(test.path("out.pdf"));
        click(preview, "print");
    });
    click(scope, button);
    return Pdf(test.path("out.pdf"));
}

// Compares the horizontal centres, which may differ by less than 1; how far below the header the
// figure stands does not matter.
bool standsUnder(const Pdf& pdf, const QString& figure, const QString& header)
{
    return std::abs(pdf.placeOf(figure).center().x() - pdf.placeOf(header).center().x()) < 1;
}

// The institution's own row (major 0) and ten majors of three levels, plus 171, which belongs to
// none of them. 133 has students but no row, so it is the one to turn up as unreported.
class RoundOutput : public RoundsTest
{
public:
    RoundOutput()
    {
        report(3, 0, {2, 21, 300, 4, 50, 600, 0});
        report(3, 111, {9, 1, 0, 2, 0, 0, 0});
        report(3, 112, {4, 2, 0, 0, 0, 0, 0});
        report(3, 131, {30, 4, 3, 2, 1, 6, 5});
        report(3, 132, {20, 5, 1, 1, 0, 2, 1}); // Its category code begins with 99.
        report(3, 134, {7, 0, 0, 0, 0, 0, 0});
        report(3, 135, {3, 1, 0, 0, 0, 0, 0});   // No category.
        report(3, 136, {100, 0, 0, 0, 0, 0, 0}); // Category 13.
        report(3, 141, {11, 6, 0, 1, 0, 0, 0});
        report(3, 161, {5, 0, 0, 0, 0, 0, 0});    // No category.
        report(3, 171, {1000, 1, 0, 0, 0, 0, 0}); // No band.
    }

    // A member of this name hides the free function inside the class, hence the qualified call.
    Pdf printed(QWidget& scope, const QString& button) { return test::printed(*this, scope, button); }

    /// The column names, then the rows.
    Texts exported(QWidget& scope, const QString& button)
    {
        // A new file for each export, so that a later one cannot be mistaken for an earlier one.
        const QString file = path(concat("out", ++exports_, ".xlsx"));
        willExport(*this, file);
        click(scope, button);
        EXPECT_THAT(told(), testing::Contains(info("导出完毕！")));
        const RowSet rows = readExported(file);
        Texts names;
        for (const Field& field : rows.fields())
            names.append(field.name);
        return Texts{names.join(' ')} + lines(rows);
    }

private:
    int exports_ = 0;
};

// The levels add up to less than the total because of 171: graduates 5+36+9 = 50 of 51, and demand
// 13+160+16 = 189 of 1189, the missing 1000 being its figure. The 900 of institution 102 and the
// two students of 131 in state 1 must not appear.
TEST_F(RoundOutput, TheInstitutionPrintAddsUpByLevel)
{
    const Pdf pdf = printed(openAs("office"), "TeButton5");
    EXPECT_EQ(pdf.pageCount(), 1);
    EXPECT_EQ(pdf.paper(), QSize(210, 297));
    EXPECT_EQ(pdf.lines().join('|'),
              "二期|云泽大学|"
              "毕业生总数 51|其中：研究生人数 5|本科生人数 36|专科（高职）生人数 9|"
              "用人单位需求总数 1189|其中：研究生人数 13|本科生人数 160|专科（高职）生人数 16|"
              "毕业生签约总数 20|其中：研究生人数 3|本科生人数 10|专科（高职）生人数 6|"
              "毕业生已有就业意向单位总数 6|其中：研究生人数 2|本科生人数 3|专科（高职）生人数 1|"
              "举办大型校园招聘会次数 2|其中：单位数量 21|岗位数量 300|"
              "举办用人单位校园宣讲会次数 4|其中：单位数量 50|岗位数量 600");
}

TEST_F(RoundOutput, TheMajorPrintsAddUpByCategory)
{
    QWidget& form = openAs("office");
    Pdf pdf = printed(form, "TeButton7");
    EXPECT_EQ(pdf.paper(), QSize(297, 210));
    EXPECT_EQ(pdf.lines().first(2), (Texts{"二期", "云泽大学本科生"}));
    // The first number is the total, the others are the columns. For demand, 工学 is 30+20, 管理学 is 7
    // and the major without a category 3; the 100 of category 13 counts in the total of 160 but
    // has no column. The 6 graduates of 133 are left out, as it did not report. Zeros are printed
    // as blanks.
    EXPECT_EQ(pdf.lines().last(9),
              (Texts{"毕业生人数 30 18 5 4", "已上报人数 30 18 5 4", "用人单位需求人数 160 50 7 3",
                     "已签约人数 10 9 1", "升学或出国人数 4 4", "有意向单位人数 3 3", "自主创业人数 1 1",
                     "就业困难人数 8 8", "其中家庭困难人数 6 6"}));
    // 50 can stand here only if 132, whose code 99080611 has 99 in front, is counted with 131
    // under 工学.
    EXPECT_TRUE(standsUnder(pdf, "50", "工学"));
    EXPECT_TRUE(standsUnder(pdf, "7", "管理学"));

    pick(form, "ComboBox1", "研究生");
    pdf = printed(form, "TeButton7");
    EXPECT_THAT(pdf.lines(), testing::Contains("用人单位需求人数 13 9 4"));
    // The code of this category starts with 12 for graduate majors (112) and with 11 for
    // undergraduate ones (134).
    EXPECT_TRUE(standsUnder(pdf, "4", "管理学"));

    pick(form, "ComboBox1", "专科（高职）生");
    pdf = printed(form, "TeButton7");
    // Of these levels 161 has no category, so its 5 is in the total of 16 but not in a column. The
    // last row has no figures at all, since both majors report 0.
    EXPECT_EQ(pdf.lines().last(9).first(5),
              (Texts{"毕业生人数 9 7", "已上报人数 9 7", "用人单位需求人数 16 11", "已签约人数 6 6",
                     "升学或出国人数"}));
    EXPECT_TRUE(standsUnder(pdf, "11", "电子"));

    // With the box ticked, the same two buttons open the report designer instead of the preview.
    click(form, "CheckBox1");
    for (const char* button : {"TeButton5", "TeButton7"}) {
        onDialog("报表设计", [](QWidget&) {});
        click(form, button);
    }
    // A new form for the department, which sees its own undergraduate majors alone: 30+20.
    EXPECT_THAT(printed(openAs("dept"), "TeButton7").lines(), testing::Contains("用人单位需求人数 50 50"));
}

// The limit is 9223372036854775807. 工学 comes to ...5700+20 = ...5720 and fits; adding 7, 3 and 100
// gives ...5830 and does not.
TEST_F(RoundOutput, StoredFiguresThatAddUpBeyondAnyNumberAreTold)
{
    QWidget& form = openAs("office");
    // The category's sum still fits, the whole institution's does not: the one is the server's, the other the
    // client's.
    db().exec("update y_sbsj_detail set f1=9223372036854775700 where sbsj_h=3 and yxzy_h=131");
    click(form, "TeButton7");
    EXPECT_EQ(told(), Texts{error("合计超出了可以计算的范围！")});
}

// The list of rounds carries the figures of the whole institution even for a department, such as
// 10 of 16 majors reported and a demand of 1189. The rows of majors are limited to its own four,
// which with the names make 5 lines.
TEST_F(RoundOutput, ADepartmentExportsAllRoundsButOnlyItsOwnMajors)
{
    QWidget& form = openAs("dept");
    EXPECT_EQ(
        exported(form, "TeButton8"),
        (Texts{
            "上报编号 标题 开始日期 结束日期 年份 专业总数 已上报专业数 用人单位需求总数 研究生 本科生 专科高职生 "
            "举办大型校园招聘会次数 单位数量1 岗位数量1 举办用人单位校园宣讲会次数 单位数量2 岗位数量2",
            "3 二期 2026-05-01 2026-05-18 2026 16 10 1189 13 160 16 2 21 300 4 50 600",
            "4 三期 2026-06-01 2026-06-30 2026 16 - - - - - - - - - - -"}));
    const Texts rows = exported(form, "TeButton9");
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[2], "3 131 计算机科学与技术 东校区 计算机系 4 本科生 10 30 4 3 2 1 6 5");

    onDialog("未上报专业列表", [&](QWidget& dialog) {
        // 133 belongs to another department and is listed all the same. Unreported majors without
        // graduates do not appear.
        EXPECT_EQ(exported(dialog, "TeButton2").mid(1), Texts{"133 英语 - 外语系 4 本科生 6 - - - - - - -"});
    });
    click(form, "TeButton12");
}

// 2025 gets seven students who passed the review and one of 131 in state 0. Majors 111 and 131 are
// passed, 133 is refused (20), and 137 has a student but no report.
TEST_F(RoundOutput, APastRoundIsShownPrintedAndExported)
{
    for (const int major : {111, 131, 131, 131, 133, 133, 137})
        addStudents(2025, major, 1);
    addStudents(2025, 131, 1, 0);
    report(1, 0, {1, 2, 3, 4, 5, 6, 0});
    report(1, 111, {6, 1, 0, 0, 0, 1, 0}, 10);
    report(1, 131, {9, 2, 0, 0, 1, 2, 1}, 10);
    report(1, 133, {8, 1, 0, 0, 1, 1, 0}, 20);

    QWidget& form = openAs("office");
    onDialog("以往上报数据", [&](QWidget& dialog) {
        click(dialog, "TeButton1");
        EXPECT_EQ(columnTexts(rounds(dialog), "标题"), (Texts{"一期", "二期"}));
        pick(dialog, "ComboBox1", "2025");
        click(dialog, "TeButton1");
        doubleClickCell(rounds(dialog), 1, "标题");
        // Leaves out the refused 133: 1+3 graduates and 6+9 for f1.
        EXPECT_EQ(totals(dialog), "总计 4 15 3 0 0 1 3 1") << "only the passed rows";

        // One row for each level, this time with the refused major: 9+8 = 17 for the two
        // undergraduate majors. The last six cells repeat the institution's own figures.
        EXPECT_EQ(exported(dialog, "TeButton5").mid(1),
                  (Texts{"1 去年 2025-05-01 2025-06-01 2025 16 1 6 6 - - 0 0 - - 1 1 - - 1 2 3 4 5 6",
                         "1 去年 2025-05-01 2025-06-01 2025 16 2 17 - 17 - 2 - 2 - 3 - 3 - 1 2 3 4 5 6"}));
        EXPECT_EQ(exported(dialog, "TeButton6").value(3), "1 133 英语 - 外语系 4 本科生 2 8 1 0 0 1 1 0");

        // 133 has 2 graduates and 131 has 3; the second row gives 4 for 131, as it also counts the
        // student in state 0.
        EXPECT_EQ(printed(dialog, "TeButton4").lines().last(9).first(2),
                  (Texts{"毕业生人数 5 2 3", "已上报人数 6 2 4"}));
        click(dialog, "CheckBox1");
        EXPECT_EQ(printed(dialog, "TeButton3").lines().first(3),
                  (Texts{"去年", "云泽大学", "毕业生总人数 7"}));

        onDialog("未上报专业列表", [](QWidget& list) {
            EXPECT_EQ(columnTexts(find<Grid>(list, "DBAdvStringGrid1"), "专业名称"), Texts{"土木工程"});
        });
        click(dialog, "TeButton7");
    });
    click(form, "TeButton4");
}

using SeededRounds = ClientTest;

TEST_F(SeededRounds, TheUndergraduatePrintPutsEachMajorUnderItsCategory)
{
    // Counted by hand from the demo: the undergraduate majors reported in the open round, with the graduates
    // who passed the review, are 法学 20; 英语 176 and 汉语言文学 231; 计算机科学与技术 132 and 机械工程 257;
    // 会计学 209.
    logIn("office");
    const Pdf pdf = printed(*this, openForm("就业进展数据上报"), "TeButton7");
    EXPECT_EQ(pdf.lines().first(2), (Texts{"2026届毕业生就业进展情况（第二期）", "云泽大学本科生"}));
    // The table has nine rows, so the ninth line from the end is its first. 176+231 = 407 and
    // 132+257 = 389.
    EXPECT_EQ(pdf.lines().value(pdf.lines().size() - 9), "毕业生人数 1025 20 407 389 209");
    const std::pair<const char*, const char*> columns[]{
        {"1025", "合计"}, {"20", "法学"}, {"407", "文学"}, {"389", "工学"}, {"209", "管理学"}};
    for (const auto& [figure, header] : columns)
        EXPECT_TRUE(standsUnder(pdf, figure, header)) << figure;
}

} // namespace
} // namespace kovra::test
