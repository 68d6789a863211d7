/*
 * Checks the certificate statistics and the receipt list against figures taken straight from the
 * database, so that no count is fixed in the test. The issue counts are added up here student by
 * student, the receipt counts come from one SQL sum, and the list is also followed into its PDF.
 * Handlers for a dialog are set before the click that opens it, because their checks run while it
 * is open.
 */
#include "platform/widgets/grid_totals.h"
#include "tests/support/client_test.h"
#include "tests/support/pdf.h"

#include <QComboBox>

namespace kovra::test {
namespace {

using CertificateCounts = ClientTest;

TEST_F(CertificateCounts, TheIssueCountsOfEveryGroupingMatchTheSeedWithTheirTotals)
{
    // Counted here row by row: printed, received, issued, taken back.
    const RowSet students = db().select(
        "select z.xq_x,z.x,z.yxzy_mc,b.yxbj_mc,nvl(p.sfdy_bdz,0) printed,nvl(p.bdzff,0) holder from p_pq p"
        " join y_yxzy z on z.yx_h=p.yx_h1 and z.yxzy_h=p.yxzy_h1 and z.yxzy_nf=p.yxzy_nf1"
        " left join y_yxbj b on b.yxbj_h=p.yxbj_h where p.yx_h1=101 and p.yxzy_nf1=2026");
    logIn();
    QWidget& form = openForm("发放报到证");
    onDialog("统计发放情况", [&](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "fs_cbx"), "校区");
        // The dialog stays open for all four groupings, so each pass also shows that the results
        // of the one before were replaced.
        for (const QString grouping : {"校区", "系", "专业", "班级"}) {
            const QString field = QHash<QString, QString>{
                {"校区", "xq_x"}, {"系", "x"}, {"专业", "yxzy_mc"}, {"班级", "yxbj_mc"}}[grouping];
            QMap<QString, QList<int>> expected;
            QList<int> total(4, 0);
            for (const Row& student : students) {
                // The left join leaves the class name empty for students without a class, and they
                // are gathered in a group with an empty name.
                QList<int>& counts = expected[student.text(field)];
                // A group met for the first time starts as an empty list and gets four zeros;
                // later calls change nothing.
                counts.resize(4);
                const int holder = student.integer("holder");
                // A certificate counts as printed and also under its present holder alone. A
                // printed one with holder 20 adds 1, 0, 1, 0, so it no longer counts as received.
                const QList<int> adds{student.integer("printed") > 0, holder == 10, holder == 20,
                                      holder == 30};
                for (int i = 0; i < 4; ++i) {
                    counts[i] += adds[i];
                    total[i] += adds[i];
                }
            }
            pick(dialog, "fs_cbx", grouping);
            click(dialog, "Button1");
            const Grid& grid = find<Grid>(dialog, "tj_grid");
            // Comparing the number of groups first catches a group missing from the grid, which
            // the loop over its rows could not notice.
            ASSERT_EQ(grid.table().recordCount(), expected.size()) << grouping.toStdString();
            for (int row = 1; row <= grid.table().recordCount(); ++row) {
                // A group unknown to the test gives an empty list, whose missing counts are read
                // as 0.
                const QList<int>& counts = expected.value(cellText(grid, row, grouping));
                EXPECT_EQ((Texts{cellText(grid, row, "应收到"), cellText(grid, row, "院校收到"),
                                 cellText(grid, row, "发放学生"), cellText(grid, row, "回收")}),
                          (Texts{concat(counts.value(0)), concat(counts.value(1)), concat(counts.value(2)),
                                 concat(counts.value(3))}))
                    << grouping.toStdString() << row;
            }
            Texts footer{"总计"};
            if (grouping == "专业")
                footer.append(""); // Under "专业": the totals stand one column further right.
            for (const int sum : total)
                footer.append(concat(sum));
            EXPECT_EQ(find<GridTotals>(dialog, "tj_totals").texts(), footer) << grouping.toStdString();
            if (grouping == "专业")
                shot(dialog, "certificate-issue-counts");
        }
    });
    click(form, "Button2");
}

