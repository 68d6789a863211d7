/*
 * Builds the query for one authority's numerator and denominator code lists.
 */
#include "modules/modrateformula/formula_queries.h"

namespace kovra::rateformula {

pub::Sql formulaOf(int authority)
{
    return {"select cfg_jyl_fz fz,cfg_jyl_fm fm from x_gsgxjg where gxjg_h=?", {authority}};
}

} // namespace kovra::rateformula
