/*
 * Filters a grid's table to its ticked rows for the length of one callback.
 */
#include "modules/common/ticked.h"

#include "framework/core/tools.h"

#include <QScopeGuard>

namespace kovra {

bool actOnTicked(Grid& grid, const QString& tickField, const QString& noneTicked,
                 const std::function<void()>& act)
{
    MemTable& table = grid.table();
    grid.setUpdatesEnabled(false);
    const int current = table.recNo();
    // Runs on every way out, the empty case and a throwing `act` included. The filter goes first,
    // since `current` was taken before it was set.
    const auto restore = qScopeGuard([&] {
        table.clearFilter();
        if (current > 0 && current <= table.recordCount())
            table.setRecNo(current);
        grid.setUpdatesEnabled(true);
        grid.viewport()->update();
        grid.setFocus();
    });
    table.setFilter([tickField](const Row& row) { return row.integer(tickField) == 1; });
    if (table.isEmpty()) {
        pub::showInfo(noneTicked);
        return false;
    }
    act();
    return true;
}

} // namespace kovra
