#pragma once

#include "modules/planning/plan_profile.h"

class QWidget;

namespace kovra::planning {

/// The form on which plans are reported. One form serves three menu entries: the caption that it is first
/// opened with fixes its plan kind. The office has three tabs; a department has the first one alone.
QWidget* newPlanForm(PlanProfile profile);

} // namespace kovra::planning
