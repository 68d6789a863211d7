/*
 * Works the form 就业协议书管理: rebinding one student, rebinding a run of barcodes, the history and the
 * counts. Each test opens the form through managing(), and all but one search before going on,
 * because a batch finds its barcodes in the searched list. Expected values come from p_pq for the
 * barcode held now and from p_jyxys_gj for the bindings made, where more than one row means
 * rebound. Dialog handlers are queued before the click that opens the dialog.
 */
#include "platform/widgets/entry_boxes.h"
#include "platform/widgets/grid_totals.h"
#include "tests/support/client_test.h"

#include <QComboBox>

namespace kovra::test {
namespace {

class AgreementManagement : public ClientTest
{
public:
    QWidget& managing()
    {
        logIn();
        return openForm("就业协议书管理");
    }

    static Grid& grid(QWidget& form) { return find<Grid>(form, "DBAdvStringGrid1"); }

    // Fills one box and leaves the others as they are, so a caller that changes the criterion has
    // to blank the earlier box first.
    static void search(QWidget& form, const QString& caption, const QString& text)
    {
        fill(form, caption, text);
        click(form, "TeButton1");
    }

    /// A student bound once, some days ago.
    Row boundOnce()
    {
        // One row in p_jyxys_gj means bound and never rebound. The order makes the choice the same
        // on each run; the index needs at least one match.
        return db().select(
            "select p.xsda_h,p.xm,p.jyxys_tm from p_pq p where p.yx_h1=101 and p.yxzy_nf1=2026 and"
            " length(p.jyxys_tm)=8 and (select count(*) from p_jyxys_gj g where g.xsda_h=p.xsda_h)=1"
            " and p.xsda_h%20>0 order by p.xsda_h")[0];
    }

    // Asks the database rather than the grid, so it shows what was stored and not what the form
    // displays.
    QString barcodeOf(const QString& student)
    {
        return db().value("select jyxys_tm from p_pq where xsda_h=?", {student}).toString();
    }
};

TEST_F(AgreementManagement, ARebindWithAReasonShowsInTheHistoryAndTheCounts)
{
    const Row student = boundOnce();
    const QString key = student.text("xsda_h");
    QWidget& form = managing();
    // The student number narrows the list to one row, which makes that student the one the rebind
    // dialog works on.
    search(form, "学号", db().value("select xh from p_pq where xsda_h=?", {key}).toString());
    ASSERT_EQ(columnTexts(grid(form), "姓名"), Texts{student.text("xm")});
    shot(form, "agreement-management");

    requests();
    onDialog("重新绑定学生就业协议书条形码", [&](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "Label4"), student.text("xm"));
        // Clicked with the barcode still empty: the refusal keeps the dialog open, and the single
        // post checked below shows that nothing was sent for it.
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{error("请输入重新绑定的条形码！")});
        fill(dialog, "条形码", "00000500");
        fill(dialog, "重绑原因", "协议书遗失");
        shot(dialog, "agreement-rebind");
        click(dialog, "TeButton1");
    });
    click(form, "TeButton2");
    EXPECT_EQ(told(), Texts{info("重绑成功！")});
    EXPECT_EQ(sent(),
              (QList<Texts>{{"pqzh/jyxys/rebind", "jyxys_tm=00000500", "xsda_h=" + key, "cbyy=协议书遗失"}}));
    EXPECT_EQ(cellText(grid(form), 1, "就业协议书条形码"), "00000500");

    onDialog("绑定轨迹", [&](QWidget& dialog) {
        const Grid& history = find<Grid>(dialog, "DBAdvStringGrid1");
        // The newest binding comes first. The original one has no reason, hence the empty second
        // text.
        EXPECT_EQ(columnTexts(history, "就业协议书条形码"), (Texts{"00000500", student.text("jyxys_tm")}));
        EXPECT_EQ(columnTexts(history, "原因"), (Texts{"协议书遗失", ""}));
        shot(dialog, "agreement-history");
    });
    click(form, "TeButton3");

    const QString major =
        db().value("select z.yxzy_mc from p_pq p join y_yxzy z on z.yx_h=p.yx_h1 and z.yxzy_h=p.yxzy_h1 and"
                   " z.yxzy_nf=p.yxzy_nf1 where p.xsda_h=?",
                   {key})
            .toString();
    // Counted after the rebind, so this student, now with two rows in p_jyxys_gj, is already in
    // the expected number.
    const int rebound =
        db().value("select count(*) from p_pq p join y_yxzy z on z.yx_h=p.yx_h1 and z.yxzy_h=p.yxzy_h1 and"
                   " z.yxzy_nf=p.yxzy_nf1 where p.yx_h1=101 and p.yxzy_nf1=2026 and z.yxzy_mc=? and"
                   " (select count(*) from p_jyxys_gj g where g.xsda_h=p.xsda_h)>1",
                   {major})
            .toInt();
    onDialog("就业协议书条形码绑定统计", [&](QWidget& dialog) {
        click(dialog, "TeButton1");
        const Grid& counts = find<Grid>(dialog, "DBAdvStringGrid1");
        const int row = rowOf(counts, "专业", major);
        EXPECT_EQ(cellText(counts, row, "重新绑定").toInt(), rebound) << "the student counts as rebound";
    });
    click(form, "TeButton4");
}

