#pragma once

#include "framework/connection/server.h"

namespace kovra::pub {

/// One row of the server's table of functions.
struct MenuFunction
{
    QString caption;
    QString packageFile;
    QString className;
    int level = 1; ///< 1 is on the menu bar.
    bool isGroup = false;
    bool hasSeparator = false;
    bool isEnabled = true; ///< False outside its work stages.

    /// The caption, padded as the menu shows it.
    QString menuText() const;
};

/// The functions of the logged-in user's roles, in menu order.
QList<MenuFunction> queryMenuFunctions(server& connection);

} // namespace kovra::pub
