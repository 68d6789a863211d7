#pragma once

#include "modules/planning/earlier/report_queries.h"

namespace kovra::planold {

using planning::ListSource;
using planning::PlanScope;

/// See ReviewProfile::applications.
Sql waitingApplications(const PlanScope& scope, ListSource source);
/// See SubmittedProfile::applications.
Sql submittedApplications(const PlanScope& scope, const Sql& conditions, bool decidedByCentre);

} // namespace kovra::planold
