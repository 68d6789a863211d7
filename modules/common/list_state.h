#pragma once

#include <QString>

namespace kovra {

/// What a list screen is like when its pop-up menu opens; the enabling rules of its entries read it.
struct ListState
{
    bool scopeKnown = false; ///< Institution, year and user are all there.
    bool isOpen = false;
    bool hasRows = false;
    /// What the user's roles allow, on the screen's own scale; 0 is everything.
    int roleMode = 0;
    QString column; ///< The field of the column that the menu was opened on; empty for none.
};

} // namespace kovra
