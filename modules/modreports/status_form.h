#pragma once

class QWidget;

namespace kovra::reports {

/// Each major's students by archive state, with a footer of totals over the rows shown.
QWidget* newStatusForm();

} // namespace kovra::reports
