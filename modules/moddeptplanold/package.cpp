#include "platform/widgets/package.h"
#include "modules/moddeptplanold/department_profile.h"

FENDREL_PACKAGE(registrar)
{
    registrar.add("Tkovra_university_xszl_sq_xForm", kovra::deptplanold::newDepartmentForm);
}
