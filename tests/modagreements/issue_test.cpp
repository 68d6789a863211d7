/*
 * Works the form 就业协议书发放 through its own widgets and holds the outcome against the database, the
 * posts sent, the messages told, the ini files and the printed PDF. searched() logs in, opens the
 * form and lists one major; a test then ticks rows or scans barcodes. Handlers for a dialog are
 * queued before the click that opens it, because the dialog is worked while that click is still
 * under way. told() and sent() hand over what has gathered since their last call, so the order of
 * the checks matters.
 */
#include "platform/data/files.h"
#include "platform/data/ini_file.h"
#include "platform/report/design_canvas.h"
#include "platform/widgets/entry_boxes.h"
#include "tests/support/client_test.h"
#include "tests/support/pdf.h"
#include "tests/support/wizards.h"

#include <QDir>
#include <QTest>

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

    // Matches the major by substring and takes a null barcode as unbound. The query names no
    // order, so a caller has to sort both sides before comparing.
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

    // Rows count from 1. The ticked names are read before the binding and later serve as keys for
    // the database and the PDF.
    for (int row = 1; row <= 3; ++row)
        clickCell(grid(form), row, "选择");
    const Texts ticked{cellText(grid(form), 1, "姓名"), cellText(grid(form), 2, "姓名"),
                       cellText(grid(form), 3, "姓名")};
    requests();
    onDialog("批量绑定学生就业协议书条形码", [&](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "Label1"), "当前学生数量：3");
        fill(dialog, "起始条形码", "100");
        // The hint is read once the focus has left the first box: 100 for three students ends at
        // 100 + 3 - 1 = 102, shown with eight digits.
        find(dialog, "AdvEdit2").setFocus();
        settle();
        EXPECT_EQ(textOf(dialog, "Label4"), "截止条形码为00000102，请核对！");
        // 100 to 103 makes four barcodes for three students. The refusal leaves the dialog open,
        // so the same handler can correct the end to 102.
        fill(dialog, "截止条形码", "103");
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{error("条形码数量和学生人数不一致！")});
        fill(dialog, "截止条形码", "102");
        // With this box clicked the preview follows the batch and pt2 is stored as 1. The designer
        // test leaves the box alone, queues no preview and finds pt2 as 0.
        click(dialog, "CheckBox1");
        shot(dialog, "agreement-batch");
        click(dialog, "TeButton1");
    });
    // Queued second, since the preview comes after the batch dialog. The default printer has to be
    // set before the click on print, which is refused without one.
    onDialog("打印预览", [&](QWidget& preview) {
        shot(preview, "agreement-print");
        defaultPrinter = path("agreements.pdf");
        click(preview, "print");
    });
    click(form, "TeButton3");

    // One post for each student, in row order, with the barcode padded to eight digits although
    // 100 was typed.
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
    // No new search is made here: the batch itself has to bring the barcodes into the listed rows.
    EXPECT_EQ(columnTexts(grid(form), "就业协议书条形码").mid(0, 3),
              (Texts{"00000100", "00000101", "00000102"}));
    EXPECT_EQ(IniFile(programFolder() + "INI/dataimp10.ini").text("yx_print", "pt2"), "1");
    shot(form, "agreement-issue-log");

    const Pdf pdf(path("agreements.pdf"));
    // Asserted rather than expected, because the loop below reads pages 1 to 3.
    ASSERT_EQ(pdf.pageCount(), 3);
    EXPECT_EQ(pdf.paper(1), QSize(216, 279));
    // The ticks stand a number of blanks of 10-point Arial behind their row's left edge.
    const double blank = 0.98;
    // Maps a student's zzmm_h to the blanks before the first tick; a code not listed takes 26.
    // Code 3 puts the tick at 102 + 15 * 0.98 = 116.7, an unlisted one at 102 + 26 * 0.98 = 127.5.
    const QHash<int, int> politicalBlanks{{1, 1}, {2, 1}, {3, 15}, {13, 21}};
    const int levelBlanks = 32; // 法学 is a double degree, 1125.
    for (int page = 1; page <= 3; ++page) {
        const QString name = ticked[page - 1];
        EXPECT_NEAR(pdf.placeOf(name, page).left(), 47, 0.5);
        EXPECT_NEAR(pdf.placeOf(name, page).center().y(), 100.5, 0.5);
        const int political =
            db().value("select zzmm_h from p_pq where xm=? and yx_h1=101 and yxzy_nf1=2026", {name}).toInt();
        const QList<QRectF> ticks = pdf.placesOf("√", page);
        // Both ticks are indexed below, so a page without exactly two ends the test here. The
        // first stands on the line of the name, the second one line lower.
        ASSERT_EQ(ticks.size(), 2);
        EXPECT_NEAR(ticks[0].left(), 102 + politicalBlanks.value(political, 26) * blank, 0.5) << political;
        EXPECT_NEAR(ticks[0].center().y(), 100.5, 0.5);
        // 145 + 32 * 0.98 = 176.4, the same on each page because all three students share the
        // major.
        EXPECT_NEAR(ticks[1].left(), 145 + levelBlanks * blank, 0.5);
        EXPECT_NEAR(ticks[1].center().y(), 107.5, 0.5);
        EXPECT_NEAR(pdf.placeOf("法学", page).left(), 47, 0.5);
        EXPECT_NEAR(pdf.placeOf("法学", page).center().y(), 114.5, 0.5);
    }
}

