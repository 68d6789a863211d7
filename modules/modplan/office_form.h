#pragma once

#include "modules/planning/plan_form.h"

namespace kovra::plan {

/// Where the employment office reports plans to the centre, and reviews those of its departments.
class OfficeForm : public planning::PlanForm
{
public:
    OfficeForm();
};

} // namespace kovra::plan