TEST_F(AgreementManagement, ABarcodeReboundWithLettersLeavesTheSearchesWorking)
{
    const Row student = boundOnce();
    const QString key = student.text("xsda_h");
    const QString number = db().value("select xh from p_pq where xsda_h=?", {key}).toString();
    QWidget& form = managing();
    search(form, "学号", number);
    ASSERT_EQ(columnTexts(grid(form), "姓名"), Texts{student.text("xm")});
    onDialog("重新绑定学生就业协议书条形码", [](QWidget& dialog) {
        // Letters are accepted here and stored as typed, without padding.
        fill(dialog, "条形码", "B-0500");
        click(dialog, "TeButton1");
    });
    click(form, "TeButton2");
    EXPECT_EQ(told(), Texts{info("重绑成功！")});
    ASSERT_EQ(barcodeOf(key), "B-0500");

    // Every search sorts by the barcode's number, which this barcode has none of.
    search(form, "学号", number);
    EXPECT_EQ(told(), Texts{});
    EXPECT_EQ(columnTexts(grid(form), "就业协议书条形码"), Texts{"B-0500"});
    // Without this the number would still stand in its box during the search by barcode.
    fill(form, "学号", "");
    // A search from 0 lists barcodes by their number, so the one with letters is left out without
    // an error.
    search(form, "起始条形码", "0");
    EXPECT_EQ(told(), Texts{});
    const Texts barcodes = columnTexts(grid(form), "就业协议书条形码");
    // An empty list would pass the next check too, so it is ruled out first.
    EXPECT_FALSE(barcodes.isEmpty());
    EXPECT_FALSE(barcodes.contains("B-0500"));
}

TEST_F(AgreementManagement, OverlappingRunsMoveEachStudentOnceAndMissingBarcodesAreLogged)
{
    // Three students hold 00000100, 00000101 and 00000103; 00000102 is nobody's.
    const RowSet students = db().select("select xsda_h,xh from p_pq where yx_h1=101 and yxzy_nf1=2026 and"
                                        " yxzy_h1=125 order by xsda_h limit 3");
    const Texts held{"00000100", "00000101", "00000103"};
    // Written straight to the database before the form searches, so the list holds this
    // arrangement when the batch starts.
    for (int i = 0; i < 3; ++i)
        db().exec("update p_pq set jyxys_tm=? where xsda_h=?", {held[i], students[i].value("xsda_h")});
    QWidget& form = managing();
    // The batch looks its barcodes up in this list. The three prepared ones have to come first, in
    // ascending order.
    search(form, "起始条形码", "100");
    EXPECT_EQ(columnTexts(grid(form), "就业协议书条形码").mid(0, 3), held);

    requests();
    onDialog("批量重绑", [&](QWidget& dialog) {
        type(dialog, "AdvEdit1", "100");
        type(dialog, "AdvEdit2", "103");
        type(dialog, "AdvEdit3", "101");
        // 100 to 103 is four barcodes but 101 to 103 only three, so the first click is refused.
        // With 104 the pairs are 100 to 101, 101 to 102, 102 to 103 and 103 to 104.
        type(dialog, "AdvEdit4", "103");
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{error("原条形码数量与重绑条形码数量不一致！")});
        type(dialog, "AdvEdit4", "104");
        click(dialog, "TeButton1");
    });
    click(form, "TeButton5");

    const QString first = students[0].text("xsda_h");
    const QString second = students[1].text("xsda_h");
    const QString third = students[2].text("xsda_h");
    // By the third pair the second student already holds 00000102, yet it is logged as not found,
    // because holders are taken from the start of the batch. 00000103 is therefore given to
    // nobody.
    EXPECT_EQ(find<LogPanel>(form, "Panel3").lines(),
              (Texts{"jyxys_tm=00000101", "xsda_h=" + first, "00000100：重绑成功！", "jyxys_tm=00000102",
                     "xsda_h=" + second, "00000101：重绑成功！", "00000102：找不到此条形码！",
                     "jyxys_tm=00000104", "xsda_h=" + third, "00000103：重绑成功！"}));
    // Four pairs but three posts: a barcode without a holder sends nothing.
    EXPECT_EQ(sent().size(), 3);
    // Looking holders up anew for each pair would find the first student under 00000101 and move
    // that student again.
    EXPECT_EQ((Texts{barcodeOf(first), barcodeOf(second), barcodeOf(third)}),
              (Texts{"00000101", "00000102", "00000104"}))
        << "each student moved once, by the barcode held when the batch began";
    shot(form, "agreement-batch-rebind");
}

