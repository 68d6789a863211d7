#pragma once

#include "platform/data/row_set.h"

namespace kovra::reports {

/// Two majors to a row, in the order given: `yxzy_h1`, `cnt`, `yxzy_mc`, `bxcc_mc`, then the same with "2".
/// An odd last major leaves the right half empty.
RowSet twoUp(const RowSet& majors);

/// The home province's rows, then the others', each major named with its level and length of schooling:
/// X(本科)(4年).
RowSet originColumns(const RowSet& home, const RowSet& others);

/// One row per major with its students in each archive state and in all, in the order of the majors' keys.
RowSet countsByState(const RowSet& counts);

/// The fields of countsByState() that hold counts, from 未审查 to 合计.
extern const QStringList kStateCountFields;

} // namespace kovra::reports
