#pragma once

#include "modules/planning/earlier/report_profile.h"

namespace kovra::planning::earlier {

PlanProfile officeProfile();

} // namespace kovra::planning::earlier
