/*
 * Searches the governed students and prints transfer slips, a hand-over list or envelopes for the
 * ticked ones, or exports all that were found. A print numbers the ticked rows first and then
 * previews the report, as the reports read the number from the rows; the hand-over list is sent to
 * the server before that. Serial numbers rest on two values: settings_.start, where a print
 * begins, and next_, the number after the last one given out. A new search moves the first up to
 * the second. FormCreate reads the settings from an INI file and canClose() writes them back.
 */
#include "modules/modarchives/print_form.h"

#include "framework/core/values.h"
#include "framework/module.h"
#include "modules/common/export.h"
#include "modules/common/ticked.h"
#include "modules/modarchives/archive_queries.h"
#include "platform/data/counts.h"
#include "platform/data/files.h"
#include "platform/data/ini_file.h"
#include "platform/report/report.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace kovra::archives {
namespace {

const Columns kColumns{
    tickColumn("xz", "选择"),
    {"xm", "姓名"},
    {"xh", "学号"},
    {"xbmc", "性别", words({{1, "男"}, {2, "女"}})},
    {"yxzy_mc", "专业"},
    {"dazt_h", "档案状态",
     [](const QString& state) {
         // An empty state is shown as empty. Without the test toInt() would make it 0, and the row
         // would carry the name of state 0.
         return state.isEmpty() ? state : tools::constStr(tools::kArchiveStateNames, state.toInt());
     }},
    {"jtdwmc", "具体单位名称"},
    {"dwxz_mc", "单位性质"},
    {"daqx", "档案去向"},
    {"daqxyjdz", "邮寄地址"},
    {"bdz_h", "报到证号"},
};

constexpr char kSection[] = "yx_dady";

QString settingsPath()
{
    // Reading, saving on close and storing the template all take the path from here, so they work
    // on the same file.
    return programFolder() + "INI/dataimp10.ini";
}

/// What the print settings hold.
struct PrintSettings
{
    QString shortName;  ///< yxjc
    QString department; ///< bm
    QString localName;  ///< dqjc
    int start = 1;      ///< bh
    int mode = 1;       ///< dylx: 1 serial numbers, 2 the student number
};

/// "打印内容设定".
class SettingsDialog : public TbaseDialogForm
{
public:
    SettingsDialog(QWidget* owner, const PrintSettings& settings)
        : TbaseDialogForm(owner, "daqx_setForm", "打印内容设定")
    {
        (settings.mode == 2 ? byNumber_ : bySerial_)->setChecked(true);
        start_->setValue(settings.start);
        shortName_->setValue(settings.shortName);
        department_->setValue(settings.department);
        localName_->setValue(settings.localName);
        using namespace layout;
        Column{
            "打印序号：",
            byNumber_,
            bySerial_,
            Form{{"当前起始序号", start_},
                 {"传递单学校简称：", shortName_},
                 {"负责本项工作的部门：", department_},
                 {"本地简称：", localName_}},
            Buttons{defaultButton("Button1", "关闭窗口", [this] { closeWindow(); })},
        }
            .attachTo(this);
    }

    // A blank start number keeps the one from before: with 120 set and the box cleared, the result
    // is 120. The other texts are taken as they stand, trimmed, even when blank.
    PrintSettings settings(const PrintSettings& before) const
    {
        return {.shortName = trim(shortName_->text()),
                .department = trim(department_->text()),
                .localName = trim(localName_->text()),
                .start = start_->text().isEmpty() ? before.start : start_->text().toInt(),
                .mode = byNumber_->isChecked() ? 2 : 1};
    }

private:
    void closeWindow()
    {
        // The short name is the only entry that is required; the focus is put on it before the
        // warning, so the user can type right after closing the message.
        if (trim(shortName_->text()).isEmpty()) {
            shortName_->setFocus();
            return showWarning("院校简称不能为空！");
        }
        accept();
    }

