/*
 * Counts the employment rate in the grouping the user picks and exports the figures or the
 * students left out of them. FormCreate loads the scope and the authority's formula; each count
 * turns these and the cut-off date into terms, queries the grouping's own table, adds the totals
 * and shows that table's page. The combo box index, the Grouping value, the table and the page
 * share one number, so their orders must agree.
 */
#include "modules/modstats/rate_form.h"

#include "framework/module.h"
#include "modules/common/export.h"
#include "modules/modstats/rate_rules.h"

#include <QStackedWidget>

#include <array>

namespace kovra::stats {
namespace {

const QStringList kLegend{"学生总数＝通过中心校验总人数",
                          "参加就业人数＝单位性质等于设置就业率中分母的学生人数",
                          "已就业人数＝单位性质等于设置就业率中分子的学生人数", "已暂缓就业数＝暂缓就业人数"};

class RateForm : public TbaseModuleForm
{
public:
    RateForm()
        : grouping_(named<QComboBox>("ComboBox1"))
        , cutOff_(new DateEdit("DateTimePicker2"))
        , grids_(named<QStackedWidget>("grids"))
    {
        grouping_->addItems(kGroupingNames);
        // No grouping is chosen at first; count() and exportFigures() stop at the negative index.
        grouping_->setCurrentIndex(-1);
        // Tables are named from 1 while groupings count from 0, so Grouping::Campus, 1, has
        // kbmMemTable2. The pages are added in the same order, which lets one index reach both.
        for (int i = 0; i < kGroupingCount; ++i) {
            tables_[i] = new MemTable(concat("kbmMemTable", i + 1), this);
            auto* grid = new Grid(concat("DBAdvStringGrid", i + 1), *tables_[i]);
            grid->sortOnTitleClick();
            grids_->addWidget(grid);
        }

        using namespace layout;
        Column legend{};
        for (const QString& text : kLegend)
            legend.layout->addWidget(label(text));
        Column{
            Line{"统计类型", sized(grouping_, 12), "审核截止时间", sized(cutOff_, 10),
                 button("TeButton7", "统计", [this] { count(); }),
                 button("TeButton1", "导出统计", [this] { exportFigures(); }),
                 button("TeButton5", "导出数据", [this] { exportNotCounted(); }),
                 label("（导出不计算在就业率里的学生数据）"), stretch},
            grow(grids_),
            Line{legend, label("就业率 ＝ "),
                 Column{label("已就业人数"), label("_____________"), label("参加就业人数")}, stretch},
        }
            .attachTo(this);
    }

private:
    void FormCreate() override
    {
        if (!attempt("获取缓存失败！", [this] { scope_ = Scope::current(); }))
            return;
        // If this fails the two formula texts stay empty, and rateTerms() later refuses them as a
        // formula that is not set.
        if (!attempt("获取就业率设置失败！",
                     [this] { svr->execQuery(rateFormula(scope_->authority), formula_); }))
            return;
        const Row formula = formula_.current();
        employed_ = formula.text("fz");
        takingPart_ = formula.text("fm");
        cutOff_->setDate(today());
    }

    void count()
    {
        if (!scope_)
            return showFailure("获取缓存失败！");
        const std::optional<RateTerms> terms = formulaTerms();
        if (!terms)
            return;
        const int index = grouping_->currentIndex();
        if (index < 0)
            return;
        const auto grouping = Grouping(index);
        MemTable& figures = *tables_[index];
        if (!attempt("链接数据库失败！", [&] { svr->execQuery(rateFigures(grouping, *terms), figures); }))
            return;
        try {
            addTotals(grouping, figures);
        } catch (const Error&) { // Figures without their totals would pass for the whole result.
            // A closed table is also one that exportTable() declines to write.
            figures.close();
            throw;
        }
        figures.setRecNo(1);
        // Major groupings and the dispatch nature show decimals without a fraction, the other four
        // code groupings with two places.
        showGrid(index, isByMajor(grouping) || grouping == Grouping::DispatchNature ? "%.f" : "%.2f");
    }

    /// Decimal values show in `format`, whole numbers and texts as they are.
    void showGrid(int index, const char* format)
    {
        grids_->setCurrentIndex(index);
        // Every page of the stack is a Grid added by the constructor, so the cast holds.
        auto* grid = static_cast<Grid*>(grids_->currentWidget());
        Columns columns;
        for (const Field& field : tables_[index]->fields())
            columns.append({field.name, field.name,
                            field.type == FieldType::Float ? numberFormat(format) : DisplayText()});
        grid->setColumns(columns);
        grid->fitColumns();
        grid->setFocus();
    }

    void exportFigures()
    {
        // The grouping chosen now decides the table, even when the page on show belongs to another
        // one.
        const int index = grouping_->currentIndex();
        if (index >= 0)
            exportTable(*tables_[index]);
    }

    void exportNotCounted()
    {
        if (!scope_)
            return;
        const std::optional<RateTerms> terms = formulaTerms();
        if (terms
            && attempt("链接数据库失败！", [&] { svr->execQuery(studentsNotCounted(*terms), notCounted_); }))
            exportTable(notCounted_);
    }

    /// The terms of the formula, or none once its fault is told.
    std::optional<RateTerms> formulaTerms()
    {
        // Callers check the scope first, as it is dereferenced here.
        try {
            return rateTerms(*scope_, cutOff_->date(), takingPart_, employed_);
        } catch (const Error& fault) {
            showWarning(fault.message());
            return std::nullopt;
        }
    }

    void exportTable(MemTable& table)
    {
        // A table that was never filled is not open, so this is tested before its rows.
        if (!table.isOpen() || table.isEmpty())
            return showInfo("无数据可导出！");
        exportRows(this, table, {.done = "导出完毕！"});
    }

    QComboBox* const grouping_;
    DateEdit* const cutOff_;
    QStackedWidget* const grids_;
    std::array<MemTable*, kGroupingCount> tables_{};
    MemTable formula_{"kbmMemTable11"};
    MemTable notCounted_{"kbmMemTable12"};
    std::optional<Scope> scope_;
    QString employed_;
    QString takingPart_;
};

} // namespace

QWidget* newRateForm()
{
    return new RateForm;
}

} // namespace kovra::stats
