#pragma once

#include "modules/planning/plan_desk.h"

namespace kovra::planning {

/// The state tree beside the student list with its searches: the office's first tab, and the whole of a
/// department's form.
PlanTab newReportTab(PlanDesk& desk, QWidget* header = nullptr);

} // namespace kovra::planning
