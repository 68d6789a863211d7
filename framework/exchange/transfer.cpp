#include "framework/exchange/transfer.h"

#include "platform/data/gbk.h"
#include "platform/data/text.h"

#include <QProgressBar>

namespace kovra::pub {
namespace {

/// `isCut` tells whether the text was longer than the field takes.
QVariant fitted(const QVariant& value, const Field& field, LongTexts longTexts, bool& isCut)
{
    isCut = false;
    if (field.type != FieldType::String)
        return value;
    const QString text = trim(toText(value));
    if (field.size <= 0 || longTexts == LongTexts::Keep)
        return text;
    QString kept = gbk::left(text, field.size);
    isCut = kept.size() < text.size();
    return kept;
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

    Imported imported{RowSet(fields), {}, QList<int>(fields.size(), 0)};
    for (int row = 0; row < source.rowCount(); ++row) {
        try {
            Row record(fields);
            QList<int> cut;
            for (const auto& [field, column] : pairs) {
                bool isCut = false;
                record.set(field, fitted(source.value(row, column), fields[field], longTexts, isCut));
                if (isCut)
                    cut.append(field);
            }
            imported.rows.append(std::move(record));
            for (const int field : cut)
                ++imported.cut[field];
        } catch (const Error& failure) {
            imported.failures.add(source.rowNumber(row), failure);
        }
        if (progress)
            progress(int(100LL * (row + 1) / source.rowCount()));
    }
    return imported;
}

} // namespace kovra::pub
