#pragma once

#include "modules/planning/plan_profile.h"

namespace kovra::planning::pq2009 {

/// The dialog "学生就业方案". Null, after a message, when its look-ups cannot be fetched.
PlanEditor* makePlanDialog(QWidget* owner, Side side);

} // namespace kovra::planning::pq2009
