/*
 * Works through the delivery notes form: making a note, scanning archives onto it, taking them
 * off, picking students from a list and printing. A scan is posted at once and its outcome is
 * added to a list on the form, while the note's head count in the grid follows accepted scans. The
 * kind of note decides whether an archive goes by its certificate or its archive number. The last
 * two tests turn to the receiving statistics, which compare stored archives with submitted ones
 * over a range of days.
 */
#include "platform/widgets/editors.h"
#include "platform/widgets/entry_boxes.h"
#include "standin/action.h"
#include "tests/support/client_test.h"
#include "tests/support/pdf.h"

#include <QListWidget>
#include <QRadioButton>

namespace kovra::test {
namespace {

using namespace standin::demo;

class DeliveryNotes : public ClientTest
{
protected:
    QWidget& openNotes()
    {
        logIn();
        return openForm("档案投递单");
    }

    // The barcode is submitted by the Return key, so typing the text alone would post nothing.
    void scan(QWidget& form, const QString& barcode)
    {
        auto& edit = find<ScannerEdit>(form, "AdvEdit1");
        type(form, "AdvEdit1", barcode);
        press(edit, Qt::Key_Return);
    }

    /// The certificate of a student of the year whose archive is on no note yet.
    QString freeCertificate()
    {
        // Ordering by key makes the pick repeatable. Once the certificate has been scanned it no
        // longer meets dsd_h is null, so a test has to fetch it first and keep it.
        return db()
            .value("select bdz_h from p_pq where yx_h1=? and yxzy_nf1=2026 and bdz_h is not null"
                   " and dsd_h is null order by xsda_h limit 1",
                   {kInstitution})
            .toString();
    }

