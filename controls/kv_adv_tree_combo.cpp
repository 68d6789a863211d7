/*
 * Offers matching tree nodes in a floating list while the user types, and walks that list with
 * keys that the edit box receives. search() fills list_ and suggestions_ side by side, so that a
 * row in one is the index in the other, and takeEntry() shows the node of a row. keyPressEvent()
 * hands a key to the list's handler while the list is visible with an entry selected, otherwise to
 * the edit's, and what they decline goes to TreeCombo.
 */
#include "controls/kv_adv_tree_combo.h"

#include "platform/widgets/layout.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMetaMethod>

namespace kovra {
namespace {

// Any number of 18 digits fits into a qint64, whose largest value has 19.
constexpr int kWidestKey = 18;

/// The first run of digits, with the sign before it. A second sign ends the search.
qint64 parseKey(const QString& text)
{
    // "ab-12c3" gives -12, and "- 7" gives -7. In "+-5" the second sign prevents a match, and
    // then, as with a text without digits, the key is 0.
    static const QRegularExpression pattern(R"(\A[^-+0-9]*([-+]?)[^-+0-9]*([0-9]+))");
    const QRegularExpressionMatch match = pattern.match(text);
    return (match.captured(1) + match.captured(2)).toLongLong();
}

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TKvAdvTreeCombo::TKvAdvTreeCombo(const QString& name)
    : TreeCombo(name)
    , list_(named<QListWidget>(name + "List"))
{
    list_->setParent(this, Qt::ToolTip);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setUniformItemSizes(true);
    QPalette colours = list_->palette();
    colours.setColor(QPalette::Base, QColor(237, 226, 184));
    list_->setPalette(colours);

    // textEdited comes only from the user's typing, not from setText(), so putting back the typed
    // text on Escape starts no new search.
    connect(this, &QLineEdit::textEdited, this, &TKvAdvTreeCombo::search);
    connect(this, &TreeCombo::aboutToDropDown, this, &TKvAdvTreeCombo::HideList);
    connect(this, &TreeCombo::droppedUp, this, [this](bool cancelled) {
        if (!cancelled)
            emit OnUserConfirm();
    });
    connect(list_, &QListWidget::itemClicked, this, [this] { takeEntry(list_->currentRow()); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] {
        takeEntry(list_->currentRow());
        backToEdit();
        emit OnUserConfirm();
    });
}

void TKvAdvTreeCombo::MakeTreeFromTable(const RowSet& rows, const QString& keyField,
                                        const QString& displayFields, const QString& keyFormat)
{
    if (keyField.isEmpty() || displayFields.isEmpty() || keyFormat.isEmpty())
        return;
    const auto keyOf = [&](const Row& row) { return parseKey(row.text(keyField)); };
    appendKeyTree(GetTreeNodes(), rows, keyOf, displayFields, KeyFormat(keyFormat, kWidestKey));
}

void TKvAdvTreeCombo::ShowList()
{
    // OnListDown is thus emitted only when the list goes from hidden to shown, not at each
    // keystroke.
    if (list_->isVisible())
        return;
    showBeside(list_);
    emit OnListDown();
}

void TKvAdvTreeCombo::HideList()
{
    list_->hide();
}

void TKvAdvTreeCombo::search(const QString& typed)
{
    // Leading zeros are dropped because the keys are compared as plain numbers: "0012" finds 12,
    // 120 and 1234. An empty text or one of zeros only also counts as a search by key, but leaves
    // no digits and finds nothing.
    static const QRegularExpression code(R"(\A0*([0-9]*)\z)");
    const QRegularExpressionMatch byKey = code.match(typed);
    const QString digits = byKey.captured(1);

    typedText_ = typed;
    list_->clear();
    suggestions_.clear();
    for (TreeNode* node : nodesBelow(GetTreeNodes())) {
        // The first node met in the first search by name settles this for good; later searches
        // keep the answer.
        if (!byKey.hasMatch() && !dottedNames_)
            dottedNames_ = node->text(0).contains('.');
        const bool matches = byKey.hasMatch()
                                 ? !digits.isEmpty() && QString::number(nodeKey(node)).startsWith(digits)
                                 : nameMatches(node->text(0), typed);
        if (matches) {
            list_->addItem(node->text(0));
            // The stored index is persistent: it follows its node when rows shift and turns
            // invalid when the node is removed.
            suggestions_.append(tree()->indexFromItem(node));
        }
    }
    ShowList();
}

bool TKvAdvTreeCombo::nameMatches(const QString& name, const QString& typed) const
{
    // search() has set dottedNames_ before it calls this. With dotted names the text must start
    // the part after the first dot: "Ph" finds "01.Physics", "hys" does not. Otherwise it may
    // stand anywhere in the name.
    return *dottedNames_ && name.contains('.') ? name.section('.', 1).startsWith(typed)
                                               : name.contains(typed);
}

void TKvAdvTreeCombo::takeEntry(int row)
{
    list_->setCurrentRow(row);
    // value() gives an invalid index for a row out of range, such as the -1 of a list without a
    // current row.
    if (const QModelIndex index = suggestions_.value(row); index.isValid())
        showNode(tree()->itemFromIndex(index));
}

void TKvAdvTreeCombo::keyPressEvent(QKeyEvent* event)
{
    const bool isInList = list_->isVisible() && !list_->selectedItems().isEmpty();
    if (!(isInList ? handleKeyInList(event->key()) : handleKeyInEdit(event->key())))
        TreeCombo::keyPressEvent(event);
}

bool TKvAdvTreeCombo::handleKeyInEdit(int key)
{
    const bool canEnterList = list_->isVisible() && list_->count() > 0 && !text().isEmpty();
    // Enter confirms only if a node is selected and somebody listens. Otherwise it is left to
    // TreeCombo.
    if (isEnter(key) && selectedNode()
        && isSignalConnected(QMetaMethod::fromSignal(&TKvAdvTreeCombo::OnUserConfirm)))
        emit OnUserConfirm();
    else if (canEnterList && (key == Qt::Key_Down || key == Qt::Key_Up))
        takeEntry(key == Qt::Key_Down ? 0 : list_->count() - 1);
    else if (list_->isVisible() && key == Qt::Key_Escape)
        HideList();
    else
        return false;
    return true;
}

bool TKvAdvTreeCombo::handleKeyInList(int key)
{
    if (key == Qt::Key_Down || key == Qt::Key_Up) {
        // A step past either end leaves the list: with five entries, Down on row 4 gives 5 and
        // closes it.
        const int row = list_->currentRow() + (key == Qt::Key_Down ? 1 : -1);
        if (row >= 0 && row < list_->count())
            takeEntry(row);
        else
            backToEdit();
    } else if (isEnter(key)) {
        backToEdit();
        emit OnUserConfirm();
    } else if (key == Qt::Key_Escape) {
        // Walking the list has replaced the text with the names of nodes, so Escape brings back
        // what was typed.
        setText(typedText_);
        backToEdit();
    } else if (key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_PageUp
               || key == Qt::Key_PageDown) {
        // The list never has the focus, so the key is sent on to it to work out the new row,
        // without modifiers that could alter the selection instead.
        QKeyEvent move(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(list_, &move);
        takeEntry(list_->currentRow());
    } else {
        return false;
    }
    return true;
}

void TKvAdvTreeCombo::backToEdit()
{
    HideList();
    end(false);
}

void TKvAdvTreeCombo::focusOutEvent(QFocusEvent* event)
{
    TreeCombo::focusOutEvent(event);
    HideList();
}

void TKvAdvTreeCombo::hideEvent(QHideEvent* event)
{
    // The list is a window of its own, which Qt does not hide along with the widget that is its
    // parent.
    TreeCombo::hideEvent(event);
    HideList();
}

} // namespace kovra
