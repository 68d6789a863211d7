#pragma once

#include "platform/report/template.h"

class QDoubleSpinBox;
class QWidget;

namespace kovra::report {

/// Lets the user change the paper's size, orientation and margins. False when cancelled.
bool editPaper(Paper& paper, QWidget* parent);

/// An editor of a length.
QDoubleSpinBox* millimetreEdit(const QString& name, double least = 0);

} // namespace kovra::report
