/*
 * Registers the function that creates the résumé review form.
 */
#include "platform/widgets/package.h"
#include "modules/modresumereview/review_form.h"

FENDREL_PACKAGE(registrar)
{
    registrar.add("Tkovra_university_xshy_shjlForm", kovra::resumes::newReviewForm);
}
