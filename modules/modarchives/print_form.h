#pragma once

class QWidget;

namespace kovra::archives {

/// Transfer forms, hand-over lists for confidential mail and envelopes for the dispatched students.
QWidget* newPrintForm();

} // namespace kovra::archives
