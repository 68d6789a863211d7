/*
 * Lets a user find students, bind agreement barcodes to them, and print, export or redesign the
 * agreements. A search fills `students_`, and the other actions work on that table. Binding posts
 * to "pqzh/jyxys/bind", either for the current row at each scan or for the ticked rows in one run
 * numbered from BatchDialog; a row is updated after the server accepts it. Printing takes the
 * ticked rows that hold a barcode, so freshly bound students can be printed without another
 * search. Two INI files keep the print choice and the chosen template.
 */
#include "modules/modagreements/issue_form.h"

#include "framework/module.h"
#include "modules/common/actions.h"
#include "modules/common/export.h"
#include "modules/modagreements/agreement_print.h"
#include "modules/modagreements/agreement_queries.h"
#include "modules/modagreements/agreement_rules.h"
#include "platform/data/files.h"
#include "platform/data/ini_file.h"
#include "platform/report/report.h"
#include "platform/widgets/entry_boxes.h"

#include <QComboBox>

namespace kovra::agreements {
namespace {

const Columns kColumns{
    tickColumn("xz", "选择"),         {"xm", "姓名"},      {"yxzy_mc", "专业"}, {"xh", "学号"},
    {"jyxys_tm", "就业协议书条形码"}, {"sj", "绑定时间"},  {"sfz_h", "身份证"}, {"bxcc_mc", "学历"},
    {"zzmm_mc", "政治面貌"},          {"yxbj_mc", "班级"}, {"dq_mc", "生源地"}, {"jtlxdh", "家庭联系电话"},
    {"jtlxdz", "家庭通信地址"},
};

// One description for each column of issueSearch's select list, in the same order, ending with sj
// and xz; a column added there needs its place here.
const QStringList kExportDescriptions{
    "姓名", "专业",         "学号",         "就业协议书条形码", "学生档案号", "院校名称", "学历代码",
    "学历", "身份证",       "家庭联系电话", "家庭通信地址",     "生源地",     "省",       "市",
    "县",   "政治面貌代码", "政治面貌",     "毕业年份",         "班级",       "绑定时间", "选择"};

const ReplyWords kBindRefusals{{10, "绑定失败：此就业协议书已经发放过！"},
                               {20, "绑定失败：此学生已经发放就业协议书！"}};

/// Why a binding failed, in the words of the screen and of the batch log; nothing when it was done.
std::optional<QString> bindFailure(int code)
{
    // Negative codes are worded by rvToString; the rest are looked up among the refusals above.
    if (code < 0)
        return "绑定失败：" + tools::rvToString(code);
    return refusalOf(code, kBindRefusals);
}

QString importSettings()
{
    return programFolder() + "INI/dataimp10.ini";
}

QString templateSettings()
{
    return programFolder() + "INI/pqzForm.ini";
}

QString now()
{
    // This clock fills the list's binding time after a success; the server is not sent it, and the
    // next search reads the stored time instead.
    return desktop().now().toString(u"yyyy-MM-dd HH:mm:ss");
}

/// Which run of barcodes the ticked students get, and whether they are printed afterwards.
class BatchDialog : public TbaseDialogForm
{
public:
    BatchDialog(QWidget* owner, int students, bool printAfter)
        : TbaseDialogForm(owner, "jyxysff_bd", "批量绑定学生就业协议书条形码")
        , students_(students)
    {
        print_->setChecked(printAfter);
        using namespace layout;
        Column{
            label(concat("当前学生数量：", students), "Label1"),
            Form{{"起始条形码", sized(first_, 12)}, {"截止条形码", sized(last_, 12)}},
            print_,
            end_,
            Buttons{defaultButton("TeButton1", "确定", [this] { confirm(); }),
                    cancelButton(this, "TeButton2")},
        }
            .attachTo(this);
        // Moving on gives the second edit the focus, which makes the event filter show the
        // expected last barcode.
        onEnter(first_, [this] {
            if (!first_->text().trimmed().isEmpty())
                last_->setFocus();
        });
        onEnter(last_, [this] {
            if (!last_->text().trimmed().isEmpty())
                confirm();
        });
        last_->installEventFilter(this);
    }

    // 0 stands in for text that is no number, which confirm refuses, so an accepted dialog yields
    // the typed number.
    int first() const { return barcodeNumber(first_->text()).value_or(0); }
    bool printsAfter() const { return print_->isChecked(); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == last_ && event->type() == QEvent::FocusIn)
            guarded([this] { showEnd(); });
        return TbaseDialogForm::eventFilter(watched, event);
    }

