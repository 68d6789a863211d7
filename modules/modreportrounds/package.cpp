/*
 * Registers newRoundsForm as the factory for the name Tkovra_university_sbsj_sbsjForm.
 */
#include "platform/widgets/package.h"
#include "modules/modreportrounds/rounds_form.h"

FENDREL_PACKAGE(registrar)
{
    registrar.add("Tkovra_university_sbsj_sbsjForm", kovra::rounds::newRoundsForm);
}
