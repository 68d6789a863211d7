/*
 * Builds four modal windows around the centre's list: a record's history, a cross-check by
 * identity number, a report and a column chooser. The show functions read the key from the current
 * row of the caller's table, make the dialog on the stack and stay in runModal until it closes.
 * The two querying dialogs fill their tables in the constructor, so an error appears before the
 * window does. The chooser asks the server nothing; its result is read through chosen() after
 * runModal reports acceptance.
 */
#include "modules/modcentrestudents/record_dialogs.h"

#include "framework/module.h"
#include "modules/common/words.h"
#include "modules/modcentrestudents/centre_queries.h"

#include <QPlainTextEdit>

namespace kovra::centre {
namespace {

// A blank text comes back unchanged, so dateOnly is called only with text to cut.
QString dateOrEmpty(const QString& text)
{
    return trim(text).isEmpty() ? text : dateOnly(text);
}

// The same guard for the state code: a row without a state shows a blank cell instead of the name
// of some code.
QString stateOrEmpty(const QString& text)
{
    return trim(text).isEmpty() ? text : archiveStateName(text);
}

// toInt gives 0 for a text that is not a number, so such a text is looked up as entry 0; only a
// blank one bypasses the table.
QString userKindOrEmpty(const QString& text)
{
    return trim(text).isEmpty() ? text : tools::constStr(tools::kUserKindNames, text.toInt());
}

// The first string of an entry must be a field that trajectoryOf returns, the second is the title.
// The function, where given, turns the stored text into the shown one.
const Columns kTrajectoryColumns{
    {"fssj", "发生时间", dateOrEmpty},
    {"comm", "备注"},
    {"dazt_h", "派遣状态", stateOrEmpty},
    {"dwxz_mc", "单位性质"},
    {"zgdw_mc", "主管单位"},
    {"dq_mc", "单位所在地"},
    {"syyt_mc", "使用意图"},
    {"jtdwmc", "具体单位名称"},
    {"dwlxr", "单位联系人"},
    {"dwlxdh", "单位联系电话"},
    {"qysj", "签约时间", dateOrEmpty},
    {"fasj", "方案时间", dateOrEmpty},
    {"jy_xysbh", "就业协议书编号"},
    {"zhjyly_mc", "暂缓就业理由"},
    {"dabh", "暂缓档案编号"},
    {"da_sfzk", "档案是否在库"},
    {"czr", "操作人代码"},
    {"czr_yhlb", "操作人用户类别", userKindOrEmpty},
};

class TrajectoryDialog : public TbaseDialogForm
{
public:
    TrajectoryDialog(QWidget* owner, const QString& key, const QString& name)
        : TbaseDialogForm(owner, "zxxszl_gjForm", name)
    {
        auto* grid = new Grid("DBAdvStringGrid1", trajectory_, kTrajectoryColumns);
        grid->sortOnTitleClick();
        using namespace layout;
        Column{grow(grid), Buttons{defaultButton("TeButton1", "关闭窗口", [this] { accept(); })}}.attachTo(
            this);
        resize(688, 453);
        // The result of attempt is ignored: after a failed query the message is shown and the
        // window still opens. The columns are fitted afterwards because their widths depend on the
        // rows.
        attempt("链接数据库失败！", [&] { svr->execQuery(trajectoryOf(key), trajectory_); });
        grid->fitColumns();
    }

private:
    MemTable trajectory_{"kbmMemTable1"};
};

class CrossCheckDialog : public TbaseDialogForm
{
public:
    CrossCheckDialog(QWidget* owner, const QString& identity)
        : TbaseDialogForm(owner, "zxxszl_zgxcForm", "资格审查协查")
    {
        // Neither grid is given a column list, unlike the trajectory grid, so this dialog does not
        // fix which fields appear. The upper grid keeps its height of 199 and the lower one takes
        // the remaining space.
        auto* upper = new Grid("DBAdvStringGrid1", records_);
        auto* lower = new Grid("DBAdvStringGrid2", registry_);
        upper->setFixedHeight(199);
        using namespace layout;
        Column{upper, grow(lower), Buttons{defaultButton("Button1", "关闭", [this] { accept(); })}}.attachTo(
            this);
        resize(790, 485);
        // The registry is asked only after the first query has succeeded, so one broken connection
        // gives one message instead of two.
        if (attempt("链接数据库失败！", [&] { svr->execQuery(recordsOfIdentity(identity), records_); })) {
            upper->fitColumns();
            attempt("链接数据库失败！", [&] { svr->execQuery(registryOfIdentity(identity), registry_); });
            lower->fitColumns();
        }
    }

private:
    MemTable records_{"kbmMemTable1"};
    MemTable registry_{"kbmMemTable2"};
};

class ReportDialog : public TbaseDialogForm
{
public:
    ReportDialog(QWidget* owner, const QStringList& lines)
        : TbaseDialogForm(owner, "zxxszl_msgForm", "信息")
    {
        auto* memo = named<QPlainTextEdit>("Memo1");
        memo->setReadOnly(true);
        memo->setPlainText(lines.join('\n'));
        // Enter inside the memo closes the report just as the button does.
        onEnter(memo, [this] { accept(); });
        using namespace layout;
        Column{grow(memo), Buttons{defaultButton("Button1", "确定", [this] { accept(); })}}.attachTo(this);
        resize(408, 232);
    }
};

// Edits a private table with one row per offered column and a tick of 0 or 1. The caller's list is
// only read, and chosen_ stays empty until confirm() accepts.
class ColumnChooser : public TbaseDialogForm
{
public:
    ColumnChooser(QWidget* owner, const ListColumns& shown)
        : TbaseDialogForm(owner, "zxxszl_setForm", "设定显示字段")
    {
        RowSet offered({{"name", FieldType::String, 20},
                        {"value", FieldType::String, 20},
                        {"select", FieldType::Integer}});
        const ListColumns& columns = offeredColumns();
        // titles and fields are parallel lists: index i must mean the same column in both, and
        // they need equal lengths. The tick is found by title, so two offered columns with one
        // title would be ticked together.
        for (qsizetype i = 0; i < columns.titles.size(); ++i)
            offered.append(
                Row(offered.fields(), {{"name", columns.titles[i]},
                                       {"value", columns.fields[i]},
                                       {"select", shown.titles.contains(columns.titles[i]) ? 1 : 0}}));
        choice_.load(offered);
        auto* grid =
            new Grid("DBAdvStringGrid1", choice_,
                     {{"name", "字段名称"}, {"value", "字段代码"}, tickColumn("select", "是否显示")});
        grid->setColumnWidth(0, 150);
        grid->setColumnWidth(1, 150);
        grid->setColumnWidth(2, 80);
        using namespace layout;
        Column{grow(grid), Buttons{defaultButton("Button1", "确定", [this] { confirm(); }),
                                   cancelButton(this, "Button2")}}
            .attachTo(this);
        resize(420, 560);
    }

