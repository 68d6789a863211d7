#pragma once

#include "modules/planning/earlier/report_profile.h"

namespace kovra::planold {

using planning::PlanProfile;

PlanProfile officeProfile();

} // namespace kovra::planold
