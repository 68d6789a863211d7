/*
 * Shows in a dialog how many students have barcodes, grouped as the user chooses. Each count runs
 * the query, then rebuilds the grid's columns and the totals line around the chosen grouping.
 */
#include "modules/modagreements/binding_counts.h"

#include "framework/module.h"
#include "modules/common/export.h"
#include "modules/modagreements/agreement_queries.h"
#include "platform/widgets/grid_totals.h"

#include <QComboBox>

namespace kovra::agreements {
namespace {

// These are both the column aliases in the statement of bindingCounts and the grid's titles, so
// the two places must agree.
const QStringList kCounts{"总人数", "未绑定", "已绑定", "重新绑定"};

class BindingCounts : public TbaseDialogForm
{
public:
    BindingCounts(QWidget* owner, const Scope& scope)
        : TbaseDialogForm(owner, "jyxysgl_tj", "就业协议书条形码绑定统计")
        , scope_(scope)
    {
        grouping_->addItems({"校区", "系", "专业", "班级"});
        grouping_->setCurrentText("专业");
        using namespace layout;
        Column{Line{grouping_, button("TeButton1", "统计", [this] { count(); }),
                    button("TeButton2", "导出统计", [this] { exportCounts(); }), stretch},
               grow(grid_), footer_}
            .attachTo(this);
        resize(640, 460);
    }

private:
    void count()
    {
        const QString grouping = grouping_->currentText();
        // A failed query leaves before the columns and totals change.
        if (!attempt("查询失败！", [&] { svr->execQuery(bindingCounts(scope_, grouping), counts_); }))
            return;
        // The query names its first column after the grouping.
        Columns columns{{grouping, grouping}};
        for (const QString& field : kCounts)
            columns.append(GridColumn{field, field, numberFormat("%.f")});
        grid_->setColumns(columns);
        grid_->fitColumns();
        // The totals are tied to the grouping's column, so each count needs new ones.
        auto* totals = new GridTotals("totals", *grid_, grouping, kCounts);
        totals->setCaption("合计");
        totals->setNumberFormat("%.f");
        footer_->layout()->addWidget(totals);
        // Stores the new totals and deletes the old; on the first count the old pointer is null
        // and the delete does nothing.
        delete std::exchange(totals_, totals);
        grid_->setFocus();
    }

    void exportCounts() { exportRows(this, counts_, {.done = "导出完毕！"}); }

    Scope scope_;
    MemTable counts_{"kbmMemTable1", this};
    QComboBox* const grouping_ = named<QComboBox>("ComboBox1");
    Grid* const grid_ = new Grid("DBAdvStringGrid1", counts_);
    QWidget* const footer_ = layout::Column{}.toWidget("footer");
    GridTotals* totals_ = nullptr;
};

} // namespace

QDialog* newBindingCounts(QWidget* owner, const Scope& scope)
{
    return new BindingCounts(owner, scope);
}

} // namespace kovra::agreements
