#include "platform/data/files.h"
#include "platform/data/ini_file.h"
#include "platform/widgets/entry_boxes.h"
#include "tests/support/client_test.h"
#include "tests/support/pdf.h"

namespace kovra::test {
namespace {

class AgreementIssue : public ClientTest
{
public:
    QWidget& searched(const QString& major)
    {
        logIn();
        QWidget& form = openForm("就业协议书发放");
        fill(form, "专业", major);
        click(form, "TeButton1");
        return form;
    }

    static Grid& grid(QWidget& form) { return find<Grid>(form, "DBAdvStringGrid1"); }

    Texts unboundOf(const QString& major)
    {
        Texts names;
        for (const Row& row :
             db().select("select p.xm from p_pq p join y_yxzy z on z.yx_h=p.yx_h1 and z.yxzy_h=p.yxzy_h1"
                         " and z.yxzy_nf=p.yxzy_nf1 where p.yx_h1=101 and p.yxzy_nf1=2026 and"
                         " z.yxzy_mc like ? and p.jyxys_tm is null",
                         {"%" + major + "%"}))
            names.append(row.text("xm"));
        return names;
    }
};

TEST_F(AgreementIssue, ABatchBindsARunToTheTickedStudentsAndPrintsTheirAgreementsOnLetter)
{
    QWidget& form = searched("法学");
    Texts expected = unboundOf("法学");
    expected.sort();
    Texts listed = columnTexts(grid(form), "姓名");
    listed.sort();
    EXPECT_EQ(listed, expected) << "unbound students at first";
    EXPECT_EQ(textOf(form, "TeLabel1"), concat("当前记录：", expected.size()));
    shot(form, "agreement-issue");

    for (int row = 1; row <= 3; ++row)
        clickCell(grid(form), row, "选择");
    const Texts ticked{cellText(grid(form), 1, "姓名"), cellText(grid(form), 2, "姓名"),
                       cellText(grid(form), 3, "姓名")};
    requests();
    onDialog("批量绑定学生就业协议书条形码", [&](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "Label1"), "当前学生数量：3");
        fill(dialog, "起始条形码", "100");
        find(dialog, "AdvEdit2").setFocus();
        settle();
        EXPECT_EQ(textOf(dialog, "Label4"), "截止条形码为00000102，请核对！");
        fill(dialog, "截止条形码", "103");
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{error("条形码数量和学生人数不一致！")});
        fill(dialog, "截止条形码", "102");
        click(dialog, "CheckBox1");
        shot(dialog, "agreement-batch");
        click(dialog, "TeButton1");
    });
    onDialog("打印预览", [&](QWidget& preview) {
        shot(preview, "agreement-print");
        willChoose(path("agreements.pdf"));
        click(preview, "print");
    });
    click(form, "TeButton3");

    QList<Texts> posts;
    const Texts barcodes{"00000100", "00000101", "00000102"};
    for (int i = 0; i < 3; ++i)
        posts.append({"pqzh/jyxys/bind", "jyxys_tm=" + barcodes[i],
                      concat("xsda_h=",
                             db().value("select xsda_h from p_pq where xm=? and yx_h1=101 and yxzy_nf1=2026",
                                        {ticked[i]})
                                 .toString())});
    EXPECT_EQ(sent(), posts);
    EXPECT_EQ(
        find<LogPanel>(form, "Panel3").lines(),
        (Texts{ticked[0] + "绑定成功！", ticked[1] + "绑定成功！", ticked[2] + "绑定成功！", "提交完毕！"}));
    EXPECT_EQ(columnTexts(grid(form), "就业协议书条形码").mid(0, 3),
              (Texts{"00000100", "00000101", "00000102"}));
    EXPECT_EQ(IniFile(programFolder() + "INI/dataimp10.ini").text("yx_print", "pt2"), "1");
    shot(form, "agreement-issue-log");

    const Pdf pdf(path("agreements.pdf"));
    ASSERT_EQ(pdf.pageCount(), 3);
    EXPECT_EQ(pdf.paper(1), QSize(216, 279));
    // The ticks stand a number of blanks of 10-point Arial behind their row's left edge.
    const double blank = 0.98;
    const QHash<int, int> politicalBlanks{{1, 1}, {2, 1}, {3, 15}, {13, 21}};
    const int levelBlanks = 32; // 法学 is a double degree, 1125.
    for (int page = 1; page <= 3; ++page) {
        const QString name = ticked[page - 1];
        EXPECT_NEAR(pdf.placeOf(name, page).left(), 47, 0.5);
        EXPECT_NEAR(pdf.placeOf(name, page).center().y(), 100.5, 0.5);
        const int political =
            db().value("select zzmm_h from p_pq where xm=? and yx_h1=101 and yxzy_nf1=2026", {name}).toInt();
        const QList<QRectF> ticks = pdf.placesOf("√", page);
        ASSERT_EQ(ticks.size(), 2);
        EXPECT_NEAR(ticks[0].left(), 102 + politicalBlanks.value(political, 26) * blank, 0.5) << political;
        EXPECT_NEAR(ticks[0].center().y(), 100.5, 0.5);
        EXPECT_NEAR(ticks[1].left(), 145 + levelBlanks * blank, 0.5);
        EXPECT_NEAR(ticks[1].center().y(), 107.5, 0.5);
        EXPECT_NEAR(pdf.placeOf("法学", page).left(), 47, 0.5);
        EXPECT_NEAR(pdf.placeOf("法学", page).center().y(), 114.5, 0.5);
    }
}

} // namespace
} // namespace kovra::test
