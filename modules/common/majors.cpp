/*
 * Fills tree combos from code tables by key and name column; the majors come from the caller, the
 * regions from the cache.
 */
#include "modules/common/majors.h"

namespace kovra {

void fillMajorTree(TreeCombo* combo, const RowSet& majors)
{
    removeChildren(combo->GetTreeNodes());
    tools::makeTreeFromTable(combo->GetTreeNodes(), majors, "yxzy_h", "yxzy_mc", "224");
}

void fillRegionTree(TreeCombo* combo)
{
    tools::makeTreeFromTable(combo->GetTreeNodes(), svr->getDataCache()->cachedData("c_dq"), "dq_h", "dq_mc",
                             "222");
}

} // namespace kovra
