#pragma once

#include "modules/planning/plan_form.h"

namespace kovra::deptplan {

/// Where a department reports the plans of its students to the employment office.
class DepartmentForm : public planning::PlanForm
{
public:
    DepartmentForm();
};

} // namespace kovra::deptplan
