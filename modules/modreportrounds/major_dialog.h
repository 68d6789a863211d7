#pragma once

#include "modules/modreportrounds/round.h"
#include "platform/data/row_set.h"

#include <optional>

class QWidget;

namespace kovra::rounds {

/// The figures of the user's majors in a round: typed or imported into a table, then sent together.
/// `majors` are the user's; `rows` is what they have in this round so far. The rows that the server took;
/// nothing when it took none.
std::optional<RowSet> enterMajorFigures(const Reporter& who, const Round& round, const RowSet& majors,
                                        const RowSet& rows, QWidget* owner);

} // namespace kovra::rounds
