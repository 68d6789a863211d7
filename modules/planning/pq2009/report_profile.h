#pragma once

#include "modules/planning/plan_profile.h"

namespace kovra::planning::pq2009 {

/// The list and the dialog that the office and the departments have in common. The menus are left to fill.
PlanProfile commonProfile(Side side);

/// The dispatch natures, to search by.
extern const Choices kNatures;
TSearchItem teacherTrainingItem(const QString& field);

} // namespace kovra::planning::pq2009
