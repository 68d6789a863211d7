/*
 * Displays an authority's employment-rate formula as two grids of unit natures, one for the
 * denominator and one for the numerator. On creation it takes the natures from the data cache and
 * the two code lists from the database, then ticks in each grid the natures its list names. It has
 * no action for saving.
 */
#include "modules/modrateformula/formula_form.h"

#include "framework/module.h"
#include "modules/modrateformula/formula_queries.h"
#include "modules/modrateformula/formula_rules.h"

namespace kovra::rateformula {
namespace {

const Columns kColumns{checkColumn("xz", "选择"), {"dwxz_h", "单位性质号"}, {"dwxz_mc", "单位性质"}};

class FormulaForm : public TbaseModuleForm
{
public:
    FormulaForm()
        : denominatorGrid_(new Grid("DBAdvStringGrid3", denominator_, kColumns))
        , numeratorGrid_(new Grid("DBAdvStringGrid4", numerator_, kColumns))
    {
        using namespace layout;
        // Stacks numerator, rule and denominator in a widget of their own, so that they stand as
        // one fraction beside the equals sign.
        auto* fraction = new QWidget;
        Column{label("已就业人数（分子）"), label("____________________"), label("参加就业人数（分母）")}
            .fill(fraction);
        Tabs{named<QTabWidget>("pages"),
             {{"中心就业率参数设置", Splitter{grow(Column{Line{label("就业率 ＝ "), fraction, stretch},
                                                          "分母：", grow(denominatorGrid_)}),
                                              grow(Column{"分子：", grow(numeratorGrid_)})}}}}
            .attachTo(this);
    }

private:
    void FormCreate() override
    {
        const int authority = svr->getContext()->getInteger("login.gxjg_h");
        const auto natures =
            attempt("获取缓存失败！", [] { return svr->getDataCache()->cachedData("c_dwxz"); });
        // Without the natures there is nothing to tick, so both tables stay unloaded.
        if (!natures)
            return;
        const auto formula =
            attempt("链接数据库失败！", [&] { return svr->execQuery(formulaOf(authority)); });
        // If the query fails, a row with empty lists stands in, and the natures still appear, all
        // unticked.
        const Row settings = formula ? formula->first() : Row(Fields{{"fz"}, {"fm"}});
        denominator_.load(tickedNatures(*natures, settings.text("fm")));
        numerator_.load(tickedNatures(*natures, settings.text("fz")));
    }

    // Declared before the grids, whose initialisers in the constructor take these tables.
    MemTable denominator_{"kbmMemTable1"};
    MemTable numerator_{"kbmMemTable2"};
    Grid* const denominatorGrid_;
    Grid* const numeratorGrid_;
};

} // namespace

QWidget* newFormulaForm()
{
    return new FormulaForm;
}

} // namespace kovra::rateformula
