#pragma once

#include "modules/planning/earlier/report_profile.h"

namespace kovra::planning::earlier {

PlanProfile departmentProfile();

} // namespace kovra::planning::earlier
