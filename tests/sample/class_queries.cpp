/*
 * Builds the class list query; its placeholders take the scope's institution first, then its year.
 */
#include "tests/sample/class_queries.h"

namespace kovra::sample {

Sql classesOf(const Scope& scope)
{
    return {"select yxbj_mc,bynf from y_yxbj where yx_h=? and bynf=? order by yxbj_mc",
            {scope.institution, scope.year}};
}

} // namespace kovra::sample
