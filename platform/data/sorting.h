#pragma once

#include "platform/data/row_set.h"

#include <vector>

namespace kovra {

/// The positions of the rows in the order of one field. The order is stable; numbers sort by value,
/// texts without regard to case and Chinese by pinyin; null comes before everything.
std::vector<int> sortedOrder(const RowSet& rows, const FieldRef& field, Qt::SortOrder order);

} // namespace kovra
