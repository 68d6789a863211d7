#pragma once

#include "framework/exchange/wizard_adapter.h"
#include "platform/data/mem_table.h"

class QProgressBar;

namespace kovra::sources {
class Target;
}

namespace kovra::pub {

/// A kind of file that the export wizard writes. The procedure is the same for all; each supplies a Plan.
class ExportAdapterBase : public WizardAdapter
{
public:
    ExportAdapterBase(QWidget* wizard, QProgressBar* progressBar, MemTable* dataSet, QWidget* setupPanel,
                      Names names);

    /// Exports the ticked fields of `choices`, the wizard's tbSelectField. True when the export ran, even
    /// if the target refused some records; the user has been told of those, and of any failure.
    bool DoExport(const MemTable& choices);

    /// The codes of the export types that are offered for a field of `sourceType`.
    virtual QList<int> SupportFieldTypes(int sourceType) const;
    static QString GetFieldTypeName(int type);

protected:
    struct Plan
    {
        QString connectionString;
        QString table;
        bool replacesTable = false;
        QString (*typeWord)(int type, int length);
        QString openFailure;
        /// The message, given the reason.
        std::function<QString(const QString&)> createFailure;
    };
    virtual Plan plan() const = 0;

    layout::Item formatFileLine() const;
    QString describeFormatFile() const;

    LineEdit* const file_ = new LineEdit("txtFile");
    LineEdit* const formatFile_ = new LineEdit("txtFormatFile");

private:
    std::optional<QString> writeFormatFile(const RowSet& ticked) const;

    QProgressBar* progressBar_;
    MemTable* dataSet_;
};

} // namespace kovra::pub
