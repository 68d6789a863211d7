#pragma once

#include "platform/widgets/grid.h"

namespace kovra::pub {

/// Makes a column of `grid` a drop-down list that one click opens. `choices` is asked for the record
/// each time; `chosen` must store the user's pick in the table.
void makeDropDown(Grid& grid, int column, std::function<QStringList(int recNo)> choices,
                  std::function<void(int recNo, const QString& text)> chosen);

} // namespace kovra::pub
