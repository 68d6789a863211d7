/*
 * Checks the review of graduates' qualifications, from the summary by major to the single student,
 * by working the form and then comparing its grids, its requests and the database. Ticked majors
 * are submitted together, which moves their students between the states held in dazt_h; the form
 * shows the new counts only after a reload. Refused students can be listed and given a remark, and
 * the enrolment data can be exported to a workbook that is read back here. The fixture opens the
 * form before each test and shares its two grids. The final test covers the texts and requests
 * without a form.
 */
#include "modules/modqualreview/review_rules.h"
#include "platform/widgets/grid_totals.h"
#include "tests/support/client_test.h"
#include "tests/support/wizards.h"

namespace kovra::test {
namespace {

using namespace qualreview;

class QualificationReview : public ClientTest
{
protected:
    // The form is already open when a test body begins, so a change the body makes to the database
    // shows only in what the form fetches afterwards. The grids belong to the form; the pointers
    // just refer to them.
    void SetUp() override
    {
        logIn();
        form = &openForm("资格审查");
        summary = &find<Grid>(*form, "DBAdvStringGrid1");
        students = &find<Grid>(*form, "DBAdvStringGrid2");
    }

    // The condition is appended after an "and", so one that contains "or" would need its own
    // parentheses to stay within this institution and year.
    int count(const QString& condition)
    {
        return db()
            .value("select count(*) from p_pq where yx_h1=101 and yxzy_nf1=2026 and " + condition)
            .toInt();
    }
    int row(const QString& major) { return rowOf(*summary, "专业", major); }

    QWidget* form = nullptr;
    Grid* summary = nullptr;
    Grid* students = nullptr;
};

TEST_F(QualificationReview, TheTickedMajorsGoToReviewAndTheCountsMove)
{
    EXPECT_EQ(textOf(*form, "TeButton8"), "导出2026年初始学籍数据");
    const Texts footer = find<GridTotals>(*form, "summaryTotals").texts();
    // The first footer cell is skipped; the label and four counts follow. State 0 is not reviewed,
    // 1 is refused, 10 and above form the third count, and the last takes every student who has a
    // state.
    EXPECT_EQ(footer.mid(1, 5),
              Texts({"总计", QString::number(count("dazt_h=0")), QString::number(count("dazt_h=1")),
                     QString::number(count("dazt_h>=10")), QString::number(count("dazt_h is not null"))}));
    EXPECT_EQ(
        columnTexts(*summary, "专业").size(),
        db().value("select count(distinct yxzy_h1) from p_pq where yx_h1=101 and yxzy_nf1=2026").toInt());
    click(*form, "TeButton3");
    EXPECT_EQ(told(), Texts{info("没有需要提交审查的数据！")});

    // These counts are taken before the submission, because it changes the very states they count,
    // and the message must quote the old figures.
    const int notReviewed = count("dazt_h=0");
    const int refused = count("dazt_h=1");
    // Those whom the enrolment data lacks are refused.
    const int unenrolled = count("dazt_h in (0,1) and sfz_h not in (select sfzh from xs_jyb)");
    // At least one student has to be refused, or the submission would end in the plain outcome and
    // the error text below would never be reached.
    ASSERT_GT(unenrolled, 0);
    click(*form, "TeButton1");
    shot(*form, "qualreview");
    click(*form, "TeButton3");
    // The headline ends in a line break, so a blank line and the detail follow it.
    EXPECT_EQ(told(),
              Texts{error(concat("本次提交审查：\n未审查", notReviewed, "人 \n未通过", refused, "人 "),
                          concat("\n本次操作未通过人数：", unenrolled))});
    const Texts request = sent().last();
    // The request holds its path, the number of majors and then one line for each major. Five
    // entries therefore mean three majors, hence the subtraction of 2.
    EXPECT_EQ(request.mid(0, 3),
              Texts({"xszl/zgsc", concat("yxzy_hCnt=", request.size() - 2), "yxzy_h0=101"}));
    // Students refused earlier are reviewed again along with the new ones, so afterwards only
    // those without enrolment data are left in state 1.
    EXPECT_EQ(count("dazt_h=1"), unenrolled);
    EXPECT_EQ(cellText(*summary, 1, "选择"), "√"); // Not reloaded after a refusal.
    // The reload brings the footer up to date, with nobody left unreviewed, and clears the ticks.
    click(*form, "TeButton5");
    EXPECT_EQ(find<GridTotals>(*form, "summaryTotals").texts().mid(2, 2),
              Texts({"0", QString::number(unenrolled)}));
    EXPECT_EQ(cellText(*summary, 1, "选择"), "");
}

TEST_F(QualificationReview, ARemarkOnARefusedStudentIsStoredTrimmed)
{
    // Prefers a major with exactly one refused student and falls back on the first row when there
    // is none.
    const int major = rowOf(*summary, "未通过", "1") > 0 ? rowOf(*summary, "未通过", "1") : 1;
    const QString name = cellText(*summary, major, "专业");
    doubleClickCell(*summary, major, "未通过");
    ASSERT_GT(students->model()->rowCount(), 0);
    EXPECT_EQ(cellText(*students, 1, "性别").trimmed().size(), 1);
    const QString student = cellText(*students, 1, "档案号");
    // The handler is set here, but the dialog opens only when the menu entry is chosen further
    // down. Its title must carry the student's name.
    onDialog("填写备注   学生姓名：" + cellText(*students, 1, "姓名"), [&](QWidget& dialog) {
        // A remark of blanks alone counts as empty. The refusal leaves the dialog open, so the
        // second text is typed into the same one.
        type(dialog, "Memo1", "   ");
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{error("备注内容为空！")});
        type(dialog, "Memo1", "  请补交身份证复印件  ");
        shot(dialog, "qualreview-remark");
        click(dialog, "TeButton1");
    });
    shot(*form, "qualreview-refused");
    choose(openMenu(*students, 1, "姓名"), "修改备注");
    EXPECT_EQ(sent().last(), Texts({"xszl/zgscyy", "xsda_h=" + student, "zgsc_comm=请补交身份证复印件"}));
    EXPECT_EQ(db().value("select zgsc_comm from p_pq where xsda_h=?", {student}).toString(),
              "请补交身份证复印件");
    EXPECT_EQ(cellText(*students, 1, "备注"), "请补交身份证复印件");

