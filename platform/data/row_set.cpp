/*
 * Builds, filters and totals tables held in memory. Building from value lists sends each row
 * through append(), while where() copies accepted rows straight into a result with the same
 * fields. fieldEquals() makes the predicate that find() and the two-argument where() run over the
 * rows.
 */
#include "platform/data/row_set.h"

#include "platform/data/counts.h"

#include <algorithm>

namespace kovra {

RowFilter fieldEquals(const QString& field, const QVariant& value)
{
    // A null cell reads as "", so without a test of its own null would also match cells of empty
    // text.
    if (value.isNull())
        return [field](const Row& row) { return row.isNull(field); };
    return [field, text = value.toString()](const Row& row) {
        const int index = row.fields().indexOf(field);
        return !row.isNull(index) && row.text(index) == text;
    };
}

RowSet::RowSet(Fields fields, const QList<QVariantList>& rows)
    : fields_(std::move(fields))
{
    for (const QVariantList& values : rows) {
        // Starts as all nulls, so a list shorter than the fields leaves the remaining cells null.
        Row row(fields_);
        for (int i = 0; i < values.size(); ++i)
            row.set(i, values[i]);
        append(std::move(row));
    }
}

std::optional<Row> RowSet::find(const QString& field, const QVariant& value) const
{
    const auto found = std::find_if(begin(), end(), fieldEquals(field, value));
    return found == end() ? std::nullopt : std::optional(*found);
}

RowSet RowSet::where(const RowFilter& accepts) const
{
    RowSet result(fields_);
    std::copy_if(begin(), end(), std::back_inserter(result.rows_), std::cref(accepts));
    return result;
}

RowSet RowSet::without(const QString& name) const
{
    if (!fields_.contains(name))
        return *this;
    const int dropped = fields_.indexOf(name);
    QList<Field> fields(fields_.begin(), fields_.end());
    fields.removeAt(dropped);
    QList<QVariantList> values;
    values.reserve(rows_.size());
    // Cells are found by position, so rows are rebuilt for the shorter list: without field 1 of
    // three, cells 0 and 2 become 0 and 1.
    for (const Row& row : rows_) {
        QVariantList cells;
        cells.reserve(fields.size());
        for (int i = 0; i < fields_.size(); ++i) {
            if (i != dropped)
                cells.append(row.value(i));
        }
        values.append(cells);
    }
    return RowSet(fields, values);
}

QStringList RowSet::texts(const FieldRef& field) const
{
    QStringList result;
    for (const Row& row : rows_)
        result.append(row.text(field));
    return result;
}

qint64 RowSet::sum(const FieldRef& field) const
{
    qint64 total = 0;
    // A null cell adds 0.
    for (const Row& row : rows_)
        total = sumPlus(total, row.largeInteger(field));
    return total;
}

void RowSet::append(Row row)
{
    // Compares only the number of fields, and only in debug builds.
    Q_ASSERT(row.fields().size() == fields_.size());
    rows_.append(std::move(row));
}

} // namespace kovra
