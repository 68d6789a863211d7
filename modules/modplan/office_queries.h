#pragma once

#include "modules/planning/plan_scope.h"

namespace kovra::plan {

/// The current applications of the user's students, up to the "where".
Sql reviewQuery(const planning::PlanScope& scope);

Sql submittedQuery(const planning::PlanScope& scope, const Sql& conditions, bool currentOnly);
/// Each student's dispatch as it is beside the one applied for, under Chinese column names.
Sql redispatchQuery(const planning::PlanScope& scope, const Sql& conditions);

} // namespace kovra::plan
