/*
 * Registers the factories of the opt-out and freelance forms, each under its own name.
 */
#include "platform/widgets/package.h"
#include "modules/modoptout/optout_form.h"

FENDREL_PACKAGE(registrar)
{
    using namespace kovra::optout;
    registrar.add("Tkovra_university_cgsq_cgsqForm", newOptOutForm);
    registrar.add("Tkovra_university_zyzy_zyzyForm", newFreelanceForm);
}
