/*
 * Searches students by personal data or barcode range, lists them in a grid, and rebinds their
 * agreement barcodes singly or in runs. A search fills one in-memory table, and the rebinding,
 * history and batch actions work on the rows of the latest successful search. A rebinding goes to
 * the server first; after a good reply the new barcode is written into the local table, so no new
 * query is needed. The dialogs run modally on top of the form, and their inputs are read back
 * after they were accepted.
 */
#include "modules/modagreements/management_form.h"

#include "framework/module.h"
#include "modules/common/actions.h"
#include "modules/modagreements/agreement_queries.h"
#include "modules/modagreements/agreement_rules.h"
#include "modules/modagreements/binding_counts.h"
#include "platform/widgets/entry_boxes.h"

#include <QDialog>

namespace kovra::agreements {
namespace {

const Columns kColumns{
    {"xm", "姓名"},
    {"yxzy_mc", "专业"},
    {"xh", "学号"},
    {"jyxys_tm", "就业协议书条形码"},
    {"sfz_h", "身份证"},
    {"bxcc_mc", "学历"},
    {"zzmm_mc", "政治面貌"},
    {"yxbj_mc", "班级"},
    {"dq_mc", "生源地"},
    {"jtlxdh", "家庭联系电话"},
    {"jtlxdz", "家庭通信地址"},
};

// Refusals by reply code. Negative replies never get here, because the callers turn them into text
// with rvToString first.
const ReplyWords kRebindRefusals{{10, "重绑失败：此学生不存在！"}};
// Starts with a colon because the batch log puts the old barcode in front of it.
const ReplyWords kBatchRebindRefusals{{10, "：重绑失败！此学生不存在！"}};

/// One student's new barcode, and why.
class RebindDialog : public TbaseDialogForm
{
public:
    RebindDialog(QWidget* owner, const Row& student)
        : TbaseDialogForm(owner, "jyxysgl_bd", "重新绑定学生就业协议书条形码")
        , student_(student.text("xsda_h"))
    {
        QLabel* const name = label({}, "Label4");
        QLabel* const major = label({}, "Label5");
        QLabel* const number = label({}, "Label6");
        using namespace layout;
        Column{
            Form{{"姓名：", name},
                 {"专业：", major},
                 {"学号：", number},
                 {"条形码", sized(barcode_, 14)},
                 {"重绑原因", sized(reason_, 30)}},
            Buttons{defaultButton("TeButton1", "确定", [this] { submit(); }),
                    cancelButton(this, "TeButton2")},
        }
            .attachTo(this);
        // Read once the dialog owns its widgets: a row without one of these fields leaves none behind.
        name->setText(student.text("xm"));
        major->setText(student.text("yxzy_mc"));
        number->setText(student.text("xh"));
        onEnter(barcode_, [this] { reason_->setFocus(); });
        onEnter(reason_, [this] { submit(); });
    }

    // The caller reads this again after acceptance to update its own row, so it must give the same
    // trimmed text that submit() sent.
    QString barcode() const { return barcode_->text().trimmed(); }

private:
    // Closes the dialog only on success. Every other way out returns with the dialog still open,
    // so the typed barcode and reason are kept for another try.
    void submit()
    {
        if (barcode().isEmpty()) {
            showFailure("请输入重新绑定的条形码！");
            barcode_->setFocus();
            return;
        }
        RequestFields fields{{"jyxys_tm", barcode()}, {"xsda_h", student_}};
        // The reason is optional: a blank one is left out of the request instead of being sent
        // empty.
        if (const QString reason = reason_->text().trimmed(); !reason.isEmpty())
            fields.add({{"cbyy", reason}});
        const std::optional<int> reply = replyCode("提交失败！", "pqzh/jyxys/rebind", fields);
        if (!reply)
            return;
        // Negative codes are tested before the refusal table, which knows only code 10.
        if (*reply < 0)
            return showFailure("重绑失败：" + tools::rvToString(*reply));
        if (const std::optional<QString> refusal = refusalOf(*reply, kRebindRefusals))
            return showFailure(*refusal);
        showInfo("重绑成功！");
        accept();
    }

