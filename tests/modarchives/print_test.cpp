/*
 * Prints transfer forms, hand-over lists and envelopes from the archive print form and reads the
 * resulting PDFs back as text, positions and scanned barcodes. Search fills the grid, ticks choose
 * the records, and a print button opens a preview whose own button writes the file. A hand-over
 * list is posted to the server before the preview opens, so a refusal or an unreadable reply must
 * leave nothing printed. The start number and the layouts live in an INI file, which some tests
 * prepare before the form opens.
 */
#include "controls/kv_adv_tree_combo.h"
#include "platform/data/files.h"
#include "platform/data/ini_file.h"
#include "tests/support/client_test.h"
#include "tests/support/pdf.h"

#include <QProcess>

namespace kovra::test {
namespace {

using namespace standin::demo;

class ArchivePrints : public ClientTest
{
protected:
    QWidget& openPrints()
    {
        logIn();
        return openForm("档案传递单打印");
    }

    /// Prints through the preview's print button into a PDF file.
    Pdf printed(QWidget& form, const QString& button, const QString& file)
    {
        // Has to be registered before the click, since the preview opens and closes within it. The
        // printer is set to a file path, so printing writes that file, which is complete when the
        // click returns.
        onDialog("打印预览", [&](QWidget& preview) {
            shot(preview, "archives-" + QFileInfo(file).baseName());
            defaultPrinter = path(file);
            click(preview, "print");
        });
        click(form, button);
        return Pdf(path(file));
    }

    // Keys come in the order of the rows shown, so index 0 belongs to grid row 1.
    QStringList keysShown(QWidget& form)
    {
        QStringList keys;
        for (const Row& row : find<Grid>(form, "DBAdvStringGrid1").table().rows())
            keys.append(row.text("xsda_h"));
        return keys;
    }

