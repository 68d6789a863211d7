/*
 * Registers the psychological test statistics form under its form name.
 */
#include "platform/widgets/package.h"
#include "modules/modpsytest/statistics_form.h"

FENDREL_PACKAGE(registrar)
{
    registrar.add("Tkovra_university_psyexam_tjForm", kovra::psytest::newStatisticsForm);
}
