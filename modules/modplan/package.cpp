/*
 * Registers the office's plan form factory under its form name.
 */
#include "platform/widgets/package.h"
#include "modules/modplan/office_form.h"

FENDREL_PACKAGE(registrar)
{
    registrar.add("Tkovra_university_fa_pqjhForm", kovra::plan::newOfficeForm);
}