    // Key of the student, taken from the row at construction, so the request does not depend on
    // where the table's cursor stands later.
    QString student_;
    // Default initializers run before the constructor body, so both edits exist when the layout
    // there places them.
    LineEdit* const barcode_ = new LineEdit("AdvEdit1");
    LineEdit* const reason_ = new LineEdit("AdvEdit2", 200);
};

// Shows the earlier barcodes of one student with time and reason. The query runs in the
// constructor; if it fails, the dialog still opens, with the name and an empty grid.
class HistoryDialog : public TbaseDialogForm
{
public:
    HistoryDialog(QWidget* owner, const Row& student)
        : TbaseDialogForm(owner, "jyxysgl_gj", "绑定轨迹")
    {
        QLabel* const name = label({}, "Label1");
        using namespace layout;
        Column{name, grow(grid_), Buttons{button("TeButton1", "关闭", [this] { reject(); })}}.attachTo(this);
        name->setText(student.text("xm")); // Once the dialog owns its widgets.
        resize(520, 320);
        if (attempt("查询失败！",
                    [&] { svr->execQuery(bindingHistory(student.text("xsda_h")), history_); })) {
            grid_->fitColumns();
            grid_->setFocus();
        }
    }

private:
    // Must stay declared before grid_, whose initializer already uses it.
    MemTable history_{"kbmMemTable1", this};
    Grid* const grid_ = new Grid("DBAdvStringGrid1", history_,
                                 {{"jyxys_tm", "就业协议书条形码"}, {"fssj", "时间"}, {"cbyy", "原因"}});
};

/// Two runs of barcodes, the old and the new, of the same length.
class RunsDialog : public TbaseDialogForm
{
public:
    explicit RunsDialog(QWidget* owner)
        : TbaseDialogForm(owner, "jyxysgl_rbd", "批量重绑")
    {
        using namespace layout;
        Column{
            Group("原就业协议书条形码", Form{{"起始", sized(edits_[0], 12)}, {"截止", sized(edits_[1], 12)}}),
            Group("绑定的就业协议书条形码",
                  Form{{"起始", sized(edits_[2], 12)}, {"截止", sized(edits_[3], 12)}}),
            Buttons{defaultButton("TeButton1", "确定", [this] { submit(); }),
                    cancelButton(this, "TeButton2")},
        }
            .attachTo(this);
        // Enter walks through the four edits in order. The loop stops at index 2 because the last
        // edit has no successor and submits instead.
        for (int i = 0; i < 3; ++i)
            onEnter(edits_[i], [this, i] { edits_[i + 1]->setFocus(); });
        onEnter(edits_[3], [this] { submit(); });
    }

    // Number in the edit with the given index, or 0 where the text yields none. The batch reads it
    // after submit() has accepted the texts.
    int number(int edit) const { return barcodeNumber(edits_[edit]->text()).value_or(0); }

private:
    void submit()
    {
        QStringList texts;
        // Collected in the order of edits_, because the refusal names the edit to focus by that
        // same index.
        for (LineEdit* edit : edits_)
            texts.append(edit->text());
        if (const std::optional<RunRefusal> refusal = checkRuns(texts)) {
            showFailure(refusal->message);
            edits_[refusal->edit]->setFocus();
            return;
        }
        accept();
    }

    // The order carries meaning: 0 and 1 are start and end of the old run, 2 and 3 those of the
    // new one. The layout, checkRuns() and number() all rely on it.
    LineEdit* const edits_[4]{new LineEdit("AdvEdit1"), new LineEdit("AdvEdit2"), new LineEdit("AdvEdit3"),
                              new LineEdit("AdvEdit4")};
};

class ManagementForm : public TbaseModuleForm
{
public:
    ManagementForm()
    {
        using namespace layout;
        Column{
            Line{"姓名", sized(name_, 10), "专业", sized(major_, 12), "学号", sized(number_, 12), "校区",
                 sized(campus_, 8), "系", sized(department_, 8)},
            Line{"起始条形码", sized(firstBarcode_, 10), "截止条形码", sized(lastBarcode_, 10),
                 button("TeButton1", "查询(&S)", [this] { search(); }), stretch},
            log_,
            grow(grid_),
            Line{count_, stretch, button("TeButton2", "重新绑定", [this] { rebind(); }),
                 button("TeButton5", "批量重绑", [this] { rebindBatch(); }),
                 button("TeButton3", "绑定轨迹", [this] { showHistory(); }),
                 button("TeButton4", "绑定统计", [this] { showCounts(); })},
        }
            .attachTo(this);
        onEnter(firstBarcode_, [this] { lastBarcode_->setFocus(); });
        onEnter(lastBarcode_, [this] { search(); });
        on(grid_, &Grid::rowActivated, this, [this] { rebind(); });
        grid_->sortOnTitleClick();
    }

private:
    void FormCreate() override
    {
        // If this fails, scope_ keeps its default value, and later searches and counts use that.
        attempt("获取缓存失败！", [this] { scope_ = Scope::current(); });
    }

    // Tests for an open table first, as there is none before the first search. The single-student
    // actions do nothing when this is false.
    bool hasRows() const { return students_.isOpen() && !students_.isEmpty(); }

    void search()
    {
        const Search query = managementSearch(scope_, {.names = name_->text().trimmed(),
                                                       .major = major_->text().trimmed(),
                                                       .numbers = number_->text().trimmed(),
                                                       .campus = campus_->text().trimmed(),
                                                       .department = department_->text().trimmed(),
                                                       .firstBarcode = firstBarcode_->text().trimmed(),
                                                       .lastBarcode = lastBarcode_->text().trimmed()});
        if (!query.refusal.isEmpty()) {
            showFailure(query.refusal);
            // Compares the whole message text, so a change to this wording in managementSearch()
            // must be made here too, or the focus no longer moves to the name.
            if (query.refusal == "请至少输入一个条件！")
                name_->setFocus();
            return;
        }
        // After a failed query the count label is left as it was.
        if (!attempt("查询失败！", [&] { svr->execQuery(query.sql, students_); }))
            return;
        count_->setText(concat("当前记录：", students_.recordCount()));
        grid_->fitColumns();
        grid_->setFocus();
    }

