#pragma once

class QWidget;

namespace kovra::optout {

/// The applications not to take part in employment: listed, printed, given pictures, handed in, exported.
QWidget* newOptOutForm();
/// The freelance and not-yet-employed declarations: listed, handed in, exported.
QWidget* newFreelanceForm();

} // namespace kovra::optout
