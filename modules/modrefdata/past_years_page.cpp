#include "modules/modrefdata/past_years_page.h"

namespace kovra::refdata {

PastYearsPage::PastYearsPage(Profile profile)
    : profile_(std::move(profile))
{
    auto* grid = new Grid("DBAdvStringGrid2", table_, profile_.columns);
    grid->sortOnTitleClick();

    using namespace layout;
    Column{
        Line{"选择年份", year_, count_, stretch, profile_.button ? Item(profile_.button) : Item(stretch)},
        grow(grid),
    }
        .fill(this);
    on(year_, &QComboBox::activated, this, [this] { showYear(); });
}

bool PastYearsPage::offerYears(const Sql& query)
{
    return attempt("获取往年年份失败！", [&] {
        Choices years;
        for (const QString& year : svr->execQuery(query).texts(0))
            years.append({year, year});
        year_->setChoices(years);
    });
}

void PastYearsPage::showYear()
{
    attempt(profile_.queryFailure, [this] {
        svr->execQuery(profile_.query(year_->shownText()), table_);
        count_->setText(concat(year_->shownText(), profile_.countWords, table_.recordCount(), "个"));
    });
}

} // namespace kovra::refdata
