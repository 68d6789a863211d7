/*
 * Checks the two prints of the form 专业人数统计 against counts made directly from the demo database.
 * seed() tallies the office's records in the test itself; the form then runs its statistics, and
 * the result is read back from the PDF or the exported workbook. Because the expected numbers come
 * from the data, the tests do not depend on fixed totals, but seed() has to run after any change
 * to the students.
 */
#include "tests/modstats/stats_test.h"
#include "tests/support/pdf.h"

#include <QRadioButton>

#include <map>

namespace kovra::test {
namespace {

using namespace standin::demo;

class Headcount : public ClientTest
{
public:
    Headcount() { logIn("office"); }

    /// The office's records of the year by major (any state), and of them those with an origin.
    struct Seed
    {
        std::map<int, int> byMajor;
        int withOrigin = 0;
    };

    Seed seed()
    {
        Seed result;
        for (const Row& row : officeRecords(db())) {
            ++result.byMajor[row.integer("yxzy_h1")];
            // A bool is added as 0 or 1, so a record counts when its origin is not null.
            result.withOrigin += !row.isNull("dq_syd");
        }
        return result;
    }

    /// Runs the statistics and prints the preview to a PDF; `inPreview` may work the preview first.
    Pdf printed(QWidget& form, const std::function<void(QWidget&)>& inPreview = {})
    {
        // `inPreview` runs first, so a file it chooses for an export is used up before the choice
        // of out.pdf is made for the print button.
        onDialog("打印预览", [&](QWidget& preview) {
            if (inPreview)
                inPreview(preview);
            willChoose(path("out.pdf"));
            click(preview, "print");
        });
        click(form, "TeButton1");
        return Pdf(path("out.pdf"));
    }
};

/// The majors of the two-up list as "name level count", from the words of its lines.
Texts listedMajors(const Pdf& pdf)
{
    Texts majors;
    for (int page = 1; page <= pdf.pageCount(); ++page)
        for (const QString& line : pdf.lines(page)) {
            const Texts words = line.split(' ');
            if ((words.size() == 3 || words.size() == 6) && words[2].toInt() > 0) {
                majors.append(words.first(3).join(' '));
                if (words.size() == 6)
                    majors.append(words.last(3).join(' '));
            }
        }
    majors.sort();
    return majors;
}

TEST_F(Headcount, TheTwoUpListCountsEveryRecordOfTheYearByMajor)
{
    const Seed counted = seed();
    Texts expected;
    for (const Row& major : db().select("select y.yxzy_h,y.yxzy_mc,b.bxcc_mc from y_yxzy y join c_bxcc b on "
                                        "b.bxcc_h=y.bxcc_h where y.yx_h=? and y.yxzy_nf=2026",
                                        {kInstitution}))
        if (counted.byMajor.contains(major.integer("yxzy_h")))
            expected.append(concat(major.text("yxzy_mc"), " ", major.text("bxcc_mc"), " ",
                                   counted.byMajor.at(major.integer("yxzy_h"))));
    expected.sort();
    // An odd number is needed for the half-empty last row, the case in which a line has three
    // words instead of six. The test stops here if the demo data no longer provides it.
    ASSERT_EQ(expected.size() % 2, 1) << "so that the last row has an empty right half";

    QWidget& form = openForm("专业人数统计");
    EXPECT_EQ(textOf(form, "AdvEdit4"), "2026");
    const Pdf pdf = printed(form, [&](QWidget& preview) { shot(preview, "reports-majors"); });
    EXPECT_EQ(pdf.lines().first(2), (Texts{"岚海省2026年高校毕业生资源信息统计表", "学校名称（盖章）："}));
    EXPECT_EQ(pdf.paper(), QSize(210, 297));
    EXPECT_EQ(listedMajors(pdf), expected);
    EXPECT_THAT(pdf.lines(pdf.pageCount()),
                testing::Contains(concat("--", pdf.pageCount(), "/", pdf.pageCount(), "--")));
    EXPECT_THAT(pdf.lines(pdf.pageCount()),
                testing::Contains("毕业生主管部门负责人审核意见 学校主管领导审核意见"))
        << "the signatures' row after the majors";

    find<QRadioButton>(form, "RadioButton2").setChecked(true); // 本科: levels 1125 and 1131.
    const Texts undergraduates = listedMajors(printed(form));
    // The blanks around the level keep the pattern from matching inside a major's name.
    EXPECT_EQ(undergraduates, expected.filter(QRegularExpression(" (本科生|双学位) ")));
}

TEST_F(Headcount, TheOriginCrossTabTotalsTheStudentsWithAnOrigin)
{
    // Takes the origin from three students of 131, so that the total with an origin differs from
    // the number of all records. It must come before seed(), which counts them.
    db().exec(
        "update p_pq set dq_syd=null where xsda_h in (select xsda_h from p_pq where yx_h1=? and yxzy_nf1=2026 "
        "and yxzy_h1=131 limit 3)",
        {kInstitution});
    const Seed counted = seed();
    QWidget& form = openForm("专业人数统计");
    pick(form, "ComboBox1", "校区专业生源地人数");
    const Pdf pdf = printed(form, [&](QWidget& preview) {
        shot(preview, "reports-origins");
        // The name is given without a suffix; the export is then read as origins.xlsx.
        willChoose(path("origins"));
        click(preview, "exportExcel");
    });
    EXPECT_EQ(pdf.paper(), QSize(297, 210));
    EXPECT_EQ(pdf.lines().first(), "2026年毕业生资源信息统计表");

    const Texts sheet = readByOpenpyxl(path("origins.xlsx"));
    // Joins the rows and splits them again to look for a whole cell, not a part of one.
    EXPECT_TRUE(sheet.join('|').split('|').contains("计算机科学与技术(本科生)(4年)"));
    // The columns that do not fit go on below; the grand total ends the last row of totals.
    const Texts totals = sheet.filter(QRegularExpression("^合计\\|")).last().split('|', Qt::SkipEmptyParts);
    EXPECT_EQ(totals.last(), QString::number(counted.withOrigin));
    // Home-province cities come first, then the other provinces.
    const Texts rowNames = [&] {
        Texts names;
        for (const QString& row : sheet)
            if (row.contains("省"))
                names.append(row.section('|', 0, 0));
        return names;
    }();
    ASSERT_FALSE(rowNames.isEmpty());
    EXPECT_TRUE(rowNames.first().startsWith("湖北省")) << rowNames.join(',').toStdString();
    EXPECT_FALSE(rowNames.last().startsWith("湖北省"));
}

// 0 is a number, but it is refused with the same message as a missing year.
TEST_F(Headcount, AYearOfZeroIsRefused)
{
    QWidget& form = openForm("专业人数统计");
    type(form, "AdvEdit4", "0");
    click(form, "TeButton1");
    EXPECT_EQ(told(), Texts{warning("年份为空！")});
}

} // namespace
} // namespace kovra::test
