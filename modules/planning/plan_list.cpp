/*
 * Couples a table with its grid, its count label and the query and filter last applied. load()
 * replaces the rows, reload() repeats the stored query, and filter() narrows the rows already
 * loaded. Each updates the count when it changes what is shown.
 */
#include "modules/planning/plan_list.h"

#include <QHeaderView>

namespace kovra::planning {

PlanList::PlanList(const Names& names, const Columns& columns, const QString& countCaption)
    : table(names.table)
    , grid(new Grid(names.grid, table, columns))
    , count(label({}, names.label))
    , countCaption_(countCaption)
{
    grid->sortOnTitleClick();
    grid->horizontalHeader()->setSectionsMovable(true);
    QPalette palette = grid->palette();
    palette.setColor(QPalette::HighlightedText, colours::alert);
    grid->setPalette(palette);
    showCount();
}

bool PlanList::load(const Sql& query)
{
    // A failed load keeps the rows, and the query that they came from.
    return attempt("查询失败！", [&] {
        RowSet rows = svr->execQuery(query, kListLimit);
        // Runs before the table is touched, so an Error thrown here leaves the old rows in place.
        if (prepare)
            prepare(rows);
        table.clearFilter();
        table.load(std::move(rows));
        if (keepsFilter && !filter_.isEmpty())
            table.setFilter(filter_);
        // Stored only after the rows are in, so that reload() repeats the query that they came
        // from.
        query_ = query;
        showCount();
    });
}

void PlanList::reload()
{
    // load() receives a reference to query_ itself, so it must not alter query_ before running the
    // query.
    if (!query_.isEmpty())
        load(query_);
}

void PlanList::filter(TSearcher& searcher)
{
    if (!table.isOpen())
        return;
    // There are three outcomes: true stores the new condition, false leaves the former filter
    // alone, and no value means a failure, which clears the filter.
    const auto confirmed = attempt("筛选失败！", [&] { return searcher.filter(kSearchTitle, table); });
    if (confirmed == false)
        return;
    filter_ = confirmed ? searcher.Where() : QString();
    if (!confirmed)
        table.clearFilter();
    showCount();
}

void PlanList::showCount()
{
    count->setText(concat(countCaption_, table.recordCount()));
}

// For the field "p.xm" and the text " ab " the result is " and p.xm like ?" with the value "%ab%".
// The name is bound as a parameter, so a quote in it cannot end the SQL string.
std::optional<Sql> nameCondition(const QString& field, const QLineEdit& box)
{
    const QString name = trim(box.text());
    if (!name.isEmpty())
        return Sql(concat(" and ", field, " like ?"), {concat("%", name, "%")});
    showWarning("姓名为空！");
    return std::nullopt;
}

} // namespace kovra::planning
