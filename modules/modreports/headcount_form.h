#pragma once

class QWidget;

namespace kovra::reports {

/// Graduates by major, printed two to a row or against their origins.
QWidget* newHeadcountForm();

} // namespace kovra::reports
