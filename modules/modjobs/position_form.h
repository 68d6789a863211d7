#pragma once

class QWidget;

namespace kovra::jobs {

/// The positions that the user publishes for the companies that authorise it, and their editor.
QWidget* newPositionForm();

} // namespace kovra::jobs
