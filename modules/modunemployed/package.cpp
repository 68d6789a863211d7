#include "platform/widgets/package.h"
#include "modules/modunemployed/follow_up_form.h"

FENDREL_PACKAGE(registrar)
{
    registrar.add("Tkovra_university_wjy_drsqForm", kovra::unemployed::newFollowUpForm);
}
