#include "platform/widgets/package.h"
#include "modules/moddeptplan/department_form.h"

FENDREL_PACKAGE(registrar)
{
    registrar.add("Tkovra_university_fa_sq_xForm", kovra::deptplan::newDepartmentForm);
}
