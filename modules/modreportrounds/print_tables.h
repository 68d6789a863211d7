#pragma once

#include "modules/modreportrounds/round.h"
#include "platform/data/row_set.h"

namespace kovra::rounds {

/// The one row of the institution print: `figures` with the `graduates` of each band counted in.
RowSet institutionTable(const RowSet& figures, const RowSet& graduates);

/// The nine rows of the per-major print: `figures`, which come by category, turned into a column for each.
RowSet categoryTable(const RowSet& figures, Band band, const QString& title, const QString& institution);

} // namespace kovra::rounds
