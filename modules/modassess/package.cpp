/*
 * Registers the module's three forms, pairing each form name with the function that creates its
 * widget.
 */
#include "platform/widgets/package.h"
#include "modules/modassess/card_form.h"
#include "modules/modassess/project_form.h"
#include "modules/modassess/site_form.h"

FENDREL_PACKAGE(registrar)
{
    registrar.add("Tkovra_university_cpzx_cpxmForm", kovra::assess::newProjectForm);
    registrar.add("Tkovra_university_cpzx_cardForm", kovra::assess::newCardForm);
    registrar.add("Tkovra_university_cpzx_zdszForm", kovra::assess::newSiteForm);
}
