#pragma once

#include "framework/exchange/transfer.h"
#include "platform/data/mem_table.h"

namespace kovra::pub {

/// Which source column fills which field of the import's target: the third page, without its widgets.
/// Items are numbered from 1, like the records of table().
class ImportMapping
{
public:
    ImportMapping(Fields fields, QStringList captions);

    MemTable& table() { return table_; }

    /// Starts afresh for another source table. An item keeps the column that `remembered` names for its
    /// field, if there is such a column and its type fits.
    void reset(sources::SourceColumns columns, const std::function<QString(const QString&)>& remembered);
    /// An empty entry, then each column that fits the item and that no other item has.
    QStringList choicesFor(int item, LongTexts longTexts) const;
    void choose(int item, const QString& column);

    QList<ColumnMapping> chosen() const;
    /// How many of the items whose caption holds "(必导)" have no column.
    int missingRequired() const;
    QStringList describe() const;
    /// The caption of the field at `index` of the target, from 0, without its "(必导)".
    QString captionOf(int index) const;

private:
    RowSet mappedRows() const;

    Fields fields_;
    QStringList captions_;
    sources::SourceColumns columns_;
    MemTable table_{"tbSelectField"};
};

} // namespace kovra::pub
