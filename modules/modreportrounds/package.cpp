#include "platform/widgets/package.h"
#include "modules/modreportrounds/rounds_form.h"

FENDREL_PACKAGE(registrar)
{
    registrar.add<kovra::rounds::Tkovra_university_sbsj_sbsjForm>("Tkovra_university_sbsj_sbsjForm");
}
