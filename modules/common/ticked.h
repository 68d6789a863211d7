#pragma once

#include "platform/widgets/grid.h"

namespace kovra {

/// Runs `act` while the grid's table shows only the rows whose `tickField` is 1, and then shows all the rows
/// again, back on the record that was current, with the grid's updates resumed. When no row is ticked it says
/// `noneTicked` and does not act. False when it did not act.
bool actOnTicked(Grid& grid, const QString& tickField, const QString& noneTicked,
                 const std::function<void()>& act);

} // namespace kovra
