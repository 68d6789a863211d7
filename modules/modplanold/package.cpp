#include "modules/modplanold/office_profile.h"
#include "modules/planning/plan_form.h"

FENDREL_PACKAGE(registrar)
{
    using namespace kovra::planning;
    registrar.add("Tkovra_university_xszl_pqjhForm",
                  []() -> QWidget* { return new PlanForm(kovra::planold::officeProfile()); });
}