    void showEnd()
    {
        if (first_->text().trimmed().isEmpty())
            return;
        const std::optional<int> first = barcodeNumber(first_->text());
        if (!first)
            return showFailure("条形码错误！", concat("“", first_->text().trimmed(), "”不是整数。"));
        // With 101 typed and 3 students it shows 00000103. The sum is taken in 64 bits, so a start
        // near the int limit cannot overflow.
        end_->setText(
            concat("截止条形码为", FormatBarcodeNumber(qint64(*first) + students_ - 1), "，请核对！"));
    }

    void confirm()
    {
        if (first_->text().trimmed().isEmpty())
            return showFailure("请输入起始条形码！");
        if (last_->text().trimmed().isEmpty())
            return showFailure("请输入截止条形码！");
        const std::optional<int> first = barcodeNumber(first_->text());
        const std::optional<int> last = barcodeNumber(last_->text());
        // Names the edit at fault: the last one if the first parses, otherwise the first.
        if (!first || !last)
            return showFailure("条形码错误！",
                               concat("“", (first ? last_ : first_)->text().trimmed(), "”不是整数。"));
        // Both ends belong to the run: 101 to 103 fits 3 students, 101 to 104 does not.
        if (qint64(*last) - *first + 1 != students_)
            return showFailure("条形码数量和学生人数不一致！");
        accept();
    }

    int students_;
    LineEdit* const first_ = new LineEdit("AdvEdit1");
    LineEdit* const last_ = new LineEdit("AdvEdit2");
    QCheckBox* const print_ = named<QCheckBox>("CheckBox1", "绑定完打印就业协议书");
    QLabel* const end_ = label("", "Label4");
};

class IssueForm : public TbaseModuleForm
{
public:
    IssueForm()
    {
        // The index is cast to Criteria::Range, so these items must keep the order Any, Bound,
        // Unbound.
        range_->addItems({"不限", "已绑定学生", "未绑定学生"});
        range_->setCurrentIndex(2);
        scanner_->setToolTip("回车键提交");
        using namespace layout;
        QWidget* rangeBoxes =
            Line{"起始条形码", sized(firstBarcode_, 10), "截止条形码", sized(lastBarcode_, 10)}.toWidget(
                "rangePanel");
        Column{
            Line{"姓名", sized(names_, 16), "专业", sized(major_, 12), "学号", sized(numbers_, 14), "校区",
                 sized(campus_, 8), "系", sized(department_, 8)},
            Line{"范围", range_, rangeBoxes, button("TeButton1", "查询(&S)", [this] { search(); }), stretch},
            alertLabel("提示：按名字查询可输入多个名字同时查询，中间用，号分隔"),
            log_,
            grow(grid_),
            Line{count_, stretch, "条形码：", sized(scanner_, 12),
                 button("TeButton3", "批量绑定", [this] { bindBatch(); }),
                 button("TeButton2", "导出列表", [this] { exportList(); }),
                 button("TeButton4", "打印", [this] { PrintAgreements(); }),
                 button("TeButton6", "打印设计", [this] { design(); })},
        }
            .attachTo(this);
        // Index 2 was set before the handler below was connected, so the boxes are hidden by hand.
        rangeBoxes->hide();
        on(range_, &QComboBox::currentIndexChanged, this, [this, rangeBoxes](int index) {
            rangeBoxes->setVisible(index != 2);
            if (index == 2) {
                // Cleared so that old bounds do not come back with the boxes.
                firstBarcode_->clear();
                lastBarcode_->clear();
            }
        });
        onEnter(firstBarcode_, [this] { lastBarcode_->setFocus(); });
        onEnter(lastBarcode_, [this] { search(); });
        on(scanner_, &ScannerEdit::scanned, this, [this](const QString& text) { bindScanned(text); });
        grid_->sortOnTitleClick();
        popupMenu(grid_, "PopupMenu1",
                  {{"N1", "全选", [this] { grid_->SetAllTicks(true); }},
                   {"N2", "全否", [this] { grid_->SetAllTicks(false); }}});
        agreement_.previewButtons = report::PreviewButton::All;
        agreement_.printsOnDefaultPrinter = true;
    }

private:
    void FormCreate() override
    {
        attempt("获取缓存失败！", [this] { scope_ = Scope::current(); });
        // Without a stored path the report keeps the built-in agreement.fr3.
        templatePath_ = IniFile(templateSettings()).text("yx_print", "report");
        if (!templatePath_.isEmpty())
            agreement_.loadUserTemplate(templatePath_);
    }

