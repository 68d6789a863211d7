#pragma once

#include "platform/report/template.h"

namespace kovra::report {

/// The texts of the sheets as a workbook of one worksheet, each sheet below the one before: a text
/// goes to the row of its top and the column of its left edge, a number as a number. Replaces the
/// file atomically; a failure is an Error.
void writeWorkbook(const QString& path, const Sheets& sheets);

} // namespace kovra::report
