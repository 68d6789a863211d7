#pragma once

#include "framework/exchange/wizard.h"
#include "platform/data/mem_table.h"

class QProgressBar;

namespace kovra::pub {

class ExportAdapterBase;

/// The wizard that writes the rows of a table that pass its filter to Access, dBASE IV or Excel.
/// Run it with runModal(), which is true after an export; the table then stands on its last record.
///
/// The choice of fields is remembered under the object names of `owner` and `dataSet`.
class TdataExportDlg : public Wizard
{
public:
    /// `descriptions` say what the fields mean, in their order; a field without one shows its name.
    TdataExportDlg(QWidget* owner, MemTable* dataSet, QProgressBar* progress = nullptr,
                   const QStringList& descriptions = {});

private:
    QWidget* makeGrid();
    void enterFieldPage();
    void enterConfirmation();
    void finish();

    RowSet ticked() const { return choices_.rows().where("toexport", 1); }
    QString section() const;
    void restoreChoices();
    void saveChoices();

    QString dataSetName_;
    MemTable choices_{"tbSelectField", this};
    /// The adapter that passed its check when the second page was last entered.
    ExportAdapterBase* accepted_ = nullptr;
};

} // namespace kovra::pub
