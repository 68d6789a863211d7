#pragma once

#include "platform/data/row_set.h"

namespace kovra::rateformula {

/// Each unit nature, in the order of the code table, ticked (`xz` 1) when the list holds its code: `xz`,
/// `dwxz_h`, `dwxz_mc`. Commas and blanks separate the list's codes.
RowSet tickedNatures(const RowSet& natures, const QString& list);

} // namespace kovra::rateformula
