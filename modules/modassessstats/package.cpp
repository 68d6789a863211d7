#include "platform/widgets/package.h"
#include "modules/modassessstats/results_forms.h"

FENDREL_PACKAGE(registrar)
{
    registrar.add("Tkovra_university_cpzx_cpjgForm", kovra::assessstats::newResultsForm);
    registrar.add("Tkovra_university_cpzx_tjForm", kovra::assessstats::newUsageForm);
}
