/*
 * Builds the form that counts a year's students by state for each major, with a filter, an export
 * and a footer of totals. The year comes from the server's cache when the form is created and from
 * the box afterwards, and LoadStatusCounts turns it into rows of counts_. That memory table is the
 * centre of the form: the grid shows it, the filter narrows it and the export reads it. The filter
 * dialog only collects a choice, which filterBy then applies to the table and records for the
 * tooltip.
 */
#include "modules/modreports/status_form.h"

#include "framework/module.h"
#include "modules/common/export.h"
#include "modules/modreports/headcount_queries.h"
#include "modules/modreports/headcount_rules.h"
#include "modules/modreports/year_box.h"
#include "platform/widgets/grid_totals.h"

#include <QCheckBox>

namespace kovra::reports {
namespace {

// The order matters: filterBy uses a grid column's number as an index into this list, and the
// first kFilterColumns entries are the text columns that may be filtered. A new column placed
// among them moves that boundary.
const Columns kColumns{{"yxzy_mc", "专业名称"},
                       {"bxcc_mc", "学历"},
                       {"x", "系"},
                       {"xq_x", "校区"},
                       {"xz", "学制"},
                       {"init", "未审查"},
                       {"init_wtg", "审查未通过"},
                       {"bys", "审查通过"},
                       {"sqzh", "申请暂缓"},
                       {"nzhjy", "拟暂缓"},
                       {"yzhjy", "已暂缓"},
                       {"sqpq", "申请派遣"},
                       {"sqgp", "申请改派"},
                       {"npq", "拟派遣"},
                       {"ypq", "已派遣"},
                       {"hj", "合计"}};

/// The columns that a right click filters by.
constexpr int kFilterColumns = 4;

/// Asks for the beginning of the texts to keep, or whether to clear the filter.
class FilterDialog : public TbaseDialogForm
{
public:
    explicit FilterDialog(QWidget* owner)
        : TbaseDialogForm(owner, "print_rstjForm_filter", "过滤条件")
        , caption_(label({}, "Label1"))
        , text_(new LineEdit("Edit1"))
        , clear_(named<QCheckBox>("CheckBox1", "清除过滤条件"))
    {
        using namespace layout;
        Column{
            Line{caption_, grow(text_)}, clear_,
            Buttons{defaultButton("Button1", "确定", [this] { confirm(); }), cancelButton(this, "Button2")}}
            .attachTo(this);
    }

    /// True when confirmed.
    bool ask(const QString& title, const QString& text)
    {
        // The dialog is kept and asked again, so the title and the text are set anew for the cell
        // just clicked.
        caption_->setText(title + "：");
        text_->setText(text);
        return runModal(*this);
    }

    QString text() const { return text_->text(); }
    bool clears() const { return clear_->isChecked(); }

private:
    void confirm()
    {
        // A blank text is refused only while the clearing box is unticked, because clearing needs
        // no text. The early return leaves the dialog open.
        if (!clears() && isBlank(text_->text()))
            return showMessage("过滤内容为空！");
        accept();
    }

    QLabel* const caption_;
    LineEdit* const text_;
    QCheckBox* const clear_;
};

class StatusForm : public TbaseModuleForm
{
public:
    // The members are initialised in the order of their declaration, so counts_ exists before the
    // grid that is built on it. Declaring counts_ after grid_ would break this.
    StatusForm()
        : year_(yearBox("AdvEdit1", [this] { count(); }))
        , grid_(new Grid("DBAdvStringGrid2", counts_, kColumns))
    {
        grid_->sortOnTitleClick();
        grid_->setContextMenuPolicy(Qt::CustomContextMenu);
        // indexAt gives an invalid index for a click beside the cells, which filterBy ignores.
        on(grid_, &QWidget::customContextMenuRequested, this,
           [this](QPoint point) { filterBy(grid_->indexAt(point)); });

        using namespace layout;
        auto* totals = new GridTotals("totals", *grid_, "yxzy_mc", kStateCountFields);
        totals->setCountField("bxcc_mc");
        totals->setNumberFormat("%.f");
        const Column table{grow(grid_), totals};
        // Without spacing the totals sit directly under the grid and read as its footer.
        table.layout->setSpacing(0);
        Column{
            Line{"统计年份：", sized(year_, 6), button("Button2", "统计", [this] { count(); }),
                 button("Button1", "导出", [this] { exportCounts(); }), stretch},
            grow(table),
        }
            .attachTo(this);
    }

private:
    // When the current year can't be had, the box shows "0" and nothing is queried, so counts_
    // stays unopened until the user enters a year and counts.
    void FormCreate() override
    {
        if (!attempt("查询失败！",
                     [this] { year_->setText(QString::number(univCache().getCurrentYear())); })) {
            year_->setText("0");
            return;
        }
        year = year_->text();
        LoadStatusCounts(year);
    }

    void count()
    {
        if (year_->text().isEmpty())
            return showMessage("统计年份不能为空！");
        year = year_->text();
        LoadStatusCounts(year);
    }

    // Runs the query inside attempt and reshapes its rows with countsByState before they go into
    // the table. A failed query returns false before the table is touched, so the earlier rows
    // stay in the grid.
    bool LoadStatusCounts(const QString& loadedYear)
    {
        const auto counts = attempt("查询失败！", [&] {
            const context& login = *svr->getContext();
            return svr->execQuery(headcountByState(login.getInteger("login.yx_h"),
                                                   login.getInteger("login.yx_uid"), loadedYear));
        });
        if (!counts)
            return false;
        counts_.load(countsByState(*counts));
        grid_->fitColumns();
        showHint();
        return true;
    }

    void filterBy(const QModelIndex& cell)
    {
        // With kFilterColumns at 4, columns 0 to 3 pass and the counts from column 4 on are
        // refused. The table must also have been loaded once.
        if (!cell.isValid() || cell.column() >= kFilterColumns || !counts_.isOpen())
            return;
        // Created at the first use and then reused; the form is passed to it as owner.
        if (!filter_)
            filter_ = new FilterDialog(this);
        const GridColumn& column = kColumns[cell.column()];
        if (!filter_->ask(column.title, cell.data().toString()))
            return;
        // Ticking the clearing box wins over whatever text stands in the dialog. The condition is
        // emptied with the filter, since the tooltip is built from it.
        if (filter_->clears()) {
            counts_.clearFilter();
            condition_.clear();
        } else {
            // The field and the text are captured by value, so the filter doesn't change when the
            // dialog is opened again with another text. The match is on the beginning: "计算" keeps
            // "计算机" but not "应用计算".
            const QString field = column.field;
            const QString beginning = filter_->text();
            counts_.setFilter(
                [field, beginning](const Row& row) { return row.text(field).startsWith(beginning); });
            condition_ = column.title + "=" + beginning;
        }
        showHint();
    }

    void showHint()
    {
        QString hint = "统计年份：" + year;
        if (counts_.isFiltered())
            hint += "\n过滤条件：\n  " + condition_;
        grid_->setToolTip(hint);
    }

    void exportCounts()
    {
        // Before the first successful load there is nothing to export. A table that was loaded but
        // holds no rows is still exported.
        if (counts_.isOpen())
            exportRows(this, counts_, {.evenWhenEmpty = true});
    }

    QString year;
    MemTable counts_{"kbmMemTable2"};
    LineEdit* const year_;
    Grid* const grid_;
    FilterDialog* filter_ = nullptr;
    QString condition_;
};

} // namespace

QWidget* newStatusForm()
{
    return new StatusForm;
}

} // namespace kovra::reports
