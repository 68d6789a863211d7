#pragma once

#include "framework/exchange/import_mapping.h"
#include "framework/exchange/wizard.h"

namespace kovra::pub {

class ImportAdapterBase;

/// The wizard that fills a table from Access, dBASE IV, Excel, SQL Server or any other connection.
/// Run it with runModal(). When that is true the table holds the imported rows and no others; else it
/// is untouched.
///
/// The mapping of columns is remembered under the object names of `owner` and `dataSet`.
class TdataImportDlg : public Wizard
{
public:
    /// `dataSet` must be open: its fields are the items to import. `captions` name them in their order;
    /// an item whose caption holds "(必导)" must be given a source column.
    TdataImportDlg(QWidget* owner, MemTable* dataSet, QProgressBar* progress = nullptr,
                   const QStringList& captions = {});

private:
    QWidget* makeGrid();
    void testConnection();
    void enterTablePage();
    void enterMappingPage();
    void enterConfirmation();
    void finish();
    void goPastEnd() override { finish(); }

    ImportAdapterBase* adapter() const;
    LongTexts longTexts() const;
    QString selectedTable() const;
    /// A line for each field whose texts were cut to its size, of `Imported::cut`.
    QString cutNote(const QList<int>& cut) const;
    /// The message for the first step that the user has yet to take; empty when there is none.
    QString missingStep() const;
    QString section() const;
    std::optional<QString> saveMapping() const;
    /// When there is nothing the user has been told why.
    std::optional<Imported> readSource() const;

    MemTable* dataSet_;
    QProgressBar* progress_;
    QListWidget* tables_;
    ImportMapping mapping_;
    // What the second and third pages were last filled for.
    ImportAdapterBase* listed_ = nullptr;
    ImportAdapterBase* mapped_ = nullptr;
    QString mappedTable_;
};

} // namespace kovra::pub
