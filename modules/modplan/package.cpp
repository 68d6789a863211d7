#include "modules/modplan/office_form.h"

FENDREL_PACKAGE(registrar)
{
    registrar.add<kovra::plan::OfficeForm>("Tkovra_university_fa_pqjhForm");
}
