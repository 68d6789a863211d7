#pragma once

#include "modules/modreportrounds/figure_edits.h"

class QPushButton;

namespace kovra::rounds {

/// The institution's own figures of a round. Accepted once the server has them.
class InstitutionDialog : public TbaseDialogForm
{
public:
    /// `roundRow` is a row of the round list.
    InstitutionDialog(const Reporter& who, const Row& roundRow, QWidget* owner);

    FieldValues figures() const { return figureValues(edits_.texts()); }

private:
    void send();

    Round round_;
    RowSet previous_;
    QPushButton* send_;
    FigureEdits edits_{kInstitutionFigures, 5, send_};
};

} // namespace kovra::rounds