    QRadioButton* const byNumber_ = named<QRadioButton>("RadioButton1", "采用学号作为打印序号。");
    QRadioButton* const bySerial_ = named<QRadioButton>("RadioButton2", "自定义打印起始序号。");
    // A lambda called on the spot lets the pointer stay const although the validator is attached
    // after the box was built. The edit is the validator's parent and deletes it.
    LineEdit* const start_ = [] {
        auto* edit = new LineEdit("AdvEdit1");
        // The upper bound of nine digits is below 2147483647, so the number read by settings()
        // fits a 32-bit int.
        edit->setValidator(new QIntValidator(0, 999999999, edit));
        return edit;
    }();
    LineEdit* const shortName_ = new LineEdit("AdvEdit2");
    LineEdit* const department_ = new LineEdit("AdvEdit3", 20);
    LineEdit* const localName_ = new LineEdit("AdvEdit4");
};

/// "信息": the server's messages, one a line.
class MessagesDialog : public TbaseDialogForm
{
public:
    MessagesDialog(QWidget* owner, const QStringList& lines)
        : TbaseDialogForm(owner, "dagl_errForm", "信息")
    {
        auto* text = named<QPlainTextEdit>("Memo1");
        text->setReadOnly(true);
        text->setPlainText(lines.join('\n'));
        using namespace layout;
        Column{grow(text), Buttons{defaultButton("Button1", "确定", [this] { accept(); })}}.attachTo(this);
    }
};

class PrintForm : public TbaseModuleForm
{
public:
    PrintForm()
    {
        grid_->sortOnTitleClick();
        // Nothing can be printed until a search has found rows; searchStudents() sets these three
        // again after each successful query.
        for (QPushButton* button : {transfer_, handOver_, envelope_})
            button->setEnabled(false);
        exportButton_->setToolTip("导出管辖专业学生数据");
        for (report::Report* report : {&transferReport_, &handOverReport_, &envelopeReport_})
            report->printsOnDefaultPrinter = true;
        const auto hasRows = [this] { return rows_.isOpen() && !rows_.isEmpty(); };
        popupMenu(grid_, "TePopupMenu1",
                  {{"CustomItem1", "选择", [this] { grid_->SetSelectedTicks(true); }, hasRows},
                   {"CustomItem2", "全选", [this] { grid_->SetAllTicks(true); }, hasRows},
                   {"CustomItem3", "取消选择", [this] { grid_->SetSelectedTicks(false); }, hasRows},
                   {"CustomItem4", "全否", [this] { grid_->SetAllTicks(false); }, hasRows}});
        using namespace layout;
        Column{
            Line{"管辖专业", sized(majors_, 30), "档案去向", sized(destination_, 16), search_, "姓名",
                 sized(name_, 10), unprinted_, Stretch()},
            grow(grid_),
            count_, // Under the grid, as in the other lists, so that no count can crowd the search row.
            Buttons{button("Button1", "打印设定", [this] { editSettings(); }), exportButton_, transfer_,
                    handOver_, envelope_, button("Button8", "编辑交寄单", [this] { designHandOver(); }),
                    button("Button9", "编辑信封", [this] { envelopeReport_.showDesigner(); })},
        }
            .attachTo(this);
    }

private:
    void FormCreate() override
    {
        const bool started = attempt("获取缓存失败！", [this] {
            // The order matters: the query for the majors needs the scope, and readSettings()
            // later uses the institution's name. If one step fails the rest are skipped and
            // searching is turned off.
            scope_ = Scope::current();
            institutionName_ = svr->getContext()->getAttribute("login.yx_mc");
            MemTable majors;
            svr->execQuery(governedMajors(scope_), majors);
            majors_->MakeTreeFromTable(majors.rows(), "yxzy_h", "yxzy_mc", "224");
        });
        if (!started)
            return search_->setEnabled(false);
        attempt("读取打印设定失败！", [this] { readSettings(); });
        started_ = true;
    }

    void readSettings()
    {
        const IniFile ini(settingsPath());
        // Each second text is the value for a missing entry; the short name falls back to the
        // institution's name, which must therefore be known by now.
        settings_ = {.shortName = ini.text(kSection, "yxjc", institutionName_),
                     .department = ini.text(kSection, "bm", "档案室"),
                     .localName = ini.text(kSection, "dqjc", "岚"),
                     .start = ini.integer(kSection, "bh", 1),
                     .mode = ini.integer(kSection, "dylx", 1)};
        const QString userTemplate = ini.text(kSection, "jjd");
        // Replaces the built-in hand-over report by the template that the user saved in
        // designHandOver().
        if (!userTemplate.isEmpty())
            handOverReport_.loadUserTemplate(userTemplate);
    }

