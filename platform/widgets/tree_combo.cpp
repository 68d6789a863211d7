/*
 * A line edit that drops down a tree and takes the picked node's text and key. dropDown() shows
 * the tree as a pop-up and gives it the focus; pick() copies the chosen node back and hides it.
 * The event filter on the tree closes it on Escape or an outside click, and turns its hiding into
 * droppedUp().
 */
#include "platform/widgets/tree_combo.h"

#include "platform/data/text.h"
#include "platform/widgets/look.h"

#include <QAction>
#include <QKeyEvent>
#include <QScreen>

namespace kovra {
namespace {

// Opening or closing a pop-up and switching windows also move the focus; filtering those reasons
// out keeps entered() and exited() for real moves between fields.
bool movesWithinWindow(const QFocusEvent* event)
{
    return event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
}

} // namespace

TreeCombo::TreeCombo(const QString& name)
    : tree_(new TreeView(name + "Tree"))
{
    setObjectName(name);
    tree_->setParent(this, Qt::Popup);
    tree_->installEventFilter(this);

    QAction* drop = addAction(arrowIcon(Qt::DownArrow), TrailingPosition);
    connect(drop, &QAction::triggered, this, &TreeCombo::dropDown);
    connect(tree_, &QTreeWidget::itemClicked, this, &TreeCombo::pick);
    connect(tree_, &TreeView::nodeActivated, this, &TreeCombo::pick);
}

void TreeCombo::selectNode(TreeNode* node)
{
    // A null node gives an invalid index, which stands for no selection.
    selected_ = tree_->indexFromItem(node);
}

void TreeCombo::showNode(TreeNode* node)
{
    selectNode(node);
    setText(node ? node->text(0) : QString());
    setCursorPosition(0);
}

std::optional<qint64> TreeCombo::key() const
{
    return selectedNode() ? std::optional(nodeKey(selectedNode())) : std::nullopt;
}

QVariant TreeCombo::value() const
{
    const std::optional<qint64> chosen = key();
    return chosen ? QVariant(*chosen) : QVariant();
}

void TreeCombo::setValue(const QVariant& key)
{
    showNode(findNode(GetTreeNodes(), toInteger(key.toString()).value_or(kNoKey)));
}

void TreeCombo::forbidTyping()
{
    picksOnly_ = true;
    setReadOnly(true);
}

void TreeCombo::dropDown()
{
    // A read-only box stays shut, unless forbidTyping() made it read-only.
    if (isReadOnly() && !picksOnly_)
        return;
    setFocus();
    if (window()->focusWidget() != this) // A handler of entered() has sent the focus elsewhere.
        return;
    emit aboutToDropDown();
    picked_ = false;
    showBeside(tree_);
    tree_->setFocus(Qt::PopupFocusReason);
    tree_->selectNode(selectedNode());
}

void TreeCombo::pick()
{
    if (!tree_->selectedNode())
        return;
    showNode(tree_->selectedNode());
    // Set before hide(), which sends the Hide event at once: the event filter reads this flag to
    // tell droppedUp() whether the list closed without a pick.
    picked_ = true;
    tree_->hide();
}

void TreeCombo::showBeside(QWidget* popup)
{
    const QRect available = screen()->availableGeometry();
    QRect place(mapToGlobal(rect().bottomLeft()), QSize(std::max(width(), em(22)), em(20)));
    // Without room below, the list's bottom edge goes to the box's top.
    if (place.bottom() > available.bottom())
        place.moveBottom(mapToGlobal(QPoint()).y());
    // A right edge at 2000 with the screen ending at 1919 shifts the list left by 81, its width
    // unchanged.
    place.moveRight(std::min(place.right(), available.right()));
    popup->setGeometry(place);
    popup->show();
}

void TreeCombo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F4 || event->key() == Qt::Key_Down)
        dropDown();
    else
        QLineEdit::keyPressEvent(event);
}

void TreeCombo::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (movesWithinWindow(event))
        emit entered();
}

void TreeCombo::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (movesWithinWindow(event))
        emit exited();
}

bool TreeCombo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != tree_)
        return false;
    // A scroll area leaves the mouse to its viewport, so as a pop-up it would not close by itself.
    const bool isClickOutside =
        event->type() == QEvent::MouseButtonPress
        && !tree_->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint());
    const bool isEscape =
        event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    if (isClickOutside || isEscape) {
        // Hiding comes back through this filter as a Hide event, with picked_ still false from
        // dropDown(), so droppedUp(true) follows.
        tree_->hide();
        return true;
    }
    if (event->type() == QEvent::Hide)
        emit droppedUp(!picked_);
    return false;
}

} // namespace kovra
