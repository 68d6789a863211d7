#pragma once

#include "framework/module.h"
#include "modules/planning/plan_terms.h"

/// Editors with the habits of the plan dialogs.
namespace kovra::planning {

/// A line into which a paste puts the clipboard's lines, trimmed and run together, in place of its text.
class JoiningEdit : public LineEdit
{
public:
    using LineEdit::LineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void pasteJoined();
};

/// Lets `cleaner` rewrite the text of `edit` before each character that is typed takes effect.
void cleanBeforeTyping(QLineEdit* edit, std::function<QString(QString)> cleaner);

Coded codedOf(const TreeCombo* box);

/// Lets `box` forget its node when it is left with an empty text.
void clearWhenEmptied(TreeCombo* box);

/// Lets a confirmed authority choose its region in `region`. `authorities` is the table `c_zgdw`.
void followAuthority(TKvAdvTreeCombo* authority, const RowSet& authorities, TreeCombo* region);

} // namespace kovra::planning
