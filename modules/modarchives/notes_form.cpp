/*
 * Keeps the institution's delivery notes: lists them, creates one of either type, puts archives on
 * one, and shows or removes those it holds. The type of a note, 0 or 1, decides which number
 * identifies an archive: barcodeOfRow() picks it from a row and barcodeFieldOf() names the request
 * field, and the two must agree. Scanned barcodes and students chosen from the list both end in
 * addToNote(), which works on the current row of notes_. For that reason the grid is locked while
 * the scan panel is open. The dialogs receive copies of the scope, note and type.
 */
#include "modules/modarchives/notes_form.h"

#include "framework/module.h"
#include "modules/common/actions.h"
#include "modules/common/export.h"
#include "modules/modarchives/archive_queries.h"
#include "modules/modarchives/archive_rules.h"
#include "modules/modarchives/receiving_dialog.h"
#include "platform/data/counts.h"
#include "platform/report/report.h"
#include "platform/widgets/entry_boxes.h"

#include <QListWidget>
#include <QRadioButton>

namespace kovra::archives {
namespace {

const Columns kNoteColumns{{"dsd_h", "递送单号"},
                           {"zl", "种类", words({{0, "暂缓"}, {1, "非暂缓"}})},
                           {"cdate", "创建时间"},
                           {"sdate", "提交时间"},
                           {"rs", "人数"}};

constexpr char kAlreadyOnANote[] = "提交失败：此档案已经具有递送单，或档案条码不存在！";

/// The columns of a list of students as its query names them, the tick first.
Columns studentColumns(const MemTable& rows)
{
    // The tick column is put in by hand and the query's own "选择" skipped below, or it would appear
    // twice. A result with "选择" and "姓名" gives the tick column and then "姓名". The columns can only
    // be built after the query, since its result names them.
    Columns columns{tickColumn("选择", "选择")};
    for (const Field& field : rows.fields()) {
        if (field.name != "选择")
            columns.append({field.name, field.name});
    }
    return columns;
}

/// The barcode of a student row for a note of this type: the archive number or the certificate number.
QString barcodeOfRow(const Row& row, int noteType)
{
    // These are positions in the query's result, not names. Both student queries must keep the two
    // numbers at these places; a column put in before them would have another value sent as the
    // barcode.
    constexpr int kArchiveNumber = 1, kCertificateNumber = 2;
    return noteType == 0   ? row.text(kArchiveNumber)
           : noteType == 1 ? row.text(kCertificateNumber)
                           : QString();
}

/// "递送单类型".
class NoteTypeDialog : public TbaseDialogForm
{
public:
    explicit NoteTypeDialog(QWidget* owner)
        : TbaseDialogForm(owner, "dsd_zlForm", "递送单类型")
    {
        using namespace layout;
        Column{Line{deferred_, other_}, Buttons{defaultButton("TeButton1", "确定", [this] { choose(); }),
                                                cancelButton(this, "TeButton2")}}
            .attachTo(this);
    }

    // Also 0 when neither button is chosen, so it has a meaning only after the dialog was
    // accepted; choose() does not accept without a choice.
    int type() const { return other_->isChecked() ? 1 : 0; }

private:
    void choose()
    {
        if (!deferred_->isChecked() && !other_->isChecked())
            return showWarning("请选择递送单类型！");
        accept();
    }

    QRadioButton* const deferred_ = named<QRadioButton>("RadioButton1", "暂缓");
    QRadioButton* const other_ = named<QRadioButton>("RadioButton2", "非暂缓");
};

/// "学生列表": students on no note, to be put on the current one.
class StudentListDialog : public TbaseDialogForm
{
public:
    StudentListDialog(QWidget* owner, const Scope& scope, int noteType)
        : TbaseDialogForm(owner, "dsd_listForm", "学生列表")
        , scope_(scope)
        , noteType_(noteType)
    {
        // When the majors cannot be loaded the dialog still opens, and a search by name remains
        // possible with the major left empty.
        attempt("获取缓存失败！",
                [this] { majors_->MakeTreeFromTable(univCache().getZyList(), "yxzy_h", "yxzy_mc", "224"); });
        grid_->sortOnTitleClick();
        using namespace layout;
        Column{Line{"专业", sized(majors_, 30), "姓名", sized(name_, 10),
                    button("TeButton1", "查询(&S)", [this] { search(); }), Stretch()},
               grow(grid_),
               Buttons{defaultButton("TeButton2", "确定", [this] { choose(); }),
                       cancelButton(this, "TeButton3")}}
            .attachTo(this);
        resize(900, 560);
    }

