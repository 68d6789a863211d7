/*
 * Registers the earlier plan form's factory under its form name.
 */
#include "platform/widgets/package.h"
#include "modules/modplanold/office_profile.h"

FENDREL_PACKAGE(registrar)
{
    registrar.add("Tkovra_university_xszl_pqjhForm", kovra::planold::newOfficeForm);
}
