/*
 * Ties each statistics form's registered name to the factory function that builds its widget.
 */
#include "platform/widgets/package.h"
#include "modules/modstats/employment_form.h"
#include "modules/modstats/rate_form.h"

FENDREL_PACKAGE(registrar)
{
    registrar.add("Tkovra_university_tj_jytjlForm", kovra::stats::newRateForm);
    registrar.add("Tkovra_university_tj_jycxForm", kovra::stats::newEmploymentForm);
}