    Criteria criteria() const
    {
        // Unbound students have no barcode, so the bounds are dropped for them; either one would
        // leave no row.
        return {.names = names_->text().trimmed(),
                .major = major_->text().trimmed(),
                .numbers = numbers_->text().trimmed(),
                .campus = campus_->text().trimmed(),
                .department = department_->text().trimmed(),
                .firstBarcode = range_->currentIndex() == 2 ? QString() : firstBarcode_->text().trimmed(),
                .lastBarcode = range_->currentIndex() == 2 ? QString() : lastBarcode_->text().trimmed(),
                .range = Criteria::Range(range_->currentIndex())};
    }

    void search()
    {
        const Search query = issueSearch(scope_, criteria());
        if (!query.refusal.isEmpty()) {
            showFailure(query.refusal);
            // Compares with the exact words that finish sets in the queries, so a rewording there
            // needs the same one here.
            if (query.refusal == "请至少输入一个条件！")
                names_->setFocus();
            return;
        }
        if (!attempt("查询失败！", [&] { svr->execQuery(query.sql, students_); }))
            return;
        // From here on `students_` has the fields that printing needs, even if no student was
        // found.
        hasPrintStructure_ = true;
        count_->setText(concat("当前记录：", students_.recordCount()));
        grid_->fitColumns();
        grid_->setFocus();
    }

    bool hasRows() const { return students_.isOpen() && !students_.isEmpty(); }

    // Binds a scanned barcode to the current student. Empty scans and an empty list are ignored,
    // and the local checks come before the post, so a student already bound in the list costs no
    // request. After a success the next row becomes current, so a pile of agreements can be
    // scanned down the list.
    void bindScanned(const QString& typed)
    {
        const QString barcode = typed.trimmed();
        if (!hasRows() || barcode.isEmpty())
            return;
        if (!students_.current().text("jyxys_tm").isEmpty()) {
            ScannerEdit::refuse();
            return showFailure("该学生已经绑定！");
        }
        if (!barcodeNumber(barcode)) {
            ScannerEdit::refuse();
            return showFailure("条形码错误！", concat("“", barcode, "”不是整数。"));
        }
        // The barcode goes out as scanned, without the padding that a batch applies.
        const std::optional<int> reply =
            replyCode("提交失败！", "pqzh/jyxys/bind",
                      {{"jyxys_tm", barcode}, {"xsda_h", students_.current().text("xsda_h")}});
        if (!reply)
            return ScannerEdit::refuse();
        if (const std::optional<QString> refusal = bindFailure(*reply)) {
            ScannerEdit::refuse();
            return showFailure(*refusal);
        }
        // The tick makes printedRows pick up the student on the next print.
        students_.update({{"jyxys_tm", barcode}, {"sj", now()}, {"xz", 1}});
        if (students_.recNo() < students_.recordCount())
            students_.setRecNo(students_.recNo() + 1);
    }

