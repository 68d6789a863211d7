/*
 * Registers the four archive forms, pairing each name with a factory function, so that a form is
 * built when its factory is called and not on registration.
 */
#include "platform/widgets/package.h"
#include "modules/modarchives/destinations_form.h"
#include "modules/modarchives/notes_form.h"
#include "modules/modarchives/print_form.h"
#include "modules/modarchives/status_form.h"

FENDREL_PACKAGE(registrar)
{
    using namespace kovra::archives;
    registrar.add("Tkovra_university_dagl_bcdaqxForm", newDestinationsForm);
    registrar.add("Tkovra_university_dagl_printForm", newPrintForm);
    registrar.add("Tkovra_university_dagl_dsdForm", newNotesForm);
    registrar.add("Tkovra_university_dagl_daztForm", newStatusForm);
}