    ListColumns chosen() const { return chosen_; }

private:
    void confirm()
    {
        // With no columns offered, the button does nothing and the dialog stays open.
        if (choice_.isEmpty())
            return;
        // The selection column always leads the result and is not offered for choice, so the size
        // starts at 1.
        ListColumns chosen{{"选择"}, {"xz"}};
        for (const Row& row : choice_.rows()) {
            if (row.integer("select") == 1) {
                chosen.titles.append(row.text("name"));
                chosen.fields.append(row.text("value"));
            }
        }
        // Size 1 means that nothing was ticked; two ticks would give 3. The warning leaves the
        // dialog open with the ticks as they are.
        if (chosen.titles.size() == 1)
            return showWarning("至少要显示一个字段！");
        chosen_ = chosen;
        accept();
    }

    MemTable choice_{"kbmMemTable1"};
    ListColumns chosen_;
};

} // namespace

void showTrajectory(QWidget* owner, const MemTable& rows)
{
    // A closed or empty table has no current row to read, so the call returns silently.
    if (!rows.isOpen() || rows.isEmpty())
        return;
    TrajectoryDialog dialog(owner, rows.current().text("xsda_h"), rows.current().text("xm"));
    runModal(dialog);
}

void showCrossCheck(QWidget* owner, const MemTable& rows)
{
    if (!rows.isOpen() || rows.isEmpty())
        return;
    CrossCheckDialog dialog(owner, rows.current().text("sfz_h"));
    runModal(dialog);
}

void showReport(QWidget* owner, const QStringList& lines)
{
    ReportDialog dialog(owner, lines);
    runModal(dialog);
}

// A returned list holds at least two columns, the selection column and one ticked, because
// confirm() refuses anything less.
std::optional<ListColumns> chooseListColumns(QWidget* owner, const ListColumns& shown)
{
    ColumnChooser chooser(owner, shown);
    if (!runModal(chooser))
        return std::nullopt;
    return chooser.chosen();
}

} // namespace kovra::centre
