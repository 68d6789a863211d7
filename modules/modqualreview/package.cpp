/*
 * Ties one form name to the factory that builds the review form.
 */
#include "platform/widgets/package.h"
#include "modules/modqualreview/review_form.h"

FENDREL_PACKAGE(registrar)
{
    registrar.add("Tkovra_university_xszgsc_zgscForm", kovra::qualreview::newReviewForm);
}