    const QStringList& chosen() const { return chosen_; }

private:
    void search()
    {
        QString major;
        // The tree is asked for its key only when its box shows a text; otherwise the query gets
        // an empty major.
        if (!trim(majors_->text()).isEmpty())
            major = QString::number(majors_->GetKeyInTreeCombo());
        if (!attempt("链接数据库失败，请重新刷新！",
                     [&] { svr->execQuery(studentsOffNotes(scope_, major, trim(name_->text())), rows_); }))
            return;
        // Set again after each query, because the columns follow the fields of the result.
        grid_->setColumns(studentColumns(rows_));
        grid_->fitColumns();
    }

    void choose()
    {
        // The dialog stays open after a refusal, so this can run more than once and must not keep
        // the barcodes of an earlier try.
        chosen_.clear();
        for (const Row& row : grid_->tickedRows()) {
            // A ticked row without the number that this note type needs is passed over. With three
            // rows ticked and one lacking it, two are chosen; when none has it, the message below
            // appears as if nothing were ticked.
            if (const QString barcode = barcodeOfRow(row, noteType_); !barcode.isEmpty())
                chosen_.append(barcode);
        }
        if (chosen_.isEmpty())
            return showFailure("请选择要增加的学生！");
        accept();
    }

    const Scope scope_;
    const int noteType_;
    QStringList chosen_;
    MemTable rows_{"kbmMemTable1"};
    TKvAdvTreeCombo* const majors_ = new TKvAdvTreeCombo("KvAdvTreeCombo1");
    LineEdit* const name_ = new LineEdit("AdvEdit1");
    Grid* const grid_ = new Grid("DBAdvStringGrid1", rows_);
};

/// "递送单档案列表": the archives on one note.
class NoteArchivesDialog : public TbaseDialogForm
{
public:
    NoteArchivesDialog(QWidget* owner, const Scope& scope, QString note, int noteType)
        : TbaseDialogForm(owner, "dsd_rsForm", "递送单档案列表")
        , scope_(scope)
        , note_(std::move(note))
        , noteType_(noteType)
    {
        grid_->sortOnTitleClick();
        // Given to both menu entries as their condition, so that ticking is offered only while
        // there are rows to tick.
        const auto hasRows = [this] { return rows_.isOpen() && !rows_.isEmpty(); };
        popupMenu(grid_, "PopupMenu1",
                  {{"N1", "全选", [this] { grid_->SetAllTicks(true); }, hasRows},
                   {"N2", "全否", [this] { grid_->SetAllTicks(false); }, hasRows}});
        using namespace layout;
        Column{grow(grid_), Buttons{button("TeButton1", "刷新", [this] { refresh(); }),
                                    button("TeButton2", "删除", [this] { removeTicked(); }),
                                    button("TeButton3", "导出", [this] { exportList(); }),
                                    button("TeButton4", "打印", [this] { print(); }),
                                    cancelButton(this, "TeButton5", "关闭")}}
            .attachTo(this);
        resize(900, 560);
        // Loads the list at once, so the dialog opens already filled; the scope and note that the
        // query uses were set in the initializer list.
        refresh();
    }

private:
    void refresh()
    {
        if (!attempt("链接数据库失败，请重新刷新！",
                     [this] { svr->execQuery(studentsOnNote(scope_, note_), rows_); }))
            return;
        grid_->setColumns(studentColumns(rows_));
        grid_->fitColumns();
    }

