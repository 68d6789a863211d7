#pragma once

#include "modules/modreportrounds/figure_edits.h"
#include "platform/data/mem_table.h"

class QLabel;
class QPushButton;

namespace kovra::rounds {

/// The figures of the user's majors in a round: typed or imported into a table, then sent together.
/// Accepted once the server has them.
class MajorDialog : public TbaseDialogForm
{
public:
    /// `majors` are the user's; `rows` is what they have in this round so far.
    MajorDialog(const Reporter& who, const Round& round, const RowSet& majors, const RowSet& rows,
                QWidget* owner);

    RowSet rows() const { return rows_.rows(); }

private:
    void listMajors(bool unreportedOnly);
    void chooseMajor(const QVariant& key);
    void showMajor();
    void save();
    void store(const Row& major, const QString& name, const QStringList& figures);
    void importRows();
    /// Stores the row, or returns the lines of the error list that say why not.
    QStringList take(const Row& imported);
    void send();

    Round round_;
    MajorRules rules_;
    MemTable rows_{"kbmMemTable1"};
    MemTable majors_{"kbmMemTable2"};
    bool savedLastMajor_ = false;

    LookupCombo* majorBox_ = new LookupCombo("TeDBLookupComboBox1");
    QLabel* details_;
    QPushButton* save_;
    QPushButton* send_;
    FigureEdits edits_{kMajorFigures, 1, save_};
    Grid* grid_;
    QPlainTextEdit* errors_;
    QWidget* errorPanel_;
};

} // namespace kovra::rounds