TEST_F(CertificateCounts, TheReceiptCountsListAMajorsStudentsByTheColumnDoubleClicked)
{
    logIn();
    QWidget& form = openForm("确认收到报到证");
    // A set bdzff alone counts as confirmed, while an unconfirmed certificate must also be
    // printed. Students with neither appear in no sum.
    const RowSet law =
        db().select("select sum(case when bdzff is not null then 1 else 0 end) qr,"
                    "sum(case when sfdy_bdz>0 and bdzff is null then 1 else 0 end) wqr from p_pq"
                    " where yx_h1=101 and yxzy_nf1=2026 and yxzy_h1=125");
    onDialog("统计收到情况", [&](QWidget& dialog) {
        Grid& majors = find<Grid>(dialog, "DBAdvStringGrid2");
        const int row = rowOf(majors, "专业名称", "法学");
        EXPECT_EQ(cellText(majors, row, "确认"), law[0].text("qr"));
        EXPECT_EQ(cellText(majors, row, "未确认"), law[0].text("wqr"));
        // The column clicked decides what is listed. The name column goes first, while Panel2 is
        // still empty; after another click an old heading could not be told from a new one.
        doubleClickCell(majors, row, "专业名称");
        EXPECT_EQ(textOf(dialog, "Panel2"), "") << "a name lists nothing";
        doubleClickCell(majors, row, "未确认");
        EXPECT_EQ(textOf(dialog, "Panel2"), "法学 未确认收到学生");
        // The number of people must equal the figure in the cell that was clicked.
        EXPECT_EQ(textOf(dialog, "Panel3"), "人数：" + law[0].text("wqr"));
        doubleClickCell(majors, row, "确认");
        EXPECT_EQ(textOf(dialog, "Panel2"), "法学 确认收到学生");
        EXPECT_EQ(textOf(dialog, "Panel3"), "人数：" + law[0].text("qr"));
        shot(dialog, "certificate-receipt-counts");
    });
    click(form, "tj_btn");
}

TEST_F(CertificateCounts, TheReceiptSearchListsUnconfirmedCertificatesByTheirLastFiveDigitsAndPrintsThem)
{
    // Sorted by the last five characters of the number, not by the whole, and compared in this
    // order with the grid's column.
    Texts expected;
    for (const Row& row :
         db().select("select bdz_h from p_pq where yx_h1=101 and yxzy_nf1=2026 and yxzy_h1=125"
                     " and sfdy_bdz>0 and bdzff is null order by substr(bdz_h,-5)"))
        expected.append(row.text("bdz_h"));
    // Without a certificate to find, two empty lists would match and the test would prove nothing.
    ASSERT_FALSE(expected.isEmpty());
    logIn();
    QWidget& form = openForm("确认收到报到证");
    click(form, "RadioButton2");
    searchFor("专业", "=", "法学");
    click(form, "Button3");
    EXPECT_EQ(columnTexts(find<Grid>(form, "xs_grid"), "报到证号"), expected);
    EXPECT_EQ(textOf(form, "rs_lab"), concat("人数：", expected.size()));

    onDialog("打印预览", [&](QWidget& preview) {
        shot(preview, "certificate-received-list");
        // The target must be set before the click, since printing asks for it at once.
        willChoose(path("list.pdf"));
        click(preview, "print");
    });
    click(form, "Button2");
    const Pdf pdf(path("list.pdf"));
    // A4 upright, in millimetres.
    EXPECT_EQ(pdf.paper(), QSize(210, 297));
    EXPECT_EQ(pdf.lines().first(), "院校确认收到派遣证学生清单");
    // The total belongs on the last page, wherever the length of the list puts it; pages are
    // counted from 1.
    EXPECT_TRUE(pdf.lines(pdf.pageCount()).contains(concat("总人数：", expected.size())));
}

} // namespace
} // namespace kovra::test