    click(*form, "TeButton7");
    EXPECT_FALSE(enabledEntries(openMenu(*students, 1, "姓名")).contains("修改备注"));
    click(*form, "TeButton4");
    // The list is limited to the majors assigned to this user for the year, so the expected count
    // joins the assignments and does not take all refused students of the institution.
    EXPECT_EQ(
        students->model()->rowCount(),
        db().value("select count(*) from p_pq p join y_user_zy u on u.yx_h=p.yx_h1 and u.yxzy_h=p.yxzy_h1"
                   " and u.yxzy_nf=p.yxzy_nf1 and u.yx_uid=1 where p.yx_h1=101 and p.yxzy_nf1=2026"
                   " and p.dazt_h=1")
            .toInt());
    EXPECT_EQ(cellText(*students, 1, "性别").size(), 1); // Stored as a code, shown as a word.
    (void)name;
}

TEST_F(QualificationReview, TheEnrolmentExportTakesTheChosenSexAndTheRegionFromTheIdentityNumber)
{
    // Gives one male student a stored region code of its own, so an export that copied that column
    // would differ from the first six digits of the identity number.
    db().exec("update xs_jyb set syszddm='110105' where rowid=(select min(rowid) from xs_jyb where xb=1)");
    pick(*form, "ComboBox1", "男");
    const QString file = path("enrolment.xlsx");
    willExport(*this, file);
    click(*form, "TeButton8");
    const RowSet exported = readExported(file);
    EXPECT_EQ(exported.size(),
              db().value("select count(*) from xs_jyb where yxdm=101 and bynf=2026 and xb=1").toInt());
    for (const Row& student : exported) {
        EXPECT_EQ(student.text("性别").trimmed(), "男");
        EXPECT_EQ(student.text("生源地代码"), student.text("身份证号").left(6));
    }
    EXPECT_EQ(exported.fields().size(), 31);
}

TEST_F(QualificationReview, AnEnrolmentRowWhoseCodeIsNoNumberIsExportedWithoutItsNamesAndTheClerkIsTold)
{
    // An identity number whose sixth character is a letter O, and a level code of a letter O.
    const QString ofTheYear = "yxdm=101 and bynf=2026 and length(sfzh)>=15";
    // The lowest and the highest key give two different rows, so each fault can be followed
    // separately.
    const int badRegion = db().value("select min(jyb_h) from xs_jyb where " + ofTheYear).toInt();
    const int badLevel = db().value("select max(jyb_h) from xs_jyb where " + ofTheYear).toInt();
    db().exec("update xs_jyb set sfzh='4201O6'||substr(sfzh,7) where jyb_h=?", {badRegion});
    db().exec("update xs_jyb set xldm='O1' where jyb_h=?", {badLevel});
    const auto student = [&](int row) {
        return db().select("select xm,sfzh from xs_jyb where jyb_h=?", {row}).first();
    };
    // Both rows are read after the updates, because the altered identity number is what finds them
    // in the export and appears in the warning.
    const Row region = student(badRegion);
    const Row level = student(badLevel);

    const QString file = path("enrolment.xlsx");
    willExport(*this, file);
    click(*form, "TeButton8");
    const RowSet exported = readExported(file);
    // Rows with an identity number of five characters or fewer are left out of the export, as no
    // six-character region code can be taken from them.
    EXPECT_EQ(exported.size(), db().value("select count(*) from xs_jyb where yxdm=101 and bynf=2026"
                                          " and length(sfzh)>5")
                                   .toInt());
    const std::optional<Row> regionRow = exported.find("身份证号", region.text("sfzh"));
    const std::optional<Row> levelRow = exported.find("身份证号", level.text("sfzh"));
    ASSERT_TRUE(regionRow && levelRow);
    // The unreadable code itself is still exported, and only the name looked up from it is blank.
    // The level name of this row and the region name of the other one must survive.
    EXPECT_EQ(regionRow->text("生源地代码"), "4201O6");
    EXPECT_EQ(regionRow->text("参考生源地"), "");
    EXPECT_NE(regionRow->text("学历"), "");
    EXPECT_EQ(levelRow->text("学历"), "");
    EXPECT_EQ(levelRow->text("参考生源地"),
              db().value("select dq_mc from c_dq where dq_h=?", {levelRow->text("生源地代码")}).toString());
    EXPECT_NE(levelRow->text("参考生源地"), "");
    // In the export's order: by major, then name.
    const bool regionFirst = exported.texts("身份证号").indexOf(region.text("sfzh"))
                             < exported.texts("身份证号").indexOf(level.text("sfzh"));
    const QString regionLine =
        concat(region.text("xm"), "（身份证号", region.text("sfzh"), "）：生源地代码“4201O6”不是数字");
    const QString levelLine =
        concat(level.text("xm"), "（身份证号", level.text("sfzh"), "）：学历代码“O1”不是数字");
    EXPECT_EQ(told(),
              Texts{warning("导出的数据中有2条记录的代码不是数字，其参考生源地或学历为空：",
                            regionFirst ? regionLine + "\n" + levelLine : levelLine + "\n" + regionLine)});
}

TEST(ReviewRules, HeadlinesAndOutcomes)
{
    // A group with nobody in it is left out of the headline, so 3 and 0 mention only the
    // unreviewed and 0 and 2 only the refused.
    EXPECT_EQ(submissionHeadline({{"1"}, 3, 0}), "本次提交审查：\n未审查3人 \n");
    EXPECT_EQ(submissionHeadline({{"1"}, 0, 2}), "本次提交审查：\n未通过2人 \n");
    EXPECT_EQ(submissionRequest({{"131", "132"}, 1, 1}).lines(),
              QStringList({"yxzy_hCnt=2", "yxzy_h0=131", "yxzy_h1=132"}));
    // Zero means that all went through, a positive result is the number of students refused, and a
    // negative one is an error code with its own text.
    EXPECT_FALSE(submissionOutcome(0).isError);
    EXPECT_EQ(submissionOutcome(-10000).detail, "本年份的招生数据还未导入，请联系vivezez！");
    EXPECT_EQ(submissionOutcome(4).detail, "本次操作未通过人数：4");
    EXPECT_EQ(remarkRequest("7", "  备注 ").lines(), QStringList({"xsda_h=7", "zgsc_comm=备注"}));
    EXPECT_EQ(remarkRefusal(10), "指定的学生不存在！");
    EXPECT_EQ(remarkRefusal(0), std::nullopt);

    // A long list of rows whose codes are no number names the first 20 and how many in all.
    QList<QVariantList> rows;
    for (int i = 0; i < 21; ++i)
        rows.append({concat("学生", i), "4201O6", "4201O6", "1O"});
    const QStringList lines =
        codesNoNumberDetail(RowSet({{"xm"}, {"sfzh"}, {"dq_h"}, {"xldm"}}, rows)).split('\n');
    // Of the 21 rows 20 are named, and the closing line with the total makes 21 lines again;
    // naming every row would give 22 with that line.
    EXPECT_EQ(lines.size(), 21);
    EXPECT_EQ(lines.first(), "学生0（身份证号4201O6）：生源地代码“4201O6”，学历代码“1O”不是数字");
    EXPECT_EQ(lines.last(), "……共21条");
}

} // namespace
} // namespace kovra::test
