#pragma once

#include "framework/module.h"
#include "modules/modreportrounds/figure_rules.h"

namespace kovra::rounds {

/// A dialog's edits of the figures f1, f2, ... Enter goes from each to the next.
class FigureEdits
{
public:
    /// The edits are named AdvEdit<firstNumber> and on. Enter in the last one goes to `afterLast`.
    FigureEdits(int count, int firstNumber, QWidget* afterLast);

    LineEdit* operator[](int index) const { return edits_[index]; }
    QStringList texts() const;
    /// An edit without a whole number gets the focus, and is an Error.
    Figures read() const;
    /// Zeros when there is no row.
    void show(const std::optional<Row>& row) const;
    void focus(int index) const;
    /// Shows the refusal, if there is one, and goes to its figure.
    bool refuses(const std::optional<Refusal>& refusal) const;

private:
    QList<LineEdit*> edits_;
};

/// Posts to an action that answers with an empty text or with its objection, and tells the user which.
bool submit(const QString& action, const RequestFields& request);

} // namespace kovra::rounds