    void removeTicked()
    {
        QStringList barcodes;
        const QString field = barcodeFieldOf(noteType_);
        // A type without a barcode field leaves the list empty, and the request is then never
        // sent.
        if (!field.isEmpty()) {
            for (const Row& row : grid_->tickedRows())
                barcodes.append(barcodeOfRow(row, noteType_));
        }
        if (barcodes.isEmpty()) {
            showFailure("请选择要删除的学生！");
        } else if (const std::optional<int> reply =
                       replyCode("提交失败！", "dagl/dsd/removefromdsd",
                                 RequestFields{{"dsd_h", note_}}.add(countLast(field, barcodes)))) {
            if (*reply < 0) {
                showFailure("提交失败：" + tools::rvToString(*reply));
            } else if (*reply == 1) {
                showFailure("提交失败：指定的递送单不存在，或者档案不在此递送单中！");
            } else if (*reply == 0) {
                showInfo("提交成功！");
                // The list is queried again only after the server has confirmed the removal; on
                // the other replies it stays as it was.
                refresh();
            }
        }
        if (!rows_.isEmpty())
            rows_.setRecNo(1);
        grid_->viewport()->update();
    }

    void exportList()
    {
        if (rows_.isOpen() && !rows_.isEmpty())
            exportRows(this, rows_, {.done = "导出完毕！"});
    }

    void print()
    {
        if (!rows_.isOpen() || rows_.isEmpty())
            return;
        // Filled anew for each print from the rows now in the table, so a preview after a removal
        // shows the list as refreshed.
        report_.data = {.datasets{{"archives", rows_.rows()}},
                        .variables{{"dsd", note_}, {"zl", QString::number(noteType_)}}};
        attempt("打印失败！", [this] { report_.showPreview(); });
    }

    const Scope scope_;
    const QString note_;
    const int noteType_;
    MemTable rows_{"kbmMemTable1"};
    Grid* const grid_ = new Grid("DBAdvStringGrid1", rows_);
    report::Report report_{":/modarchives/note_archives.fr3", this};
};

class NotesForm : public TbaseModuleForm
{
public:
    NotesForm()
    {
        grid_->sortOnTitleClick();
        on(barcode_, &ScannerEdit::scanned, this, [this](const QString& text) { scan(text); });
        using namespace layout;
        // The button row and the scan panel are made into widgets of their own, because
        // startScanning() and stopScanning() exchange them by hiding one and showing the other.
        buttons_ = Buttons{
            button("TeButton1", "创建递送单", [this] { createNote(); }),
            button("TeButton2", "增加档案", [this] { startScanning(); }),
            button("TeButton3", "查看档案列表", [this] { showArchives(); }),
            button("TeButton6", "查看接收情况", [this] { showReceiving(this, scope_); }),
            button("TeButton4", "刷新", [this] {
                refresh();
            })}.toWidget("buttonRow");
        scanPanel_ = Column{grow(results_),
                            Line{"条形码", sized(barcode_, 24),
                                 button("TeButton5", "关闭", [this] { stopScanning(); }),
                                 button("TeButton7", "学生列表", [this] { addFromList(); }), Stretch()}}
                         .toWidget("Panel1");
        scanPanel_->hide();
        Column{grow(grid_), buttons_, scanPanel_}.attachTo(this);
    }

private:
    void FormCreate() override
    {
        // Without a scope the list is not queried; notes_ stays closed, and hasNotes() then holds
        // back the actions that need a current note.
        if (!attempt("获取缓存失败，请重新打开窗口！", [this] { scope_ = Scope::current(); }))
            return;
        refresh();
    }

    bool hasNotes() const { return notes_.isOpen() && !notes_.isEmpty(); }

    void refresh()
    {
        if (attempt("链接数据库失败，请重新刷新！", [this] { svr->execQuery(notesOf(scope_), notes_); }))
            grid_->fitColumns();
    }

    void createNote()
    {
        NoteTypeDialog dialog(this);
        if (!runModal(dialog))
            return;
        const int type = dialog.type();
        const std::optional<int> reply =
            replyCode("链接数据库失败！", "dagl/dsd/new", {{"zl", QString::number(type)}});
        if (!reply)
            return;
        // A negative reply is an error code; any other is the number of the new note and is used
        // below as its "dsd_h".
        if (*reply < 0)
            return showFailure("提交失败：" + tools::rvToString(*reply));
        // A row can be appended only to an open table. When the list was never loaded, a query is
        // made instead, which should bring the new note with it.
        if (!notes_.isOpen())
            return refresh();
        // Adds the note locally to save a query, with the time taken from desktop().now(). "sdate"
        // and "rs" are not set here.
        notes_.append({{"dsd_h", *reply}, {"cdate", desktop().now()}, {"zl", type}});
        grid_->fitColumns();
        showInfo("提交成功！");
    }