TEST_F(AgreementIssue, ABatchNeedsTickedStudentsWithoutBarcodesAndPrintingNeedsBoundOnes)
{
    QWidget& form = searched("法学");
    click(form, "TeButton3");
    EXPECT_EQ(told(), Texts{error("请选择要批量绑定的学生！")});
    click(form, "TeButton4");
    EXPECT_EQ(told(), Texts{error("请选择要打印的学生！")}) << "no ticked row holds a barcode";
    // Lists the bound students instead, so that the two rows ticked next already hold barcodes.
    pick(form, "ComboBox1", "已绑定学生");
    click(form, "TeButton1");
    clickCell(grid(form), 1, "选择");
    clickCell(grid(form), 2, "选择");
    requests();
    // No batch dialog is queued: the refusal has to come before it opens, and nothing may be sent.
    click(form, "TeButton3");
    EXPECT_EQ(told(), Texts{error("选中的学生中有2个已经绑定，请取消后继续！")});
    EXPECT_EQ(sent(), QList<Texts>{});

    // This test sets no default printer. The message is read inside the handler, while the preview
    // is still open.
    onDialog("打印预览", [&](QWidget& preview) {
        click(preview, "print");
        EXPECT_EQ(told(), Texts{error("没有默认打印机，请先设置默认打印机！")}) << "the system has none";
    });
    click(form, "TeButton4");
}

TEST_F(AgreementIssue, TheListExportsWithItsDescriptionsAndAnEmptyOneDoesNothing)
{
    logIn();
    QWidget& form = openForm("就业协议书发放");
    click(form, "TeButton2");
    EXPECT_EQ(told(), Texts{}) << "nothing searched yet";
    // A search without a hit gives a list that was searched but is empty, a different case from
    // the unsearched one above; both stay silent.
    fill(form, "姓名", "不存在的名字");
    click(form, "TeButton1");
    click(form, "TeButton2");
    EXPECT_EQ(told(), Texts{});

    // The name typed above still stands in its box and is blanked, so that the search goes by the
    // major.
    fill(form, "姓名", "");
    fill(form, "专业", "法学");
    click(form, "TeButton1");
    Texts descriptions;
    // The callback reads the field descriptions while the wizard is up; they are compared after
    // the export has ended.
    willExport(*this, path("list.xlsx"),
               [&](Grid& fields) { descriptions = columnTexts(fields, "字段含义"); });
    click(form, "TeButton2");
    EXPECT_EQ(told(), Texts{info("导出完毕！")});
    EXPECT_EQ(descriptions.mid(0, 5), (Texts{"姓名", "专业", "学号", "就业协议书条形码", "学生档案号"}));
    EXPECT_EQ(descriptions.size(), 21);
    EXPECT_EQ(readExported(path("list.xlsx")).size(), grid(form).table().recordCount());
}

TEST_F(AgreementIssue, AScanBindsTheCurrentStudentAndARefusalBeepsAndKeepsTheRow)
{
    QWidget& form = searched("法学");
    const QString first = cellText(grid(form), 1, "姓名");
    // Any barcode of eight characters already in the database will do, as it only has to be
    // refused as issued.
    const QString used = db().value("select jyxys_tm from p_pq where length(jyxys_tm)=8").toString();
    requests();
    const auto scan = [&](const QString& text) {
        type(form, "AdvEdit4", text);
        press(find(form, "AdvEdit4"), Qt::Key_Return);
    };
    scan(used);
    EXPECT_EQ(told(), Texts{error("绑定失败：此就业协议书已经发放过！")});
    // Refused before anything is sent: the posts checked below hold the used barcode and 777, but
    // not this one.
    scan("12a");
    EXPECT_EQ(told(), Texts{error("条形码错误！", "“12a”不是整数。")});
    EXPECT_EQ(beeps(), 2);
    // The blanks around the number are dropped. Both posts carry the first student's key, which
    // shows that the two refusals did not move the row.
    scan(" 777 ");
    EXPECT_EQ(told(), Texts{});
    const QString key =
        db().value("select xsda_h from p_pq where xm=? and yx_h1=101 and yxzy_nf1=2026", {first}).toString();
    EXPECT_EQ(sent(), (QList<Texts>{{"pqzh/jyxys/bind", "jyxys_tm=" + used, "xsda_h=" + key},
                                    {"pqzh/jyxys/bind", "jyxys_tm=777", "xsda_h=" + key}}))
        << "as typed, not padded";
    EXPECT_EQ(cellText(grid(form), 1, "就业协议书条形码"), "777");
    EXPECT_EQ(cellText(grid(form), 1, "绑定时间"), "2026-05-18 09:30:00");
    EXPECT_EQ(grid(form).table().recNo(), 2) << "on to the next student";
    // The scanned text stays selected, so the next scan types over it.
    EXPECT_EQ(find<ScannerEdit>(form, "AdvEdit4").selectedText(), " 777 ");
    // Back to the student just bound: this scan is refused without a post.
    grid(form).table().setRecNo(1);
    scan("778");
    EXPECT_EQ(told(), Texts{error("该学生已经绑定！")});
    EXPECT_EQ(sent(), QList<Texts>{});
}

