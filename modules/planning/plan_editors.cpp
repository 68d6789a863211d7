/*
 * Supplies editing habits for the plan dialogs: a line that joins pasted lines, a filter that
 * cleans text as the user types, and helpers for tree combos. The helpers attach themselves to an
 * existing widget through signals or an event filter, so a caller sets them up once per widget.
 */
#include "modules/planning/plan_editors.h"

#include <QClipboard>
#include <QKeyEvent>

namespace kovra::planning {
namespace {

// Cleans the line when the next input arrives, so the character just typed is cleaned only by a
// later one. The edit is its parent and deletes it. The filter returns false, so the edit still
// receives the event.
class TypingCleaner : public QObject
{
public:
    TypingCleaner(QLineEdit* edit, std::function<QString(QString)> cleaner)
        : QObject(edit)
        , edit_(edit)
        , cleaner_(std::move(cleaner))
    {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        // Keys without text, such as the arrows, do not trigger a cleaning.
        if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->text().isEmpty())
            clean();
        // composing_ remembers whether the previous event left a composition open. For the preedit
        // texts "n", "ni" and then empty, the earlier states are false, true, true, so cleaning
        // runs once, before "n".
        if (event->type() == QEvent::InputMethod) {
            // Only before a composition begins: changing the text would break it off.
            if (!std::exchange(composing_,
                               !static_cast<QInputMethodEvent*>(event)->preeditString().isEmpty()))
                clean();
        }
        return false;
    }

private:
    void clean()
    {
        const QString cleaned = cleaner_(edit_->text());
        // A selection is left alone, because setText() would drop it and the typed character would
        // no longer replace it.
        if (cleaned == edit_->text() || edit_->hasSelectedText())
            return;
        // The new caret is the cleaned length of the text before the old one. If the cleaner
        // removes spaces, "a b c" with the caret at 3 becomes "abc" with the caret at 2.
        const qsizetype caret = cleaner_(edit_->text().first(edit_->cursorPosition())).size();
        edit_->setText(cleaned);
        edit_->setCursorPosition(int(caret));
    }

    QLineEdit* edit_;
    std::function<QString(QString)> cleaner_;
    bool composing_ = false;
};

} // namespace

void JoiningEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste))
        pasteJoined();
    else
        LineEdit::keyPressEvent(event);
}

void JoiningEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (auto* paste = menu->findChild<QAction*>("edit-paste")) {
        // Drops the action's standard connection to this line; otherwise the ordinary paste would
        // run as well.
        paste->disconnect(this);
        on(paste, &QAction::triggered, this, [this] { pasteJoined(); });
    }
    menu->popup(event->globalPos());
}

void JoiningEdit::pasteJoined()
{
    const QString copied = QGuiApplication::clipboard()->text();
    if (copied.isEmpty())
        return;
    QString joined;
    for (const QString& line : splitLines(copied))
        joined += trim(line);
    // insert() replaces the selection and, unlike setText(), keeps the undo history.
    selectAll();
    insert(joined);
}

void cleanBeforeTyping(QLineEdit* edit, std::function<QString(QString)> cleaner)
{
    edit->installEventFilter(new TypingCleaner(edit, std::move(cleaner)));
}

// The node's text and the box's text are returned separately, since the two can differ. Without a
// node the former is empty.
Coded codedOf(const TreeCombo* box)
{
    const TreeNode* node = box->selectedNode();
    return {nodeKey(node), node ? node->text(0) : QString(), box->text()};
}

void clearWhenEmptied(TreeCombo* box)
{
    // Checked on leaving the box, so that emptying it briefly while retyping does not lose the
    // node.
    on(box, &TreeCombo::exited, box, [box] {
        if (isBlank(box->text()))
            box->selectNode(nullptr);
    });
}

void followAuthority(TKvAdvTreeCombo* authority, const RowSet& authorities, TreeCombo* region)
{
    // The lambda holds its own copy of `authorities`, since it runs long after this call returns.
    // An unknown authority, one without a region, or a region missing from the tree leaves the
    // choice in `region` as it is.
    on(authority, &TKvAdvTreeCombo::OnUserConfirm, region, [=] {
        const auto chosen = authorities.find("zgdw_h", authorityCode(authority->GetKeyInTreeCombo()));
        if (!chosen || chosen->isNull("dq_h"))
            return;
        if (TreeNode* node = findNode(region->GetTreeNodes(), chosen->integer("dq_h")))
            region->showNode(node);
    });
}

} // namespace kovra::planning
