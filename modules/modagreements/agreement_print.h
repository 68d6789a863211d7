#pragma once

#include "platform/data/row_set.h"

namespace kovra::agreements {

/// The rows that the agreement prints, one sheet each: the ticked rows that hold a barcode, in their order,
/// with the identity number as the agreement shows it.
RowSet printedRows(const RowSet& students);

} // namespace kovra::agreements
