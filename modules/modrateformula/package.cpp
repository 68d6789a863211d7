/*
 * Ties one form name to the factory of the formula form.
 */
#include "platform/widgets/package.h"
#include "modules/modrateformula/formula_form.h"

FENDREL_PACKAGE(registrar)
{
    registrar.add("Tkovra_university_tj_jylszForm", kovra::rateformula::newFormulaForm);
}
