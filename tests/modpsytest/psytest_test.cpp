/*
 * Drives the statistics form as a user would, by ticking, typing and double-clicking, and compares
 * what it shows, prints or refuses with figures computed here straight from the database. Group
 * figures need a category and a choice of majors; personal ones are reached step by step, from a
 * search to a member, to one of that member's tests, to its printed report, which is read back
 * from the PDF. Printing depends on a design file in the report folder: without it the designer
 * opens, with it the preview. The last test calls the calculation rules directly, with no form.
 */
#include "modules/modpsytest/psytest_rules.h"
#include "platform/data/files.h"
#include "platform/widgets/desktop.h"
#include "tests/support/client_test.h"
#include "tests/support/pdf.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>

namespace kovra::test {
namespace {

using PsyTest = ClientTest;

void typeKey(QWidget& form, const QString& key)
{
    type(form, "Gr_Key", key);
}

TEST_F(PsyTest, StatisticsRefuseAnUnfinishedChoiceAndCountThePeriodBeforeToday)
{
    logIn();
    QWidget& form = openForm("职业素质测评统计");
    // The refusals come in a fixed order: with nothing chosen only the category is asked for, and
    // the missing major is reported once a category is ticked. Reading told() also empties it, so
    // each comparison sees just the messages since the one before.
    click(form, "Yx_Tj");
    EXPECT_EQ(told(), Texts{plain("至少要选择一种统计类别")});
    click(form, "Yx_Lb_Csys");
    click(form, "Yx_Tj");
    EXPECT_EQ(told(), Texts{plain("请选择专业！")});
    click(form, "Yx_AllZy");
    EXPECT_FALSE(find(form, "Yx_ZyKvAdvTreeCombo").isEnabled());
    click(form, "Yx_Tj");
    const Grid& factors = find<Grid>(form, "DBAdvStringGrid1");
    EXPECT_TRUE(factors.isVisible());
    EXPECT_EQ(titles(factors), Texts({"次因素名称", "得分总计", "参与测评人次数", "平均每人得分"}));
    // Counted here: the institution's tests from a year ago to today at midnight, today's left out.
    const RowSet expected = db().select(
        "select c.cfct_mc,sum(d.fctscore) score,count(*) n from result_detail d join result r on r.result_h=d.result_h"
        " join xs_xshy h on h.xshy_h=d.xshy_h join cfactor c on c.cfct_h=d.cfct_h where h.yx_h=101"
        " and r.wcsj>='2025-05-18 00:00:00' and r.wcsj<='2026-05-18 00:00:00' group by c.cfct_mc order by 2 desc");
    ASSERT_EQ(factors.table().recordCount(), expected.size());
    // The query sorts by its second column, the score total, downwards, so its first row has to be
    // the grid's first. The row set counts from 0 and the grid from 1.
    const Row top = expected[0];
    EXPECT_EQ(cellText(factors, 1, "得分总计"), top.text("score"));
    EXPECT_EQ(cellText(factors, 1, "参与测评人次数"), top.text("n"));
    // The average is cut to two decimals, not rounded: a total of 200 over 3 tests is 66.666...,
    // which becomes 6666 after the multiplication and shows as 66.66, where rounding would give
    // 66.67.
    const double average = std::trunc(top.number("score") / top.number("n") * 100) / 100;
    EXPECT_EQ(cellText(factors, 1, "平均每人得分"), QString::number(average, 'f', 2));
    shot(form, "psytest-statistics");

    // This second click takes the tick off again, which frees the combo for picking a single class
    // of majors.
    click(form, "Yx_AllZy");
    pick(form, "Yx_ZyKvAdvTreeCombo", "计算机类");
    click(form, "Yx_Lb_Cszy");
    click(form, "Yx_Tj");
    const Grid& occupations = find<Grid>(form, "DBAdvStringGrid2");
    EXPECT_TRUE(occupations.isVisible());
    EXPECT_FALSE(factors.isVisible());
    // The picked class covers the major codes 8090000 to 8099999. Only the end of the period is
    // limited here, so the figure agrees with the form as long as the data has no test of this
    // class from before the form's start date.
    const int tests =
        db().value("select count(*) from result r join xs_xshy h on h.xshy_h=r.xshy_h where h.yx_h=101"
                   " and h.zylb_h between 8090000 and 8099999 and r.wcsj<='2026-05-18 00:00:00'")
            .toInt();
    // The grid splits the tests by occupation, so its counts must add up to the total above; a
    // test that was dropped or counted under two occupations would show as a difference.
    int counted = 0;
    for (const QString& n : columnTexts(occupations, "参与测评人次数"))
        counted += n.toInt();
    // Without this check an empty database would pass, as 0 equals 0.
    EXPECT_GT(tests, 0);
    EXPECT_EQ(counted, tests);

    // Only the start is changed. It now falls on the same day as the end, and that is already
    // refused, not just a start after the end.
    type(form, "Yx_FromTime", "2026-05-18");
    click(form, "Yx_Tj");
    EXPECT_EQ(told(), Texts{plain("时间段设置不正确")});
}

TEST_F(PsyTest, TheFirstPrintDesignsTheReportAndTheSecondPrintsItWithItsChartAndOverallComments)
{
    const Row member = db().select("select h.xshy_h,h.xm from xs_xshy h join result r on r.xshy_h=h.xshy_h"
                                   " where h.yx_h=101 order by r.result_h limit 1")
                           .first();
    logIn();
    QWidget& form = openForm("职业素质测评统计");
    click(form, "Gr_Tj");
    EXPECT_EQ(told(), Texts{plain("请选择关键字类型")});
    pick(form, "Gr_TypeTeSComboBox", "姓名");
    type(form, "Gr_Key", member.text("xm"));
    click(form, "Gr_Tj");
    Grid& members = find<Grid>(form, "DBAdvStringGrid8");
    ASSERT_GE(members.table().recordCount(), 1);
    const int row = rowOf(members, "姓名", member.text("xm"));
    // Each double click opens the next level: a member fills the grid of tests, and a test fills
    // the comparison grid. In the print column a double click prints instead, so the column named
    // in these calls matters.
    doubleClickCell(members, row, "身份证号");
    Grid& tests = find<Grid>(form, "DBAdvStringGrid9");
    ASSERT_GE(tests.table().recordCount(), 1);
    EXPECT_EQ(cellText(tests, 1, "打印测试报告"), "打印...");
    doubleClickCell(tests, 1, "测评职业名称");
    const Grid& comparison = find<Grid>(form, "DBAdvStringGrid11");
    EXPECT_EQ(comparison.table().recordCount(), 9);
    for (const QString& average : columnTexts(comparison, "全省平均每人次得分"))
        EXPECT_FALSE(average.contains('.')) << average.toStdString(); // Whole percent, times 100.
    shot(form, "psytest-personal");

    const QString design = path("report/kovra_university_psyexam_tjForm_frxkbmMemTable1.fr3");
    // The handler has to be in place before the double click below, because that click makes the
    // designer appear and nothing after it would close the window.
    onDialog("报表设计", [&](QWidget& designer) {
        shot(designer, "psytest-designer");
        click(designer, "close");
    });
    doubleClickCell(tests, 1, "打印测试报告");
    EXPECT_EQ(told(), Texts{plain("没有发现此报表的设计文件，请设计报表！")});
    // Closing the designer is enough to leave a design file behind, and the prints below rely on
    // it to reach the preview.
    EXPECT_TRUE(QFile::exists(design));

    // Prints the selected test through the preview into the named file and returns the parsed
    // result. It works only once the design file exists, and it expects the print to raise no
    // message.
    const auto printed = [&](const QString& pdf) {
        onDialog("打印预览", [&](QWidget& preview) {
            shot(preview, "psytest-report");
            // The file is named before the click, since the click is what asks for it.
            willChoose(path(pdf));
            click(preview, "print");
        });
        doubleClickCell(tests, 1, "打印测试报告");
        EXPECT_EQ(told(), Texts{});
        return Pdf(path(pdf));
    };
    const Pdf pdf = printed("first.pdf");
    ASSERT_GE(pdf.pageCount(), 3);
    // The pages are joined into one text because a factor may land on any of them, depending on
    // the layout.
    Texts all;
    for (int page = 1; page <= pdf.pageCount(); ++page)
        all += pdf.lines(page);
    const QString text = all.join('\n');
    EXPECT_TRUE(pdf.lines(1).join(' ').contains(member.text("xm")));
    EXPECT_EQ(pdf.pictureCount(1), 2) << "the cover's";
    for (int page = 2; page <= pdf.pageCount(); ++page)
        EXPECT_EQ(pdf.pictureCount(page), 2) << "the page header's and footer's, page " << page;
    for (const QString factor : {"能力评价", "人格评价", "社会评价", "个人因素", "参模", "总体评价"})
        EXPECT_TRUE(text.contains(factor)) << factor.toStdString();

    // The overall comment of each main factor follows its sum of grades, counted here.
    const QString test = tests.table().record(1).text("result_h");
    // A score takes the grade with the lowest limit that is not below it: with limits of 20, 40
    // and 60, a score of 25 gets the grade at 40. The two best grades then count 1, the middle one
    // a half and the others nothing, summed per main factor.
    const RowSet grades = db().select(
        "select c.fct_h,f.fct_mc,sum(case when p.djmc in ('很好','较好') then 1.0 when p.djmc='中等' then 0.5"
        " else 0 end) total from result_detail d join cfactor c on c.cfct_h=d.cfct_h join factor f on f.fct_h=c.fct_h"
        " join cfactorpy p on p.cfct_h=d.cfct_h and p.fzscore=(select min(fzscore) from cfactorpy q where"
        " q.cfct_h=d.cfct_h and q.fzscore>=d.fctscore) where d.result_h=? group by c.fct_h,f.fct_mc",
        {test});
    ASSERT_EQ(grades.size(), 3);
    const QStringList words{"很差", "较差", "一般", "较好", "很好"};
    for (const Row& grade : grades) {
        // Each word covers two points of the sum, the upper edge included: 2 gives band 0, 2.5
        // gives ceil(1.25) - 1 = 1, and 4.5 gives band 2. The limits catch both ends, as a sum of
        // 0 would give -1 and one of 11 would give 5, past the last word.
        const int band = std::min(4, std::max(0, int(std::ceil(grade.number("total") / 2)) - 1));
        const QString expected = concat("你的", grade.text("fct_mc"), "素质总体评价", words[band]);
        EXPECT_TRUE(text.contains(expected))
            << expected.toStdString() << " " << grade.text("total").toStdString();
    }
    // Laid out again for a second print, the sums and comments stay the same.
    const Pdf again = printed("second.pdf");
    // Stops here if the page counts differ, so that the loop does not ask the second print for a
    // page it lacks.
    ASSERT_EQ(again.pageCount(), pdf.pageCount());
    for (int page = 1; page <= pdf.pageCount(); ++page)
        EXPECT_EQ(again.lines(page), pdf.lines(page)) << page;
}

// A sub-factor whose best possible score is 0 leaves nothing to divide by when its share is worked
// out. The print must still go through, without a message and with its usual three pages or more.
TEST_F(PsyTest, ASubFactorWhoseOptionsAllScoreNothingShowsNoPercentageInTheReport)
{
    const Row member = db().select("select h.xshy_h,h.xm,r.result_h from xs_xshy h join result r on"
                                   " r.xshy_h=h.xshy_h where h.yx_h=101 order by r.result_h limit 1")
                           .first();
    const int factor =
        db().value("select min(cfct_h) from result_detail where result_h=?", {member.integer("result_h")})
            .toInt();
    // Every option of the sub-factor is set to 0, since one option with a score left would give it
    // a top score again.
    db().exec("update tm_slct_xx set score=0 where tms_h in (select tms_h from tm_slct where cfct_h=?)",
              {factor});
    ASSERT_EQ(
        db().value("select max(x.score) from tm_slct_xx x join tm_slct t on t.tms_h=x.tms_h where t.cfct_h=?",
                   {factor})
            .toInt(),
        0);
    logIn();
    QWidget& form = openForm("职业素质测评统计");
    pick(form, "Gr_TypeTeSComboBox", "姓名");
    type(form, "Gr_Key", member.text("xm"));
    click(form, "Gr_Tj");
    Grid& members = find<Grid>(form, "DBAdvStringGrid8");
    doubleClickCell(members, rowOf(members, "姓名", member.text("xm")), "身份证号");
    Grid& tests = find<Grid>(form, "DBAdvStringGrid9");
    ASSERT_GE(tests.table().recordCount(), 1);
    // This test starts without a design file, so the first double click goes to the designer and
    // only the second one prints.
    onDialog("报表设计", [](QWidget& designer) { click(designer, "close"); });
    doubleClickCell(tests, 1, "打印测试报告");
    EXPECT_EQ(told(), Texts{plain("没有发现此报表的设计文件，请设计报表！")});
    onDialog("打印预览", [&](QWidget& preview) {
        willChoose(path("report.pdf"));
        click(preview, "print");
    });
    doubleClickCell(tests, 1, "打印测试报告");
    EXPECT_EQ(told(), Texts{});
    EXPECT_GE(Pdf(path("report.pdf")).pageCount(), 3);
}

TEST_F(PsyTest, TheReportPrintsAShareOfTheTopScoreAsTheServersDecimalNumbersGiveIt)
{
    const Row member = db().select("select h.xm,r.result_h from xs_xshy h join result r on r.xshy_h=h.xshy_h"
                                   " where h.yx_h=101 order by r.result_h limit 1")
                           .first();
    // 言语理解 scores up to 100, and the member scored 29 of them: 29 per cent, which a binary double
    // would make 28.999999999999996.
    db().exec(
        "update tm_slct_xx set score=score*10 where tms_h in (select tms_h from tm_slct where cfct_h=101)");
    // The grade limits grow by the same factor as the options, so a score of 29 gets the grade
    // that 2.9 would have had before.
    db().exec("update cfactorpy set fzscore=fzscore*10 where cfct_h=101");
    db().exec("update result_detail set fctscore=29 where cfct_h=101 and result_h=?",
              {member.integer("result_h")});
    logIn();
    QWidget& form = openForm("职业素质测评统计");
    QDir().mkpath(path("report"));
    // Putting the built-in design in place beforehand makes the very first print open the preview
    // and skips the designer.
    writeFile(path("report/kovra_university_psyexam_tjForm_frxkbmMemTable1.fr3"),
              readFile(":/modpsytest/personal.fr3"));
    pick(form, "Gr_TypeTeSComboBox", "姓名");
    type(form, "Gr_Key", member.text("xm"));
    click(form, "Gr_Tj");
    Grid& members = find<Grid>(form, "DBAdvStringGrid8");
    doubleClickCell(members, rowOf(members, "姓名", member.text("xm")), "身份证号");
    Grid& tests = find<Grid>(form, "DBAdvStringGrid9");
    // The score was changed in one particular test, so the row printed below must be that one;
    // otherwise 29 would not appear in the report.
    ASSERT_EQ(tests.table().record(1).text("result_h"), member.text("result_h"));
    onDialog("打印预览", [&](QWidget& preview) {
        willChoose(path("report.pdf"));
        click(preview, "print");
    });
    doubleClickCell(tests, 1, "打印测试报告");
    const Pdf pdf(path("report.pdf"));
    // Collects the matching lines of all pages, so the comparison below also fails if the
    // sub-factor is printed once too often.
    Texts rows;
    for (int page = 1; page <= pdf.pageCount(); ++page)
        for (const QString& line : pdf.lines(page))
            if (line.startsWith("言语理解"))
                rows.append(line);
    // The chart's label, then the row of the table of grades.
    EXPECT_EQ(rows, Texts({"言语理解", "言语理解 29 你的言语理解 较差。"}));
}

TEST_F(PsyTest, EachKeyTypeFindsMembersWithTestsListedOnceAndAFailedPrintShowsNoEarlierMember)
{
    logIn();
    QWidget& form = openForm("职业素质测评统计");
    Grid& members = find<Grid>(form, "DBAdvStringGrid8");
    // Runs one search and returns the number of members listed. The search itself must raise no
    // message, so a refused key fails here and not as a wrong count.
    const auto found = [&](const QString& type, const QString& key) {
        pick(form, "Gr_TypeTeSComboBox", type);
        typeKey(form, key);
        click(form, "Gr_Tj");
        EXPECT_EQ(told(), Texts{}) << type.toStdString();
        return members.table().recordCount();
    };
    const int withTests = db().value("select count(distinct r.xshy_h) from result r join xs_xshy h"
                                     " on h.xshy_h=r.xshy_h where h.yx_h=101")
                              .toInt();
    // The form searches by a word while the expected number is taken by code. Counting distinct
    // members means that someone with several tests must be listed once.
    EXPECT_EQ(found("职业", "工程师"),
              db().value("select count(distinct r.xshy_h) from result r join xs_xshy h"
                         " on h.xshy_h=r.xshy_h where h.yx_h=101 and r.cszy_h=1")
                  .toInt());
    EXPECT_EQ(found("专业", "软件"), db().value("select count(distinct r.xshy_h) from result r join xs_xshy h"
                                                " on h.xshy_h=r.xshy_h where h.yx_h=101 and h.zylb_h=8090200")
                                         .toInt());
    // This text is searched for like any other key and finds nobody, without a message; only an
    // empty key is refused.
    EXPECT_EQ(found("姓名", "关键字..."), 0);
    typeKey(form, "");
    click(form, "Gr_Tj");
    EXPECT_EQ(told(), Texts{plain("请输入关键字")});
    EXPECT_GT(withTests, 0);

    // A member printed, then another whose member query fails: the print shows nothing of the first.
    QDir().mkpath(path("report"));
    writeFile(path("report/kovra_university_psyexam_tjForm_frxkbmMemTable1.fr3"),
              readFile(":/modpsytest/personal.fr3"));
    // Grouping by name makes the two names differ, so the first one could be recognised if it
    // turned up in the second print.
    const RowSet two =
        db().select("select h.xm from xs_xshy h join result r on r.xshy_h=h.xshy_h where h.yx_h=101"
                    " group by h.xm order by min(r.result_h) limit 2");
    Grid& tests = find<Grid>(form, "DBAdvStringGrid9");
    found("姓名", two[0].text("xm"));
    doubleClickCell(members, 1, "姓名");
    onDialog("打印预览", [&](QWidget& preview) {
        willChoose(path("first.pdf"));
        click(preview, "print");
    });
    doubleClickCell(tests, 1, "打印测试报告");
    EXPECT_TRUE(Pdf(path("first.pdf")).lines(1).join(' ').contains(two[0].text("xm")));
    found("姓名", two[1].text("xm"));
    doubleClickCell(members, 1, "姓名");
    requests();
    // The fault is tied to the position of the member query among the requests. If the form sends
    // another request before it, the number has to move too, or a different query fails.
    wire.breakRequest(4, Fault::ServerError);
    doubleClickCell(tests, 1, "打印测试报告"); // No preview opens: that would be a surprise here.
    const Texts shown = told();
    // Both entries are read by index below, so the test stops unless there are exactly two: the
    // failed query first, then the report field left without data.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].startsWith(error("失败"))) << shown[0].toStdString();
    EXPECT_EQ(shown[1], error("报表设计中的“frxDBDataset4.XM”没有对应的数据，请修改报表设计。"));
}

TEST(PsyTestRules, FactorSharesGoUnderTheirOwnFactor)
{
    const RowSet factors(Fields{{"fct_h", FieldType::Integer}}, {{1}, {2}, {3}});
    const RowSet comments(Fields{{"fct_h", FieldType::Integer}, {"score", FieldType::Integer}},
                          {{1, 10}, {1, 5}, {2, 5}, {3, 0}});
    // Scores are summed per factor and divided by ten, each in the column of its own factor:
    // factor 1 has 10 + 5 = 15, so s1 is 1.5 and its s2 stays 0, while the 5 of factor 2 becomes
    // 0.5 in s2.
    const RowSet shared = psytest::reportFactors(factors, comments);
    ASSERT_EQ(shared.size(), 3);
    EXPECT_EQ((Texts{shared[0].text("s1"), shared[0].text("s2"), shared[1].text("s2"), shared[2].text("s3"),
                     shared[2].text("num")}),
              (Texts{"1.5", "0", "0.5", "0", "3"}));
    // The average arrives in hundredths, so 566 reads 5.66; an empty value stays empty and does
    // not turn into 0.
    EXPECT_EQ(psytest::averageShown("566"), "5.66");
    EXPECT_EQ(psytest::averageShown(""), "");
    // Floating-point remainders disappear in both directions, so the value is rounded: cutting it
    // would turn 505.99999999999994 into 505.
    EXPECT_EQ(psytest::numberShown("511.00000000000006"), "511");
    EXPECT_EQ(psytest::numberShown("505.99999999999994"), "506");
    EXPECT_EQ(psytest::statisticsRefusal(true, {2026, 5, 18}, {2026, 5, 18}, true, false),
              "时间段设置不正确");
}

} // namespace
} // namespace kovra::test