    // Gives the ticked students consecutive barcodes in table order. One student's failure is
    // logged and the run goes on.
    void bindBatch()
    {
        if (!hasRows())
            return;
        int ticked = 0;
        int bound = 0;
        for (const Row& student : students_.rows()) {
            if (student.integer("xz") == 1) {
                ++ticked;
                bound += !student.text("jyxys_tm").isEmpty();
            }
        }
        if (ticked == 0) {
            grid_->setFocus();
            return showFailure("请选择要批量绑定的学生！");
        }
        // One bound student stops the whole batch before the dialog opens, since the run's length
        // must equal the number of ticks.
        if (bound > 0) {
            grid_->setFocus();
            return showFailure(concat("选中的学生中有", bound, "个已经绑定，请取消后继续！"));
        }
        // `pt2` holds the print choice of the last batch.
        BatchDialog dialog(this, ticked, IniFile(importSettings()).integer("yx_print", "pt2") != 0);
        if (!runModal(dialog))
            return;
        const bool printsAfter = dialog.printsAfter();
        log_->start();
        const int current = students_.recNo();
        // One below the start, because the loop raises it before use.
        qint64 number = qint64(dialog.first()) - 1;
        for (int row = 1; row <= students_.recordCount(); ++row) {
            students_.setRecNo(row);
            const Row student = students_.current();
            if (student.integer("xz") != 1)
                continue;
            // The number advances even if the post then fails, so barcodes stay matched to
            // students: from 101, if the second fails, the third still gets 103.
            const QString barcode = FormatBarcodeNumber(++number);
            const QString name = student.text("xm");
            std::optional<int> reply;
            // A thrown error becomes text for the log and leaves `reply` unset, so `reply` is read
            // after this test.
            if (const std::optional<QString> failure = failureOf([&] {
                    reply = svr->execServlet("pqzh/jyxys/bind",
                                             {{"jyxys_tm", barcode}, {"xsda_h", student.text("xsda_h")}})
                                .code();
                })) {
                log_->add(name + "提交失败：" + *failure);
                continue;
            }
            if (const std::optional<QString> refusal = bindFailure(*reply)) {
                log_->add(name + *refusal);
                continue;
            }
            // The loop made this row current, so the update lands on the student just posted; its
            // tick is already set.
            students_.update({{"jyxys_tm", barcode}, {"sj", now()}});
            log_->add(name + "绑定成功！");
        }
        log_->add("提交完毕！");
        students_.setRecNo(current);
        grid_->fitColumns();
        grid_->setFocus();
        // Saved whatever became of the single posts, and before printing.
        attempt("保存设置失败！", [&] {
            IniFile settings(importSettings());
            settings.set("yx_print", "pt2", printsAfter ? "1" : "0");
            settings.save();
        });
        if (printsAfter)
            PrintAgreements();
    }

    void exportList()
    {
        exportRows(this, students_, {.done = "导出完毕！", .descriptions = kExportDescriptions});
    }

    void PrintAgreements()
    {
        // Before the first successful search there are no fields to print from.
        if (!hasPrintStructure_)
            return showFailure("请选择要打印的学生！");
        const RowSet printed = printedRows(students_.rows());
        printTable_.load(printed);
        if (printed.isEmpty())
            return showFailure("请选择要打印的学生！");
        // design() uses the same dataset name, so a template drawn there finds its rows here.
        agreement_.data = {.datasets{{"frxDBDataset1", printed}}};
        attempt("打印失败！", [this] { agreement_.showPreview(); });
    }

    void design()
    {
        showInfo("修改打印设计后请注意保存修改结果！");
        if (!hasPrintStructure_)
            agreement_.data = {.datasets{{"frxDBDataset1", RowSet(students_.fields())}}};
        attempt("打印设计失败！", [this] { agreement_.showDesigner(); });
        // Nothing to store when the designer's template has no file or is the one already known.
        if (agreement_.fileName().isEmpty() || agreement_.fileName() == templatePath_)
            return;
        // Set before saving, so the new path holds for this form even if the INI file cannot be
        // written.
        templatePath_ = agreement_.fileName();
        attempt("保存设置失败！", [this] {
            IniFile settings(templateSettings());
            settings.set("yx_print", "report", templatePath_);
            settings.save();
        });
    }

    Scope scope_;
    QString templatePath_;
    bool hasPrintStructure_ = false;
    // Declared before the grid, which is built on it; members are initialized in this order.
    MemTable students_{"kbmMemTable1", this};
    MemTable printTable_{"kbmMemTable2", this};
    LineEdit* const names_ = new LineEdit("AdvEdit1");
    LineEdit* const major_ = new LineEdit("AdvEdit2");
    LineEdit* const numbers_ = new LineEdit("AdvEdit3");
    LineEdit* const campus_ = new LineEdit("AdvEdit7");
    LineEdit* const department_ = new LineEdit("AdvEdit8");
    QComboBox* const range_ = named<QComboBox>("ComboBox1");
    LineEdit* const firstBarcode_ = new LineEdit("AdvEdit5");
    LineEdit* const lastBarcode_ = new LineEdit("AdvEdit6");
    ScannerEdit* const scanner_ = new ScannerEdit("AdvEdit4");
    QLabel* const count_ = label("当前记录：0", "TeLabel1");
    LogPanel* const log_ = new LogPanel("Panel3", "TeButton5", LogPanel::OnClose::HideAndEmpty);
    Grid* const grid_ = new Grid("DBAdvStringGrid1", students_, kColumns);
    report::Report agreement_{":/modagreements/agreement.fr3", this};
};

} // namespace

QWidget* newIssueForm()
{
    return new IssueForm;
}

} // namespace kovra::agreements