    bool canClose() override
    {
        // After a start that broke off, the settings were never read, and saving would put the
        // defaults over the values in the file.
        if (started_) {
            attempt("保存打印设定失败！", [this] {
                IniFile ini(settingsPath());
                ini.set(kSection, "yxjc", settings_.shortName);
                ini.set(kSection, "bm", settings_.department);
                ini.set(kSection, "dqjc", settings_.localName);
                // The next session goes on where this one stopped: with start 100 and five rows
                // numbered, 105 is written. While next_ is 0, no serial numbers were given out and
                // the start itself is kept.
                ini.set(kSection, "bh", next_ > 0 ? next_ : settings_.start);
                ini.set(kSection, "dylx", settings_.mode);
                ini.save();
            });
        }
        // A failed save is reported but does not keep the window open.
        return true;
    }

    void searchStudents()
    {
        PrintSearch search{.unprintedOnly = unprinted_->isChecked(),
                           .destination = trim(destination_->text()),
                           .name = trim(name_->text())};
        // The key is read only when the box shows a text; otherwise the search has no major.
        if (!trim(majors_->text()).isEmpty())
            search.major = QString::number(majors_->GetKeyInTreeCombo());
        const Sql conditions = printConditions(scope_, search);
        if (!attempt("链接数据库失败！", [&] { svr->execQuery(printRows(conditions), rows_); }))
            return;
        // Kept only once the query has worked, so an export always uses the conditions of the rows
        // that are shown.
        conditions_ = conditions;
        count_->setText(concat("当前记录数：", rows_.recordCount()));
        for (QPushButton* button : {transfer_, handOver_, envelope_})
            button->setEnabled(!rows_.isEmpty());
        // Numbers move on with a new search, not with each print. After 100 to 104 were given,
        // next_ is 105 and the start becomes 105; before that, printing the same ticks again
        // begins at 100 once more, so slip and envelope of a student can bear the same number.
        settings_.start = std::max(settings_.start, next_);
        grid_->fitColumns();
        grid_->setFocus();
    }

    /// Gives the ticked rows, which alone are shown, their document numbers.
    void numberTicked()
    {
        // Worked out before a row is touched, so an Error leaves the rows and next_ as they were.
        // With start 100 and three rows ticked, they get 100, 101 and 102, and next_ becomes 103.
        // In mode 2 each row gets its student number, and next_ does not change.
        const int next = nextNumber();
        int i = 0;
        const int start = settings_.start;
        const bool byNumber = settings_.mode == 2;
        rows_.updateAll(
            [&](Row& row) { row.set("bh", byNumber ? row.text("xh") : QString::number(start + i++)); });
        if (!byNumber)
            next_ = next;
    }

    /// The serial number after the ticked rows' numbers; an Error when they would not stay numbers.
    int nextNumber() const
    {
        return settings_.mode == 2 ? next_ : countPlus(settings_.start, rows_.recordCount(), "起始编号");
    }

    void preview(report::Report& report, QMap<QString, QString> variables)
    {
        const QDate date = today();
        // The map is a copy, so the date can be added without changing the caller's. A "year",
        // "month" or "day" given by the caller would be replaced.
        variables.insert({{"year", date.toString(u"yyyy")},
                          {"month", date.toString(u"MM")},
                          {"day", date.toString(u"dd")}});
        report.data = {.datasets{{"students", rows_.rows()}}, .variables = variables};
        attempt("打印失败！", [&] { report.showPreview(); });
    }

    void printTicked(report::Report& report, const QMap<QString, QString>& variables)
    {
        if (!rows_.isOpen() || rows_.isEmpty())
            return;
        actOnTicked(*grid_, "xz", "请在要打印数据的选择字段打勾！", [&] {
            // Must come before preview(), which copies the rows into the report together with
            // their "bh". Both run inside the action, where only the ticked rows are visible.
            numberTicked();
            preview(report, variables);
        });
    }

