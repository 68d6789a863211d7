#pragma once

#include "modules/planning/plan_desk.h"

namespace kovra::planning {

/// Where the office decides on the applications of its departments.
PlanTab newReviewTab(PlanDesk& desk);

} // namespace kovra::planning
