#pragma once

#include "modules/modcentrestudents/centre_rules.h"
#include "platform/data/row_set.h"

class QWidget;

/// "Tzxxszl_editForm": the centre's editor of one student record. The list makes it once and keeps it, so a
/// cancelled edit of the same record is still there when it is opened again.
namespace kovra::centre {

/// What the list writes into its row after a successful add or change.
struct StoredRecord
{
    FieldValues row;
    Instructions done;
};

class RecordEditor
{
public:
    virtual ~RecordEditor() = default;

    virtual std::optional<StoredRecord> add(const QString& workYear) = 0;
    /// `reload` loads the row; without it the editor shows what it showed when it was last closed, and only
    /// the instructions follow the row.
    virtual std::optional<StoredRecord> modify(const Row& row, bool reload, const QString& workYear,
                                               const QString& planIdentifier) = 0;
    /// The record the editor holds, as the list last gave or stored it.
    virtual QString recordKey() const = 0;
};

/// Loads the look-up tables; a failure is shown, and the editor can then only be cancelled. `levels` is the
/// list's table of education levels, for the level name of a chosen major.
std::unique_ptr<RecordEditor> newRecordEditor(QWidget* owner, const RowSet& levels);

} // namespace kovra::centre
