#include "modules/moddeptplan/department_form.h"

FENDREL_PACKAGE(registrar)
{
    registrar.add<kovra::deptplan::DepartmentForm>("Tkovra_university_fa_sq_xForm");
}