    // A test that prepares this file has to save it before the form opens.
    QString settingsPath() const { return path("INI/dataimp10.ini"); }
};

/// What a scanner reads on the first page of a PDF, sorted.
Texts scannedCodes(const QString& pdf)
{
    // Renders the first page at 300 dpi. With -singlefile the picture is named after the PDF plus
    // ".png" and gets no page number, which is the name the scanner opens next.
    QProcess::execute("pdftoppm", {"-r", "300", "-f", "1", "-l", "1", "-singlefile", "-png", pdf, pdf});
    QProcess zbar;
    // Both tools have to be installed. If one is missing the result is an empty list, so the
    // comparison fails instead of being skipped.
    zbar.start("zbarimg", {"-q", pdf + ".png"});
    zbar.waitForFinished(60000);
    Texts codes = QString::fromUtf8(zbar.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // The order in which the scanner finds codes is not the order of the rows, so both sides are
    // sorted before comparing.
    codes.sort();
    return codes;
}

bool hasLine(const Pdf& pdf, int page, const QString& text)
{
    // The whole line has to match; a test that looks for part of a line joins the lines and
    // searches the text instead. Pages count from 1.
    return pdf.lines(page).contains(text);
}

TEST_F(ArchivePrints, TransferFormsAndAHandOverListAreNumberedRegisteredAndLeaveTheUnprinted)
{
    QWidget& form = openPrints();
    onDialog("打印内容设定", [](QWidget& dialog) {
        shot(dialog, "archives-print-settings");
        type(dialog, "AdvEdit1", "15");
        fill(dialog, "传递单学校简称", "江大");
        click(dialog, "Button1");
    });
    click(form, "Button1");
    // A start number left empty keeps the one in force.
    onDialog("打印内容设定", [](QWidget& dialog) {
        type(dialog, "AdvEdit1", "");
        click(dialog, "Button1");
    });
    click(form, "Button1");
    // Printing is off until a search has filled the grid.
    EXPECT_FALSE(isEnabled(form, "Button3"));
    click(form, "TeButton1");
    Grid& grid = find<Grid>(form, "DBAdvStringGrid1");
    const int all = grid.table().recordCount();
    ASSERT_GT(all, 3);
    EXPECT_EQ(textOf(form, "TeLabel2"), concat("当前记录数：", all));
    shot(form, "archives-print-form");

    click(form, "Button3");
    EXPECT_EQ(told(), Texts{info("请在要打印数据的选择字段打勾！")});
    // The keys are taken before printing, while the first three rows are the ones ticked below.
    const QStringList keys = keysShown(form).mid(0, 3);
    for (int row = 1; row <= 3; ++row)
        clickCell(grid, row, "选择");

    const Pdf transfer = printed(form, "Button3", "transfer.pdf");
    ASSERT_EQ(transfer.pageCount(), 3);
    // Numbers run on from the start number 15, one for each form: pages 1 to 3 carry 15, 16 and
    // 17. The full number stands twice on a page, and the return slip repeats it in its own
    // wording.
    for (int page = 1; page <= 3; ++page) {
        EXPECT_EQ(transfer.lines(page).filter(concat("岚江大学档字［2026］", 14 + page, "号")).size(), 2)
            << transfer.lines(page).join('\n').toStdString();
        EXPECT_TRUE(transfer.lines(page).join('\n').contains(concat("你院转来学档［2026］", 14 + page)));
    }

    const QString handedOver = "select count(*) from p_yxdadt where xsda_h in (?,?,?)";
    // Earlier records may exist for these students, so the check below compares with this count
    // plus 3 and not with 3.
    const int before = db().value(handedOver, {keys[0], keys[1], keys[2]}).toInt();
    requests();
    const Pdf list = printed(form, "Button4", "handover.pdf");
    // The count goes before the elements here, the reverse of the list that takes archives off a
    // delivery note.
    EXPECT_EQ(sent(), QList<Texts>({{"dagl/print", "xsda_hCnt=3", "xsda_h0=" + keys[0], "xsda_h1=" + keys[1],
                                     "xsda_h2=" + keys[2]}}));
    ASSERT_EQ(list.pageCount(), 1);
    EXPECT_TRUE(hasLine(list, 1, "机要文件交寄单"));
    EXPECT_TRUE(list.lines().join('\n').contains("本页合计 3 件"));
    EXPECT_TRUE(list.lines().join('\n').contains("本号单共计 1 页 3 件"));
    // Twenty boxed rows: the three students, then empty ones to the foot of the sheet.
    const double rowHeight = list.placeOf("2").top() - list.placeOf("1").top();
    EXPECT_NEAR(rowHeight, 9, 0.5);
    EXPECT_EQ(db().value(handedOver, {keys[0], keys[1], keys[2]}).toInt(), before + 3);

    click(form, "CheckBox1");
    // No student has this name, yet the list is not empty: with CheckBox1 ticked the search takes
    // everyone whose hand-over is not registered and ignores the name.
    type(form, "AdvEdit2", "不会有这个名字");
    click(form, "TeButton1");
    const QStringList unprinted = keysShown(form);
    EXPECT_FALSE(unprinted.isEmpty());
    for (const QString& key : keys)
        EXPECT_FALSE(unprinted.contains(key));
    // The same set is counted in the database: state 30 or higher and no record in p_yxdadt.
    EXPECT_EQ(
        unprinted.size(),
        db().value("select count(*) from p_pq p where yx_h1=? and yxzy_nf1=2026 and dazt_h>=30 and not exists"
                   " (select 1 from p_yxdadt t where t.xsda_h=p.xsda_h)",
                   {kInstitution})
            .toInt());

    // Closed first, so that what the form writes on closing is in the file when it is read.
    closeForm(form);
    // Three transfer forms move the start number from 15 to 18; the hand-over list took none.
    EXPECT_EQ(IniFile(settingsPath()).integer("yx_dady", "bh"), 18);
    EXPECT_EQ(IniFile(settingsPath()).text("yx_dady", "yxjc"), "江大");
}

TEST_F(ArchivePrints, AHandOverListOfTwentyFiveTakesTwoSheetsAndEnvelopesGoThreeASheet)
{
    QWidget& form = openPrints();
    click(form, "TeButton1");
    Grid& grid = find<Grid>(form, "DBAdvStringGrid1");
    for (int row = 1; row <= 25; ++row)
        clickCell(grid, row, "选择");
    const Pdf list = printed(form, "Button4", "handover25.pdf");
    // A sheet holds 20 rows, so 25 records make a full sheet and one with 5. Each sheet has its
    // own sum, and the total of 2 sheets and 25 items stands on the second.
    ASSERT_EQ(list.pageCount(), 2);
    EXPECT_TRUE(list.lines(1).join('\n').contains("本页合计 20 件"));
    EXPECT_TRUE(list.lines(2).join('\n').contains("本页合计 5 件"));
    EXPECT_TRUE(list.lines(2).join('\n').contains("本号单共计 2 页 25 件"));
    EXPECT_TRUE(list.lines(2).join('\n').contains("第 号第2页"));
    // The row numbers start again on the second sheet.
    const auto rowNumbers = [&](int page) {
        // Record lines are recognised by the institution's name between blanks, and their first
        // word is the row number. Headings and sums lack that name and drop out.
        Texts numbers;
        for (const QString& line : list.lines(page)) {
            if (line.contains(" 云泽大学 "))
                numbers.append(line.section(' ', 0, 0));
        }
        return numbers;
    };
    EXPECT_EQ(rowNumbers(1).size(), 20);
    EXPECT_EQ(rowNumbers(2), Texts({"1", "2", "3", "4", "5"}));

    // A second click takes a tick away, which leaves rows 1 to 3 for the envelopes.
    for (int row = 4; row <= 25; ++row)
        clickCell(grid, row, "选择");
    const Pdf envelopes = printed(form, "Button5", "envelopes.pdf");
    EXPECT_EQ(envelopes.pageCount(), 1);
    EXPECT_EQ(envelopes.lines().filter("档案材料").size(), 3);
    EXPECT_EQ(envelopes.lines().filter("负责人（收）").size(), 3);
    Texts certificates;
    for (int row = 1; row <= 3; ++row)
        certificates.append("CODE-39:" + cellText(grid, row, "报到证号"));
    certificates.sort();
    EXPECT_EQ(scannedCodes(path("envelopes.pdf")), certificates);
}

TEST_F(ArchivePrints, AMajorChosenInTheTreeNarrowsTheSearch)
{
    QWidget& form = openPrints();
    auto& majors = find<TKvAdvTreeCombo>(form, "KvAdvTreeCombo1");
    // With a single major the search would look narrowed even if the choice were ignored.
    ASSERT_GT(majors.GetTreeNodes()->childCount(), 1);
    const QString chosen = majors.GetTreeNodes()->child(0)->text(0);
    EXPECT_TRUE(chosen.contains("[][")) << chosen.toStdString(); // A major without a campus keeps its name.
    pick(form, "KvAdvTreeCombo1", chosen);
    click(form, "TeButton1");
    const QStringList shown = columnTexts(find<Grid>(form, "DBAdvStringGrid1"), "专业");
    ASSERT_FALSE(shown.isEmpty());
    // Every row has the same major as the first, and the next check ties that major to the chosen
    // node.
    EXPECT_EQ(shown.count(shown.first()), shown.size());
    EXPECT_TRUE(chosen.startsWith(shown.first() + "["));
}

TEST_F(ArchivePrints, AStoredStartNumberThatLeavesTheNumbersIsToldAndNothingGoesOrPrints)
{
    IniFile settings(settingsPath());
    // This is the largest 32-bit number, so two records would need 2147483647 and a number that no
    // longer fits.
    settings.set("yx_dady", "bh", "2147483647");
    settings.save();
    QWidget& form = openPrints();
    click(form, "TeButton1");
    Grid& grid = find<Grid>(form, "DBAdvStringGrid1");
    clickCell(grid, 1, "选择");
    clickCell(grid, 2, "选择");
    requests();
    for (const char* button : {"Button3", "Button4"}) {
        SCOPED_TRACE(button);
        click(form, button);
        EXPECT_EQ(told(), Texts{error("起始编号超出范围：2147483647")});
    }
    // The range is checked before anything is posted, so the hand-over list registers nobody, and
    // the stored number stays as it was.
    EXPECT_TRUE(requests().isEmpty());
    EXPECT_EQ(db().value("select count(*) from p_yxdadt where dysj>=?", {QDate(2026, 5, 18)}).toInt(), 0);
    closeForm(form);
    EXPECT_EQ(IniFile(settingsPath()).text("yx_dady", "bh"), "2147483647");
}

TEST_F(ArchivePrints, ARefusedHandOverListsTheServersMessagesAndPrintsNothing)
{
    QWidget& form = openPrints();
    click(form, "TeButton1");
    Grid& grid = find<Grid>(form, "DBAdvStringGrid1");
    clickCell(grid, 1, "选择");
    clickCell(grid, 2, "选择");
    const QStringList keys = keysShown(form).mid(0, 2);
    // Meanwhile both records went back before dispatch.
    db().exec("update p_pq set dazt_h=20 where xsda_h in (?,?)", {keys[0], keys[1]});
    // The grid still shows both students, because the change was made behind its back and no new
    // search has run.
    const QStringList names{cellText(grid, 1, "姓名"), cellText(grid, 2, "姓名")};
    onDialog("信息", [&](QWidget& dialog) {
        // The reply has one message for each refused student, and the dialog shows them on lines
        // of their own.
        EXPECT_EQ(textOf(dialog, "Memo1"),
                  names[0] + "尚未派遣，不能交寄\n" + names[1] + "尚未派遣，不能交寄");
        shot(dialog, "archives-print-messages");
    });
    click(form, "Button4");
    EXPECT_EQ(db().value("select count(*) from p_yxdadt where dysj>=?", {QDate(2026, 5, 18)}).toInt(), 0);
    // A refusal must leave the grid as it was: no filter on the table and no row missing from
    // view.
    EXPECT_EQ(grid.table().recordCount(), keysShown(form).size());
    EXPECT_FALSE(grid.table().isFiltered());
}

TEST_F(ArchivePrints, AReplyCodeBeyond32BitsIsToldAndPrintsNothing)
{
    QWidget& form = openPrints();
    click(form, "TeButton1");
    Grid& grid = find<Grid>(form, "DBAdvStringGrid1");
    clickCell(grid, 1, "选择");
    requests();
    // 4294967296 is 2 to the power of 32. Cut to 32 bits it would become 0, so the code has to be
    // rejected as out of range instead of being shortened.
    wire.answerRequest(1, "Integer=4294967296\r\n");
    click(form, "Button4"); // A preview that opened would be a dialog nobody announced.
    EXPECT_EQ(told(), Texts{error("提交失败！", "返回值“4294967296”超出范围或不是数字！")});
    // The one request is the hand-over itself; the unreadable reply is not followed by another
    // attempt.
    EXPECT_EQ(requests().size(), 1);
}

TEST_F(ArchivePrints, TheDesignerSavesAHandOverListThatTheNextPrintUses)
{
    IniFile before(settingsPath());
    // These two values have nothing to do with the designer. They are checked after the save,
    // because writing the new path must keep other sections and keys, Chinese text included.
    before.set("xls", "file", "学生.xls");
    before.set("yx_dady", "bm", "招生就业处");
    before.save();
    QWidget& form = openPrints();
    const QString mine = path("我的交寄单.fr3");
    onDialog("报表设计", [&](QWidget& designer) {
        willChoose(mine);
        click(designer, "save");
    });
    click(form, "Button8");
    const IniFile after(settingsPath());
    // The path is written as soon as the designer saves, while the form is still open. Separators
    // are brought to one form because the stored path may use the native ones.
    EXPECT_EQ(QDir::fromNativeSeparators(after.text("yx_dady", "jjd")), mine);
    EXPECT_EQ(after.text("xls", "file"), "学生.xls");
    EXPECT_EQ(after.text("yx_dady", "bm"), "招生就业处");
    closeForm(form);

    // Changing the title in the saved file shows that the next print really loads this file: the
    // built-in list would still carry the old title.
    writeFile(mine, readFile(mine).replace("机要文件交寄单", "本校机要文件交寄单"));
    QWidget& again = openForm("档案传递单打印");
    click(again, "TeButton1");
    clickCell(find<Grid>(again, "DBAdvStringGrid1"), 1, "选择");
    const Pdf list = printed(again, "Button4", "mine.pdf");
    EXPECT_TRUE(hasLine(list, 1, "本校机要文件交寄单"));
}

} // namespace
} // namespace kovra::test