    void rebind()
    {
        if (!hasRows())
            return;
        // Works on the row under the cursor, whether started by the button or by activating a row.
        RebindDialog dialog(this, students_.current());
        if (runModal(dialog))
            students_.update({{"jyxys_tm", dialog.barcode()}});
    }

    void showHistory()
    {
        if (!hasRows())
            return;
        HistoryDialog dialog(this, students_.current());
        runModal(dialog);
    }

    void showCounts()
    {
        // The form is passed as owner, but the pointer deletes the dialog when this function ends,
        // so closed dialogs do not pile up until the form goes.
        std::unique_ptr<QDialog> dialog(newBindingCounts(this, scope_));
        runModal(*dialog);
    }

    // Rebinds a run of old barcodes to a new run, one request per pair. A failing pair is logged
    // and skipped while the rest go on, so a batch can end partly done; pairs already rebound are
    // not rolled back.
    void rebindBatch()
    {
        RunsDialog dialog(this);
        if (!runModal(dialog))
            return;
        log_->start();
        // Remembers the selected record, which is selected again after the loop has updated rows.
        const int current = students_.recNo();
        // Every old barcode names the student that held it before the batch moved anyone.
        QHash<QString, QString> holders;
        // Keys are upper-cased, so lookups must use upper case as well. If two rows hold the same
        // barcode, the later row replaces the earlier one.
        for (const Row& student : students_.rows()) // None before a search: every pair is then not found.
            holders.insert(student.text("jyxys_tm").toUpper(), student.text("xsda_h"));
        // The distance between the ends, not the number of barcodes: 100 to 104 gives 4.
        const int span = dialog.number(1) - dialog.number(0);
        for (const RebindPair& pair : rebindPairs(dialog.number(0), dialog.number(2), span, holders)) {
            if (pair.student.isEmpty()) {
                log_->add(pair.oldBarcode + "：找不到此条形码！");
                continue;
            }
            log_->add("jyxys_tm=" + pair.newBarcode);
            log_->add("xsda_h=" + pair.student);
            // Set inside the lambda. Reading it below is valid because a failed call has already
            // left through continue.
            std::optional<int> reply;
            if (const std::optional<QString> failure = failureOf([&] {
                    reply = svr->execServlet(
                                   "pqzh/jyxys/rebind",
                                   {{"jyxys_tm", pair.newBarcode}, {"xsda_h", pair.student}, {"cbyy", " "}})
                                .code();
                })) {
                log_->add(pair.oldBarcode + "：提交失败！" + *failure);
                continue;
            }
            if (*reply < 0) {
                log_->add(pair.oldBarcode + "：重绑失败！" + tools::rvToString(*reply));
                continue;
            }
            if (const std::optional<QString> refusal = refusalOf(*reply, kBatchRebindRefusals)) {
                log_->add(pair.oldBarcode + *refusal);
                continue;
            }
            log_->add(pair.oldBarcode + "：重绑成功！");
            // Matches by student, not by old barcode, since runs may overlap. Moving 100-104 to
            // 102-106 first gives 102 to the holder of 100; for a moment two rows show 102, and a
            // match on the barcode would change both.
            students_.updateWhere([&](const Row& row) { return row.text("xsda_h") == pair.student; },
                                  {{"jyxys_tm", pair.newBarcode}});
        }
        if (students_.isOpen() && current > 0)
            students_.setRecNo(current);
    }

    Scope scope_;
    // Must stay declared before grid_, which is constructed on it.
    MemTable students_{"kbmMemTable1", this};
    LineEdit* const name_ = new LineEdit("AdvEdit1");
    LineEdit* const major_ = new LineEdit("AdvEdit2");
    LineEdit* const number_ = new LineEdit("AdvEdit3");
    LineEdit* const campus_ = new LineEdit("AdvEdit5");
    LineEdit* const department_ = new LineEdit("AdvEdit6");
    LineEdit* const firstBarcode_ = new LineEdit("AdvEdit4");
    LineEdit* const lastBarcode_ = new LineEdit("AdvEdit7");
    QLabel* const count_ = label("当前记录：0", "TeLabel1");
    LogPanel* const log_ = new LogPanel("Panel3", "TeButton6", LogPanel::OnClose::Hide);
    Grid* const grid_ = new Grid("DBAdvStringGrid1", students_, kColumns);
};

} // namespace

QWidget* newManagementForm()
{
    // Created without a parent, so its lifetime is up to the caller.
    return new ManagementForm;
}

} // namespace kovra::agreements
