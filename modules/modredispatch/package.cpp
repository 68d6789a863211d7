#include "platform/widgets/package.h"
#include "modules/modredispatch/address_form.h"
#include "modules/modredispatch/application_list_form.h"
#include "modules/modredispatch/handover_form.h"

FENDREL_PACKAGE(registrar)
{
    using namespace kovra::redispatch;
    registrar.add("Tkovra_university_zyzy_shgpForm", newApplicationList);
    registrar.add("Tkovra_university_zyzy_bdzForm", newHandOverForm);
    registrar.add("Tkovra_university_zyzy_setupForm", newAddressForm);
}
