#pragma once

#include "modules/planning/plan_profile.h"

namespace kovra::planning::earlier {

/// The dialog "学生就业方案". Null, after a message, when its code tables cannot be fetched.
PlanEditor* makeApplicationDialog(QWidget* owner, Side side);

} // namespace kovra::planning::earlier
