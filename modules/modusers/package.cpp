#include "platform/widgets/package.h"
#include "modules/modusers/password_form.h"
#include "modules/modusers/user_form.h"

FENDREL_PACKAGE(registrar)
{
    using namespace kovra::users;
    registrar.add("Tkovra_university_xtgl_userMngForm", newUserForm);
    registrar.add("Tkovra_university_xtgl_modPassForm", newPasswordForm);
}
