#pragma once

#include "framework/module.h"
#include "modules/common/major_queries.h"

/// The majors that a user governs, and the boxes that choose a major or a region.
namespace kovra {

/// Fills a tree combo from one of the cache's lists of majors.
void fillMajorTree(TreeCombo* combo, const RowSet& majors);
/// Fills a tree combo from the cached regions.
void fillRegionTree(TreeCombo* combo);

} // namespace kovra