    // Returns one line for each scan, oldest first. Reading does not clear the list, so a later
    // call repeats the earlier lines.
    QStringList results(QWidget& form)
    {
        QStringList lines;
        auto& list = find<QListWidget>(form, "TeListBox1");
        for (int i = 0; i < list.count(); ++i)
            lines.append(list.item(i)->text());
        return lines;
    }
};

TEST_F(DeliveryNotes, ANewNoteTakesAScannedCertificateOnceAndGivesItBack)
{
    const QString certificate = freeCertificate();
    QWidget& form = openNotes();
    Grid& notes = find<Grid>(form, "DBAdvStringGrid1");
    const int before = notes.table().recordCount();
    // The form starts with exactly one deferred and one other note, so the new note lands in row
    // before + 1.
    EXPECT_EQ(columnTexts(notes, "种类"), Texts({"暂缓", "非暂缓"}));
    shot(form, "archives-notes");

    onDialog("递送单类型", [](QWidget& dialog) {
        shot(dialog, "archives-note-type");
        // Confirming without a kind gives a warning and keeps the dialog open; RadioButton2 then
        // stands for kind 1, as the posted zl=1 shows.
        click(dialog, "TeButton1");
        click(dialog, "RadioButton2");
        click(dialog, "TeButton1");
    });
    requests();
    click(form, "TeButton1");
    EXPECT_EQ(told(), Texts({warning("请选择递送单类型！"), info("提交成功！")}));
    // The new note has the highest number, so this has to be read after the note was made.
    const QString note = db().value("select max(dsd_h) from p_yxdsd").toString();
    EXPECT_EQ(sent(), QList<Texts>({{"dagl/dsd/new", "zl=1"}}));
    ASSERT_EQ(notes.table().recordCount(), before + 1);
    EXPECT_EQ(cellText(notes, before + 1, "递送单号"), note);
    EXPECT_EQ(cellText(notes, before + 1, "种类"), "非暂缓");
    EXPECT_EQ(cellText(notes, before + 1, "提交时间"), "");

    // Scanning mode hides the row of buttons until TeButton5 ends it.
    click(form, "TeButton2");
    EXPECT_FALSE(find<QWidget>(form, "buttonRow").isVisible());
    // A malformed barcode is refused by the client with a beep and never posted, which is why
    // sent() below holds two requests for three scans.
    scan(form, "12A4");
    EXPECT_EQ(beeps(), 1);
    scan(form, certificate);
    // The second scan of the same certificate is posted too, and the refusal comes back as the
    // reply.
    scan(form, certificate);
    EXPECT_EQ(results(form), Texts({"12A4  错误：条形码错误。", certificate + "  提交成功！",
                                    certificate + "  提交失败：此档案已经具有递送单，或档案条码不存在！"}));
    EXPECT_EQ(sent(), QList<Texts>({{"dagl/dsd/addtodsd", "dsd_h=" + note, "bdz_h=" + certificate},
                                    {"dagl/dsd/addtodsd", "dsd_h=" + note, "bdz_h=" + certificate}}));
    // The count is 1 and not 2, because a refused scan adds nobody.
    EXPECT_EQ(cellText(notes, before + 1, "人数"), "1");
    shot(form, "archives-notes-scanning");
    click(form, "TeButton5");
    EXPECT_TRUE(find<QWidget>(form, "buttonRow").isVisible());

    onDialog("递送单档案列表", [&](QWidget& dialog) {
        Grid& archives = find<Grid>(dialog, "DBAdvStringGrid1");
        EXPECT_EQ(columnTexts(archives, "报到证"), Texts{certificate});
        shot(dialog, "archives-note-archives");
        // The preview opens from inside the list dialog, so its handler is registered here, ahead
        // of the print button.
        onDialog("打印预览", [&](QWidget& preview) {
            shot(preview, "archives-note-print");
            willChoose(path("note.pdf"));
            click(preview, "print");
        });
        click(dialog, "TeButton4");
        const Pdf pdf(path("note.pdf"));
        EXPECT_TRUE(pdf.lines().join('\n').contains("递送单" + note)) << pdf.lines().join('\n').toStdString();
        EXPECT_TRUE(pdf.lines().join('\n').contains(certificate));

        // Pressed first with nothing ticked, which gives an error and removes nothing; the second
        // press, after the tick, empties the list.
        click(dialog, "TeButton2");
        clickCell(archives, 1, "选择");
        click(dialog, "TeButton2");
        EXPECT_EQ(archives.table().recordCount(), 0);
    });
    click(form, "TeButton3");
    EXPECT_EQ(told(), Texts({error("请选择要删除的学生！"), info("提交成功！")}));
    // Removal sends its certificates as a numbered list with the count last, unlike a scan, which
    // sends a single bdz_h.
    EXPECT_EQ(sent(), QList<Texts>({{"dagl/dsd/removefromdsd", "dsd_h=" + note, "bdz_h0=" + certificate,
                                     "bdz_hCnt=1"}}));
    // Taking an archive off also clears the note's number from the student, so the certificate is
    // free again.
    EXPECT_EQ(db().value("select count(*) from p_pq where dsd_h=?", {note}).toInt(), 0);
}

TEST_F(DeliveryNotes, AStoredCountBeyondAnyNumberIsToldAfterTheScanThatWentThrough)
{
    const QString certificate = freeCertificate();
    // The count is the server's, of its rows: a reply stands for one that holds more than any.
    const RowSet stored = db().select(
        "select dsd_h,yx_h,cdate,sdate,zl,case when zl=1 then 2147483647 else 0 end rs from p_yxdsd"
        " where yx_h=? order by dsd_h",
        {kInstitution});
    // Order matters: login sends requests of its own, so it comes before the prepared reply, which
    // then meets the form's first request, the one for the list of notes.
    logIn();
    requests();
    wire.answerRequest(1, standin::Reply::table(stored).body);
    QWidget& form = openForm("档案投递单");
    Grid& notes = find<Grid>(form, "DBAdvStringGrid1");
    const int row = rowOf(notes, "种类", "非暂缓");
    // The clicked row becomes the current note, and the scans go to it.
    clickCell(notes, row, "种类");
    click(form, "TeButton2");
    scan(form, certificate);
    EXPECT_EQ(results(form), Texts{certificate + "  提交成功！"});
    // 2147483647 is the largest 32-bit number, so adding the scanned student would overflow. The
    // scan itself is already accepted by then: its result line stays, the old count stays in the
    // grid, and the error comes in addition.
    EXPECT_EQ(told(), Texts{error("投递单人数超出范围：2147483647")});
    EXPECT_EQ(cellText(notes, row, "人数"), "2147483647");
    EXPECT_EQ(
        db().value("select count(*) from p_pq where bdz_h=? and dsd_h is not null", {certificate}).toInt(),
        1);
}

TEST_F(DeliveryNotes, StudentsPickedFromTheListGoOnADeferredNoteByTheirArchiveNumbers)
{
    QWidget& form = openNotes();
    Grid& notes = find<Grid>(form, "DBAdvStringGrid1");
    // The first row is note 1, the same number that the count below and the posted dsd_h=1 refer
    // to.
    clickCell(notes, 1, "递送单号");
    click(form, "TeButton2");
    const QString rows = "select count(*) from p_pq where dsd_h=1";
    const int before = db().value(rows).toInt();
    requests();
    onDialog("学生列表", [&](QWidget& dialog) {
        click(dialog, "TeButton1");
        Grid& students = find<Grid>(dialog, "DBAdvStringGrid1");
        ASSERT_GT(students.table().recordCount(), 2);
        EXPECT_EQ(titles(students).mid(0, 4), Texts({"选择", "条形码", "报到证号", "姓名"}));
        shot(dialog, "archives-note-students");
        // Nothing is ticked yet, so this press gives the first of the two expected errors.
        click(dialog, "TeButton2");
        // One without an archive number is left out.
        const int blank = rowOf(students, "条形码", "");
        ASSERT_GT(blank, 0);
        clickCell(students, blank, "选择");
        // The one ticked row has no archive number, so nothing is left to add and the same error
        // comes again.
        click(dialog, "TeButton2");
        int numbered = 1;
        // Looks for the first row that has an archive number; the loop relies on there being one.
        while (cellText(students, numbered, "条形码").isEmpty())
            ++numbered;
        clickCell(students, numbered, "选择");
        click(dialog, "TeButton2");
    });
    click(form, "TeButton7");
    EXPECT_EQ(told(), Texts({error("请选择要增加的学生！"), error("请选择要增加的学生！")}));
    const QList<Texts> posted = sent();
    // A single request went out, for the student with a number.
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted[0].mid(0, 2), Texts({"dagl/dsd/addtodsd", "dsd_h=1"}));
    EXPECT_TRUE(posted[0][2].startsWith("dabh="));
    // Skips the five characters of "dabh=" to get the bare number that the result line starts
    // with.
    EXPECT_EQ(results(form), Texts{posted[0][2].mid(5) + "  提交成功！"});
    EXPECT_EQ(db().value(rows).toInt(), before + 1);
}

TEST_F(DeliveryNotes, TheReceivingStatisticsCompareStoredAndSubmittedArchives)
{
    QWidget& form = openNotes();
    onDialog("接收情况", [&](QWidget& dialog) {
        click(dialog, "TeButton1");
        const int stored = find<Grid>(dialog, "DBAdvStringGrid1").table().recordCount();
        const int submitted = find<Grid>(dialog, "DBAdvStringGrid3").table().recordCount();
        // Both tables need rows, or the comparison and the print would be tested on nothing.
        EXPECT_GT(stored, 0);
        EXPECT_GT(submitted, 0);
        shot(dialog, "archives-receiving");
        // The combo decides which of the tables is printed, and its text becomes the first line of
        // the page.
        pick(dialog, "ComboBox1", "表1 已入库未提交档案");
        onDialog("打印预览", [&](QWidget& preview) {
            shot(preview, "archives-receiving-print");
            willChoose(path("receiving.pdf"));
            click(preview, "print");
        });
        click(dialog, "TeButton3");
        const Pdf pdf(path("receiving.pdf"));
        EXPECT_EQ(pdf.lines().first(), "表1 已入库未提交档案");
        EXPECT_TRUE(pdf.lines().contains("2026-05-11－2026-05-18 1/" + QString::number(pdf.pageCount())));
    });
    click(form, "TeButton6");
}

TEST_F(DeliveryNotes, StoredArchivesCountByTheirKindAndTheWholeLastDay)
{
    // The subquery leaves out students who already have a stored record under either key, so their
    // presence in the statistics depends only on the rows inserted below.
    const RowSet students = db().select(
        "select xsda_h,dabh from p_pq p where yx_h1=? and yxzy_nf1=2026 and dabh is not null and"
        " dsd_h is null and not exists (select 1 from p_dadt d where d.xsda_h=p.xsda_h or d.dabh=p.dabh)"
        " order by xsda_h limit 4",
        {kInstitution});
    ASSERT_EQ(students.size(), 4);
    // A null QVariant leaves the column empty, so each record can be found by one key only.
    const auto store = [&](int kind, const QVariant& student, const QVariant& number, const QString& time) {
        db().exec("insert into p_dadt(xsda_h,dabh,dzlb,fssj) values(?,?,?,?)", {student, number, kind, time});
    };
    // Kind 11 goes by the student, kind 10 by the archive number, and the last day counts until midnight.
    store(11, students[0].value("xsda_h"), QVariant(), "2026-05-18 23:30:00");
    store(10, QVariant(), students[1].value("dabh"), "2026-05-12 08:00:00");
    // The student is right but the number "X0" is not, and kind 10 looks at the number, so this
    // archive must not count as stored.
    store(10, students[2].value("xsda_h"), "X0", "2026-05-13 08:00:00");
    store(11, students[3].value("xsda_h"), QVariant(), "2026-05-14 08:00:00");
    // The last is on a note that was made before the range.
    const qint64 oldNote =
        db().insert("p_yxdsd", {{"yx_h", kInstitution}, {"cdate", "2026-04-01 09:00:00"}, {"zl", 0}});
    // This archive was stored inside the range but belongs to a note from April, so it must show
    // up in none of the three tables.
    db().exec("update p_pq set dsd_h=? where xsda_h=?", {oldNote, students[3].value("xsda_h")});

    QWidget& form = openNotes();
    onDialog("接收情况", [&](QWidget& dialog) {
        click(dialog, "TeButton1");
        const QStringList stored = columnTexts(find<Grid>(dialog, "DBAdvStringGrid1"), "条形码");
        // Stored at 23:30 on the last day: comparing with the start of 18 May would lose it.
        EXPECT_TRUE(stored.contains(students[0].text("dabh")));
        EXPECT_TRUE(stored.contains(students[1].text("dabh")));
        EXPECT_FALSE(stored.contains(students[2].text("dabh")));
        EXPECT_FALSE(stored.contains(students[3].text("dabh")));
        for (const char* grid : {"DBAdvStringGrid2", "DBAdvStringGrid3"})
            EXPECT_FALSE(columnTexts(find<Grid>(dialog, grid), "条形码").contains(students[3].text("dabh")));

        // The first day is now 19 May, past the last day, 18 May. A reversed range gives three
        // empty tables rather than an error.
        find<DateEdit>(dialog, "DateTimePicker1").setDate({2026, 5, 19});
        click(dialog, "TeButton1");
        for (const char* grid : {"DBAdvStringGrid1", "DBAdvStringGrid2", "DBAdvStringGrid3"})
            EXPECT_EQ(find<Grid>(dialog, grid).table().recordCount(), 0) << grid;
        // Pressed while the tables are empty; no dialog is expected here.
        click(dialog, "TeButton2");
        click(dialog, "TeButton3");
    });
    click(form, "TeButton6");
}

} // namespace
} // namespace kovra::test
