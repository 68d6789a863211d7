/*
 * Stores a table as one run of non-null cells, with each row knowing only where its cells begin.
 */
#include "platform/sources/source_table.h"

#include "platform/data/error.h"

#include <algorithm>

namespace kovra::sources {

const QVariant& SourceTable::value(int row, int column) const
{
    static const QVariant null;
    // A row's cells end where the next row's begin, or for the last row with the whole run.
    const Cell* begin = cells_.data() + rows_[size_t(row)].firstCell;
    const Cell* end =
        cells_.data() + (row + 1 < rowCount() ? rows_[size_t(row) + 1].firstCell : cells_.size());
    // The binary search relies on addValue() having been called from left to right.
    const Cell* cell = std::ranges::lower_bound(begin, end, column, {}, &Cell::column);
    return cell != end && cell->column == column ? cell->value : null;
}

int SourceTable::indexOf(const QString& column) const
{
    const auto found = std::ranges::find(columns, column, &SourceColumn::name);
    if (found == columns.end())
        throw Error("源数据表中没有列“" + column + "”！");
    return int(found - columns.begin());
}

void SourceTable::addValue(int column, QVariant value)
{
    // A null leaves no cell, so value() falls back on its shared invalid one.
    if (value.isValid())
        cells_.push_back({column, std::move(value)});
}

} // namespace kovra::sources
