/*
 * Registers the two report forms, tying each registered name to the function that creates its
 * form.
 */
#include "platform/widgets/package.h"
#include "modules/modreports/headcount_form.h"
#include "modules/modreports/status_form.h"

FENDREL_PACKAGE(registrar)
{
    registrar.add("Tkovra_university_print_zytjForm", kovra::reports::newHeadcountForm);
    registrar.add("Tkovra_university_print_rstjForm", kovra::reports::newStatusForm);
}
