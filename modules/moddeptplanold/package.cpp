#include "modules/moddeptplanold/department_profile.h"
#include "modules/planning/plan_form.h"

FENDREL_PACKAGE(registrar)
{
    using namespace kovra::planning;
    registrar.add("Tkovra_university_xszl_sq_xForm",
                  []() -> QWidget* { return new PlanForm(kovra::deptplanold::departmentProfile()); });
}
