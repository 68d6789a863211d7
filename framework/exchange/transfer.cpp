#include "framework/exchange/transfer.h"

#include "platform/data/gbk.h"
#include "platform/data/text.h"

#include <QProgressBar>

namespace kovra::pub {
namespace {

QVariant fitted(const QVariant& value, const Field& field, LongTexts longTexts)
{
    if (field.type != FieldType::String)
        return value;
    const QString text = trim(toText(value));
    return field.size > 0 && longTexts == LongTexts::Cut ? gbk::left(text, field.size) : text;
}

} // namespace

void RowFailures::add(int row, const Error& failure)
{
    if (count++ > 0)
        return;
    firstRow = row;
    firstReason = failure.message();
}

Progress progressIn(QProgressBar* bar)
{
    return bar ? [bar](int percent) { bar->setValue(percent); } : Progress();
}

RowFailures exportRows(const RowSet& rows, const QStringList& fields, sources::Target& target,
                       const Progress& progress)
{
    std::vector<FieldRef> columns;
    for (const QString& field : fields)
        columns.emplace_back(rows.fields().indexOf(field));

    RowFailures refused;
    QVariantList values(fields.size());
    for (int row = 0; row < rows.size(); ++row) {
        std::ranges::transform(columns, values.begin(),
                               [&](const FieldRef& at) { return rows[row].value(at); });
        try {
            target.insert(values);
        } catch (const sources::RecordRefused& refusal) {
            refused.add(row + 1, refusal);
        }
        if (progress)
            progress(int(100LL * row / rows.size()));
    }
    return refused;
}

Imported importRows(const sources::SourceTable& source, const QList<ColumnMapping>& mappings,
                    const Fields& fields, LongTexts longTexts, const Progress& progress)
{
    std::vector<std::pair<int, int>> pairs;
    for (const auto& [field, sourceColumn] : mappings)
        pairs.emplace_back(fields.indexOf(field), source.indexOf(sourceColumn));

    Imported imported{RowSet(fields), {}};
    for (int row = 0; row < source.rowCount(); ++row) {
        try {
            Row record(fields);
            for (const auto& [field, column] : pairs)
                record.set(field, fitted(source.value(row, column), fields[field], longTexts));
            imported.rows.append(std::move(record));
        } catch (const Error& failure) {
            imported.failures.add(source.rowNumber(row), failure);
        }
        if (progress)
            progress(int(100LL * (row + 1) / source.rowCount()));
    }
    return imported;
}

} // namespace kovra::pub