TEST_F(AgreementManagement, ABatchBeforeAnySearchFindsNoBarcode)
{
    // No search follows, so the list is empty and each of the two barcodes is logged as not found,
    // whatever the database holds.
    QWidget& form = managing();
    onDialog("批量重绑", [&](QWidget& dialog) {
        type(dialog, "AdvEdit1", "100");
        type(dialog, "AdvEdit2", "101");
        type(dialog, "AdvEdit3", "200");
        type(dialog, "AdvEdit4", "201");
        click(dialog, "TeButton1");
    });
    click(form, "TeButton5");
    EXPECT_EQ(find<LogPanel>(form, "Panel3").lines(),
              (Texts{"00000100：找不到此条形码！", "00000101：找不到此条形码！"}));
}

TEST_F(AgreementManagement, TheCountsOfEveryGroupingMatchTheSeedAndTheirSums)
{
    // Counted here row by row, in place of the server's grouping. The seed's majors have names of their own,
    // so a major is one row; its classes, named by major, hold one major's students.
    struct Counts
    {
        int all = 0, unbound = 0, bound = 0, rebound = 0;
    };
    // The left join keeps students without a class, who form a group with an empty name. n is the
    // number of bindings made for the student.
    const RowSet students =
        db().select("select z.xq_x,z.x,z.yxzy_mc,b.yxbj_mc,p.jyxys_tm,"
                    "(select count(*) from p_jyxys_gj g where g.xsda_h=p.xsda_h) n from p_pq p"
                    " join y_yxzy z on z.yx_h=p.yx_h1 and z.yxzy_h=p.yxzy_h1 and z.yxzy_nf=p.yxzy_nf1"
                    " left join y_yxbj b on b.yxbj_h=p.yxbj_h where p.yx_h1=101 and p.yxzy_nf1=2026");
    QWidget& form = managing();
    // The expected counts take in all students of 101 and 2026, whatever this search lists.
    search(form, "起始条形码", "0");
    onDialog("就业协议书条形码绑定统计", [&](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "ComboBox1"), "专业");
        for (const QString grouping : {"校区", "系", "专业", "班级"}) {
            // Translates the caption of the grouping into the column of the query above that holds
            // the group's name.
            const QString field = QHash<QString, QString>{
                {"校区", "xq_x"}, {"系", "x"}, {"专业", "yxzy_mc"}, {"班级", "yxbj_mc"}}[grouping];
            QMap<QString, Counts> expected;
            Counts total;
            for (const Row& student : students) {
                const QString group = student.text(field);
                // Adds each student to the group and to the total in one pass; the index creates a
                // group on its first student.
                for (Counts* counts : {&expected[group], &total}) {
                    ++counts->all;
                    // The conditional picks the counter that is then raised, so unbound and bound
                    // together make all. A rebound student also counts as bound.
                    ++(student.text("jyxys_tm").isEmpty() ? counts->unbound : counts->bound);
                    counts->rebound += student.integer("n") > 1;
                }
            }
            pick(dialog, "ComboBox1", grouping);
            click(dialog, "TeButton1");
            const Grid& counts = find<Grid>(dialog, "DBAdvStringGrid1");
            EXPECT_EQ(counts.table().recordCount(), expected.size()) << grouping.toStdString();
            // Counts the rows whose group was expected. As the number of rows already has to
            // match, a row with an unknown group leaves this short.
            int checked = 0;
            for (int row = 1; row <= counts.table().recordCount(); ++row) {
                const Row shown = counts.table().record(row);
                const QString group = shown.text(grouping);
                // Tested before the index below, which would add an empty group for an unknown
                // name and so change the size compared at the end.
                if (!expected.contains(group))
                    continue;
                const Counts& c = expected[group];
                EXPECT_EQ((Texts{cellText(counts, row, "总人数"), cellText(counts, row, "未绑定"),
                                 cellText(counts, row, "已绑定"), cellText(counts, row, "重新绑定")}),
                          (Texts{concat(c.all), concat(c.unbound), concat(c.bound), concat(c.rebound)}))
                    << grouping.toStdString() << " " << group.toStdString();
                ++checked;
            }
            EXPECT_EQ(checked, expected.size()) << grouping.toStdString();
            // The sums are held against the total counted from the students, not against the rows
            // shown, so an error in a row cannot hide in its sum.
            EXPECT_EQ(find<GridTotals>(dialog, "totals").texts(),
                      (Texts{"合计", concat(total.all), concat(total.unbound), concat(total.bound),
                             concat(total.rebound)}))
                << grouping.toStdString();
            if (grouping == "专业")
                shot(dialog, "agreement-counts");
        }
    });
    click(form, "TeButton4");
}

} // namespace
} // namespace kovra::test
