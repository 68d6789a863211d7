#include "platform/widgets/package.h"
#include "modules/modjobs/position_form.h"
#include "modules/modjobs/recommend_form.h"

FENDREL_PACKAGE(registrar)
{
    registrar.add("Tkovra_university_xsqz_fbzwForm", kovra::jobs::newPositionForm);
    registrar.add("Tkovra_university_xsqz_xsTjForm", kovra::jobs::newRecommendForm);
}
