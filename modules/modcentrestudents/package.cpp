/*
 * Registers the centre's two forms under their names, each with the function that makes it.
 */
#include "platform/widgets/package.h"
#include "modules/modcentrestudents/centre_list_form.h"
#include "modules/modcentrestudents/graduate_query_form.h"

FENDREL_PACKAGE(registrar)
{
    using namespace kovra::centre;
    registrar.add("Tkovra_center_xszg_xszlForm", newCentreList);
    registrar.add("Tkovra_center_xszg_cxForm", newGraduateQuery);
}