TEST_F(AgreementIssue, TheDesignerSavesAUserTemplateThatTheNextPrintUsesAndTheOtherSettingsStay)
{
    // Both ini files exist before the form opens, with entries of other owners that have to
    // survive the saving.
    QDir().mkpath(path("INI"));
    writeFile(path("INI/pqzForm.ini"), "[other]\r\nkept=1\r\n");
    writeFile(path("INI/dataimp10.ini"), "[Tkovra_x_kbmMemTable1]\r\nfield0=xm\r\n[yx_print]\r\npt1=3\r\n");
    QWidget& form = searched("法学");
    clickCell(grid(form), 1, "选择");
    onDialog("批量绑定学生就业协议书条形码", [&](QWidget& dialog) {
        // 300 to 300 is one barcode for the one ticked student, who can then be printed.
        fill(dialog, "起始条形码", "300");
        fill(dialog, "截止条形码", "300");
        click(dialog, "TeButton1");
    });
    click(form, "TeButton3");
    const QString name = cellText(grid(form), 1, "姓名");

    const QString mine = path("my-agreement.fr3");
    onDialog("报表设计", [&](QWidget& designer) {
        auto& canvas = find<report::DesignCanvas>(designer, "canvas");
        // Hits the name field, which the built-in design prints at 47 across and about 100.5 down;
        // its left edge then moves to 60.
        QTest::mouseClick(&canvas, Qt::LeftButton, {}, canvas.toPixel({50, 100}));
        type(designer, "x", "60");
        shot(designer, "agreement-designer");
        // The file is chosen before the click on save, which asks for it.
        willChoose(mine);
        click(designer, "save");
        click(designer, "close");
    });
    click(form, "TeButton6");
    EXPECT_EQ(told(), Texts{info("修改打印设计后请注意保存修改结果！")});
    EXPECT_EQ(IniFile(path("INI/pqzForm.ini")).text("yx_print", "report"), mine);
    EXPECT_EQ(IniFile(path("INI/pqzForm.ini")).text("other", "kept"), "1");
    EXPECT_EQ(IniFile(path("INI/dataimp10.ini")).text("Tkovra_x_kbmMemTable1", "field0"), "xm");
    EXPECT_EQ(IniFile(path("INI/dataimp10.ini")).text("yx_print", "pt1"), "3");
    EXPECT_EQ(IniFile(path("INI/dataimp10.ini")).text("yx_print", "pt2"), "0");
    closeForm(form);

    QWidget& again = searched("法学");
    pick(again, "ComboBox1", "已绑定学生");
    click(again, "TeButton1");
    // The row is looked up by name, since the list of bound students need not keep the earlier row
    // number.
    clickCell(grid(again), rowOf(grid(again), "姓名", name), "选择");
    onDialog("打印预览", [&](QWidget& preview) {
        defaultPrinter = path("mine.pdf");
        click(preview, "print");
    });
    click(again, "TeButton4");
    EXPECT_NEAR(Pdf(path("mine.pdf")).placeOf(name).left(), 60, 0.5) << "the saved design";

    // Points the setting at a file that does not exist. The print then has to fall back without a
    // message, with the name at 47 again.
    writeFile(path("INI/pqzForm.ini"), "[yx_print]\r\nreport=" + path("gone.fr3").toUtf8() + "\r\n");
    closeForm(again);
    QWidget& builtIn = searched("法学");
    pick(builtIn, "ComboBox1", "已绑定学生");
    click(builtIn, "TeButton1");
    clickCell(grid(builtIn), rowOf(grid(builtIn), "姓名", name), "选择");
    onDialog("打印预览", [&](QWidget& preview) {
        defaultPrinter = path("built-in.pdf");
        click(preview, "print");
    });
    click(builtIn, "TeButton4");
    EXPECT_EQ(told(), Texts{});
    EXPECT_NEAR(Pdf(path("built-in.pdf")).placeOf(name).left(), 47, 0.5)
        << "a missing file leaves the built-in one";
}

} // namespace
} // namespace kovra::test
