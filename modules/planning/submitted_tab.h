#pragma once

class QWidget;

namespace kovra::planning {

class PlanDesk;

/// Where the office finds submitted applications by their state and date, and modifies them.
QWidget* newSubmittedTab(PlanDesk& desk);

} // namespace kovra::planning