    void printHandOver()
    {
        if (!rows_.isOpen() || rows_.isEmpty())
            return;
        actOnTicked(*grid_, "xz", "请在要打印数据的选择字段打勾！", [this] {
            // Called for its check alone: if the numbers would run out of range, the Error comes
            // before the server has been told of a hand-over.
            nextNumber();
            RequestFields fields;
            // Here the count goes first and the items follow with indexes from 0, unlike the lists
            // built by countLast().
            fields.addCount("xsda_h", rows_.recordCount());
            int i = 0;
            for (const Row& row : rows_.rows())
                fields.addItem("xsda_h", i++, row.text("xsda_h"));
            ValueList reply;
            // A failed request is shown, and the list still printed.
            if (const std::optional<QString> failure =
                    failureOf([&] { reply = svr->execServlet("dagl/print", fields); })) {
                showFailure("提交失败！", *failure);
            } else if (reply.value().typeId() == QMetaType::QString) {
                // A text reply carries messages separated by '|', so "A|B" is shown as two lines.
                // The list is then not printed.
                MessagesDialog messages(this, reply.text().split('|'));
                runModal(messages);
                return;
            } else if (const std::optional<int> code = attempt("提交失败！", [&] { return reply.code(); });
                       !code) {
                // The reply held no readable code; attempt() has reported that, and nothing is
                // printed.
                return;
            } else if (*code < 0) {
                return showFailure("提交失败：" + tools::rvToString(*code));
            }
            // Reached after a code of zero or more, and also after a request that failed.
            numberTicked();
            // "cnt" is the number of ticked rows, since the others are out of sight during the
            // action.
            preview(handOverReport_, {{"cnt", QString::number(rows_.recordCount())}});
        });
    }

    void exportStudents()
    {
        if (!rows_.isOpen() || rows_.isEmpty())
            return showInfo("请先查询出要导出的学生数据！");
        MemTable exported("kbmMemTable2");
        // Queries anew with the conditions of the last successful search, so neither the ticks nor
        // texts typed since then have an effect.
        if (!attempt("链接数据库失败！", [&] { svr->execQuery(printExport(conditions_), exported); }))
            return;
        // The grid had rows, but the data may have changed on the server since the search.
        if (exported.isEmpty())
            return showInfo("请先查询出要导出的学生数据！");
        exportRows(this, exported, {.done = "导出完毕！"});
    }

    void editSettings()
    {
        SettingsDialog dialog(this, settings_);
        runModal(dialog);
        // The dialog has no cancel button, so its values are taken over whatever runModal()
        // returns.
        settings_ = dialog.settings(settings_);
    }

    void designHandOver()
    {
        handOverReport_.showDesigner();
        // Without a file name there is no saved template to remember, and the entry in the
        // settings stays as it is.
        if (handOverReport_.fileName().isEmpty())
            return;
        attempt("保存打印设定失败！", [this] {
            IniFile ini(settingsPath());
            // Stored at once and not on closing, because canClose() does not write this entry.
            ini.set(kSection, "jjd", QDir::toNativeSeparators(handOverReport_.fileName()));
            ini.save();
        });
    }

    Scope scope_;
    QString institutionName_;
    PrintSettings settings_;
    // 0 until a first serial number was given out in this window.
    int next_ = 0;
    bool started_ = false;
    Sql conditions_;
    MemTable rows_{"kbmMemTable1"};
    TKvAdvTreeCombo* const majors_ = new TKvAdvTreeCombo("KvAdvTreeCombo1");
    LineEdit* const destination_ = new LineEdit("AdvEdit1");
    QPushButton* const search_ = button("TeButton1", "搜索(&S)", [this] { searchStudents(); });
    LineEdit* const name_ = new LineEdit("AdvEdit2");
    QCheckBox* const unprinted_ = named<QCheckBox>("CheckBox1", " 剩余未打印数据");
    QLabel* const count_ = label({}, "TeLabel2");
    Grid* const grid_ = new Grid("DBAdvStringGrid1", rows_, kColumns);
    QPushButton* const exportButton_ = button("Button2", "导出数据", [this] { exportStudents(); });
    // The variables are put together at the click, so a change made in the settings dialog shows
    // in the next print.
    QPushButton* const transfer_ = button("Button3", "打印传递单", [this] {
        printTicked(
            transferReport_,
            {{"yxjc", settings_.shortName}, {"bm", settings_.department}, {"dqjc", settings_.localName}});
    });
    QPushButton* const handOver_ = button("Button4", "打印交寄单", [this] { printHandOver(); });
    QPushButton* const envelope_ = button("Button5", "打印信封", [this] {
        printTicked(envelopeReport_, {{"bm", settings_.department}});
    });
    // The buttons above refer to the reports only inside their lambdas, which run after
    // construction, so the reports may be declared later.
    report::Report transferReport_{":/modarchives/transfer.fr3", this};
    report::Report handOverReport_{":/modarchives/handover.fr3", this};
    report::Report envelopeReport_{":/modarchives/envelope.fr3", this};
};

} // namespace

QWidget* newPrintForm()
{
    // Built without a parent, like the other forms, so the caller takes charge of it.
    return new PrintForm;
}

} // namespace kovra::archives