    void startScanning()
    {
        if (!hasNotes())
            return;
        // addToNote() writes to the current row, so the grid is locked to keep the user from
        // moving to another note between two scans.
        grid_->setEnabled(false);
        buttons_->hide();
        scanPanel_->show();
        barcode_->setFocus();
    }

    void stopScanning()
    {
        grid_->setEnabled(true);
        buttons_->show();
        scanPanel_->hide();
        // The messages belong to the note just worked on, so the next round of scanning starts
        // with an empty list.
        results_->clear();
    }

    void scan(const QString& typed)
    {
        const QString barcode = trim(typed);
        bool isNumber = false;
        // Only the success flag is used and the number itself dropped, because the barcode is sent
        // as text: "0012" stays "0012" and does not become 12. An empty scan is no number and is
        // refused.
        barcode.toDouble(&isNumber);
        if (!isNumber) {
            results_->addItem(barcode + "  错误：条形码错误。");
            return ScannerEdit::refuse();
        }
        // Only a request that failed refuses the scan here. An archive that the server turned down
        // is already named in the list, and addToNote() returns true for it.
        if (hasNotes() && !addToNote(barcode, typed))
            ScannerEdit::refuse();
    }

    /// Puts one archive on the current note, and says how that went; false when the request failed.
    bool addToNote(const QString& shown, const QString& sent)
    {
        const Row note = notes_.current();
        RequestFields fields{{"dsd_h", note.text("dsd_h")}};
        // The field's name depends on the type of the note: "dabh" for 0 and "bdz_h" for 1.
        if (const QString field = barcodeFieldOf(note.integer("zl")); !field.isEmpty())
            fields.add(field, sent);
        int reply = 0;
        // The text of the failure is not shown here; the caller learns of it from the false.
        if (failureOf([&] { reply = svr->execServlet("dagl/dsd/addtodsd", fields).code(); }))
            return false;
        if (reply == 0) {
            results_->addItem(shown + "  提交成功！");
            // Keeps the number of archives in step without a new query: 12 becomes 13.
            // showArchives() relies on it, since it opens nothing for a note that counts 0.
            notes_.update({{"rs", countPlus(note.largeInteger("rs"), 1, "投递单人数")}});
        } else if (reply < 0) {
            results_->addItem(shown + "  提交失败：" + tools::rvToString(reply));
        } else if (reply == 1) {
            results_->addItem(shown + "  " + kAlreadyOnANote);
        }
        results_->scrollToBottom();
        return true;
    }

    void addFromList()
    {
        if (!hasNotes())
            return;
        // The type of the current note goes along, so that the dialog collects the kind of number
        // this note is filled with.
        StudentListDialog dialog(this, scope_, notes_.current().integer("zl"));
        if (!runModal(dialog))
            return;
        // One request for each student, so a refusal or failure of one does not stop those after
        // it. The dialog is still alive here, which the reference returned by chosen() needs.
        for (const QString& barcode : dialog.chosen())
            addToNote(barcode, barcode);
    }

    void showArchives()
    {
        if (!hasNotes() || notes_.current().integer("rs") == 0)
            return;
        NoteArchivesDialog dialog(this, scope_, notes_.current().text("dsd_h"),
                                  notes_.current().integer("zl"));
        runModal(dialog);
    }

    Scope scope_;
    MemTable notes_{"kbmMemTable1"};
    Grid* const grid_ = new Grid("DBAdvStringGrid1", notes_, kNoteColumns);
    QListWidget* const results_ = named<QListWidget>("TeListBox1");
    ScannerEdit* const barcode_ = new ScannerEdit("AdvEdit1");
    // Both are set in the constructor, after the widgets they hold; nothing may use them before
    // that.
    QWidget* buttons_ = nullptr;
    QWidget* scanPanel_ = nullptr;
};

} // namespace

QWidget* newNotesForm()
{
    return new NotesForm;
}

} // namespace kovra::archives
