/*
 * Registers the factory of the major change form under a fixed text name.
 */
#include "platform/widgets/package.h"
#include "modules/modmajorchange/major_change_form.h"

FENDREL_PACKAGE(registrar)
{
    registrar.add("Tkovra_university_dataMaintain_xgxszyForm", kovra::majorchange::newMajorChangeForm);
}
