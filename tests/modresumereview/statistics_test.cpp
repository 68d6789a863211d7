/*
 * Prints the résumé statistics to a PDF through the form's preview and compares the text of the
 * report with figures counted by SQL. The data is changed before printing so that joins could
 * multiply students, or so that no student is left. The fixture's printing step returns the parsed
 * PDF, and a helper picks out one major's line, whose words are then compared by position.
 */
#include "tests/support/client_test.h"
#include "tests/support/pdf.h"

namespace kovra::test {
namespace {

class ResumeStatistics : public ClientTest
{
protected:
    void SetUp() override { logIn(); }

    Pdf printed(const QString& shotName)
    {
        QWidget& form = openForm("简历审核");
        // The handler has to be in place before the button is clicked, since it is what operates
        // the preview; likewise the file is named before print is clicked.
        onDialog("打印预览", [&](QWidget& preview) {
            shot(preview, shotName);
            willChoose(path("out.pdf"));
            click(preview, "print");
        });
        click(form, "TeButton5");
        return Pdf(path("out.pdf"));
    }
};

/// The line of the report that begins with the major's name, after the institution's code.
QString lineOf(const Pdf& pdf, const QString& major)
{
    // The blank after the name keeps a longer name with the same beginning from matching. A major
    // without a line gives an empty string.
    for (const QString& line : pdf.lines())
        if (line.startsWith("101 " + major + " "))
            return line;
    return {};
}

TEST_F(ResumeStatistics, EachStudentCountsOnceHoweverManyInvitationsAndResumes)
{
    // yz001 has two invitations, yz002 two résumés, both of the kind that the report counts.
    db().exec("update xs_xsjl set jllx=1 where xshy_h=(select xshy_h from xs_xshy where login='yz002')");
    ASSERT_EQ(db().value("select count(*) from xs_xsjl j join xs_xshy m on m.xshy_h=j.xshy_h"
                         " where m.login='yz002' and j.jllx=1")
                  .toInt(),
              2);
    // Résumés appear only in subqueries, so each student stays one row. The completed figure adds
    // up résumés, so one student can add two to it.
    const Row english =
        db().select("select count(*) students,sum(case when m.active=1 then 1 else 0 end) active,"
                    "sum((select count(*) from xs_xsjl j where j.xshy_h=m.xshy_h and j.jllx=1"
                    " and j.active=1)) completed,"
                    "sum((select nvl(sum(tj_bckcs),0) from xs_xsjl j where j.xshy_h=m.xshy_h"
                    " and j.jllx=1)) views"
                    " from p_pq p join xs_xsda d on d.da_h=p.xsda_h join xs_xshy m on m.xshy_h=d.xshy_h"
                    " where p.yx_h1=101 and p.yxzy_h1=133 and p.yxzy_nf1=2026 and p.dazt_h>=10")
            .first();
    const Pdf pdf = printed("resumes-statistics");
    EXPECT_EQ(pdf.paper(), QSize(297, 210));
    EXPECT_EQ(pdf.lines().first(), "诚信简历统计");
    const QStringList words = lineOf(pdf, "英语").split(' ');
    // The code and the name are words 0 and 1, so the figures start at index 2 and the views come
    // last, at 12.
    ASSERT_EQ(words.size(), 13);
    EXPECT_EQ(words[2], english.text("students"));
    EXPECT_EQ(words[3], english.text("active"));
    EXPECT_EQ(words[5], english.text("completed"));
    // Two invitations to the position that opens after 1 August, one of them answered.
    EXPECT_EQ(words[10], "2");
    EXPECT_EQ(words[11], "1");
    EXPECT_EQ(words[12], english.text("views"));
    EXPECT_TRUE(pdf.lines(pdf.pageCount()).join('\n').contains("合计："));
}

TEST_F(ResumeStatistics, WithNobodyBoundThePreviewStillOpens)
{
    // Without these rows no student can be joined to a major; the report must shrink to one page
    // that still has its total line.
    db().exec("delete from xs_xsda");
    const Pdf pdf = printed("resumes-statistics-empty");
    EXPECT_EQ(pdf.pageCount(), 1);
    EXPECT_EQ(lineOf(pdf, "英语"), "");
    EXPECT_TRUE(pdf.lines().join('\n').contains("合计："));
}

} // namespace
} // namespace kovra::test
