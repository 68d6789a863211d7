#pragma once

#include "modules/planning/earlier/report_profile.h"

namespace kovra::deptplanold {

using planning::PlanProfile;

PlanProfile departmentProfile();

} // namespace kovra::deptplanold
