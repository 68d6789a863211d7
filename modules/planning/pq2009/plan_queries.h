#pragma once

#include "modules/planning/plan_scope.h"

namespace kovra::planning::pq2009 {

/// Up to its "where". A rate shows the dispatch as the student's record has it, not as applied for.
Sql studentsQuery(Side side, const PlanScope& scope);
Sql unemployedCondition(const PlanScope& scope);
Sql agreedPlansQuery(Side side, const PlanScope& scope);
Sql historyQuery(int studentKey);

} // namespace kovra::planning::pq2009
