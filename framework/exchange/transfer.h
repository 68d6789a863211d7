#pragma once

#include "platform/data/row_set.h"
#include "platform/sources/source.h"

class QProgressBar;

/// Moving rows between a table and the outside, without a dialog.
namespace kovra::pub {

/// The rows that did not get across: how many, and the first of them.
struct RowFailures
{
    int count = 0;
    int firstRow = 0;
    QString firstReason;

    void add(int row, const Error& failure);
};

/// Is told a percentage after each row. May be empty.
using Progress = std::function<void(int)>;
/// Empty for no bar.
Progress progressIn(QProgressBar* bar);

/// Inserts the named fields of each row into a target whose table has been created.
RowFailures exportRows(const RowSet& rows, const QStringList& fields, sources::Target& target,
                       const Progress& progress = {});

struct ColumnMapping
{
    QString field;
    QString sourceColumn;
};
enum class LongTexts { Cut, Keep };

struct Imported
{
    RowSet rows;
    RowFailures failures;
    /// By field: how many of the rows' texts were cut to the field's size.
    QList<int> cut;
};

/// A row of `fields` for each source row that fits them entirely. What goes into a String field is trimmed,
/// and cut to the field's size if it has one, which `cut` counts. A source column that is missing is an
/// Error.
Imported importRows(const sources::SourceTable& source, const QList<ColumnMapping>& mappings,
                    const Fields& fields, LongTexts longTexts = LongTexts::Cut,
                    const Progress& progress = {});

} // namespace kovra::pub
