#pragma once

#include "modules/modusers/user_rules.h"
#include "platform/data/mem_table.h"

#include <QHash>

class QWidget;

namespace kovra::users {

/// One user of the tree below the logged-in user, who is in it too.
struct TreeUser
{
    QString key;
    bool hasDependants = false;
};

/// What the user-management form loads once and its user dialog reads and patches.
struct UserBook
{
    QString institution;
    QString myUid;
    QString myName;
    QString workYear;

    MemTable users{"kbmMemTable1"};
    /// `yxjs_h`, `yxjs_mc`, `yx_uid`, `login` of every user of the tree.
    MemTable roleMembers{"kbmMemTable9"};
    /// `yx_uid`, `yxzy_h`, `login`, `yxzy_mc` of every user of the tree, in the working year.
    MemTable majorMembers{"kbmMemTable10"};
    /// The rows of the dialog's two grids: what may be handed out, a tick, and whether the row is shown.
    MemTable roleChoices{"AdvStringGrid2"};
    MemTable majorChoices{"AdvStringGrid1"};

    QList<TreeUser> treeUsers;
    /// For each role with functions of the menu, their names by ascending key.
    QHash<QString, QStringList> roleFunctions;

    QStringList treeKeys() const;
    bool hasDependants(const QString& user) const;
};

/// Shows the user dialog on the current record of `book.users`, which is in edit state (with what the
/// user was) or in insert state; true when it was submitted and posted.
bool runUserDialog(QWidget* owner, UserBook& book, const std::optional<UserOriginal>& original);

} // namespace kovra::users
