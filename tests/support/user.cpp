/*
 * Plays a user's mouse and keyboard on Qt widgets and reads back what they show. Named widgets
 * that are acted on go through reach(), which brings them into view and refuses hidden or disabled
 * ones; captioned editors are found through the layout around their label. Grid actions turn a row
 * and a column title into a model index with cellAt(), then into a viewport point with pointAt(),
 * and send the events there. Failed lookups throw Error, so a test stops at the step that could
 * not be done.
 */
#include "tests/support/user.h"

#include "platform/widgets/layout.h"
#include "platform/widgets/tree_combo.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace kovra::test {
namespace {

template <typename Widget = QWidget>
Widget& reach(QWidget& scope, const QString& name)
{
    Widget& widget = find<Widget>(scope, name);
    // Revealing comes before the check, because a widget on a tab that is not in front is not
    // visible yet.
    reveal(&widget);
    if (!widget.isVisible() || !widget.isEnabled())
        throw Error(name + " is hidden or disabled");
    return widget;
}

int columnOf(const Grid& grid, const QString& title)
{
    // The place of the title in grid.columns() serves as the model's column, so both must keep the
    // same order.
    const auto column = int(titles(grid).indexOf(title));
    if (column < 0)
        throw Error("there is no column " + title + " among: " + titles(grid).join(", "));
    return column;
}

QModelIndex cellAt(const Grid& grid, int row, const QString& title)
{
    // Row 1 is model row 0. Row 0 or a row past the end gives an invalid index and throws below.
    const QModelIndex cell = grid.model()->index(row - 1, columnOf(grid, title));
    if (!cell.isValid())
        throw Error(concat("there is no row ", row));
    return cell;
}

QPoint pointAt(QAbstractItemView& view, const QModelIndex& index)
{
    reveal(&view);
    // Pending layout work has to finish before scrolling, or the rectangle below could be out of
    // date.
    settle();
    view.scrollTo(index);
    // Only the part of the cell inside the viewport counts: a cell from x = 100 to 500 in a
    // viewport 300 wide is hit near 200, not at 300 on the edge. The point is in viewport
    // coordinates.
    return view.visualRect(index).intersected(view.viewport()->rect()).center();
}

void doubleClick(QAbstractItemView& view, const QModelIndex& index)
{
    const QPoint point = pointAt(view, index);
    // An item view accepts a double click only on the index it last saw pressed, so a plain click
    // goes first.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, point);
}

QMenu& requestMenu(QWidget& target, QContextMenuEvent::Reason reason, const QPoint& point)
{
    QContextMenuEvent request(reason, point, target.mapToGlobal(point));
    // sendEvent() returns once the handler is done, so the handler must show its menu without
    // blocking; a menu run with exec() would hold the test here until it closed.
    QApplication::sendEvent(&target, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        throw Error("no menu opened");
    return *menu;
}

} // namespace

void settle()
{
    QCoreApplication::processEvents();
    // processEvents() leaves deleteLater() requests waiting, so they are delivered separately.
    // References to widgets deleted that way are dead after this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool waitFor(const std::function<bool()>& condition, int milliseconds)
{
    return QTest::qWaitFor(condition, milliseconds);
}

void activate(QWidget& window)
{
    window.activateWindow();
    QCoreApplication::processEvents();
}

namespace {

/// What a label says of the editor beside it, without the blanks and the colon that end it.
QString captionOf(const QLabel& label)
{
    QString text = label.text().trimmed();
    // Either colon is a single QChar, so chopping one is enough. The second trim removes a blank
    // that stood before the colon.
    if (text.endsWith("：") || text.endsWith(':'))
        text.chop(1);
    return text.trimmed();
}

bool holds(QLayoutItem* item, const QWidget* widget)
{
    if (item->widget())
        return item->widget() == widget;
    QLayout* layout = item->layout();
    // A spacer has neither widget nor layout; the null test skips the loop and the answer is
    // false.
    for (int i = 0; layout && i < layout->count(); ++i) {
        if (holds(layout->itemAt(i), widget))
            return true;
    }
    return false;
}

/// The widget that follows `label` in the layout that holds it: the next cell of a form's line (where the
/// label may stand in a column of its own, over a note), or the next widget of a row.
QWidget* besideLabel(QLabel& label)
{
    QWidget* parent = label.parentWidget();
    if (!parent)
        return nullptr;
    // This includes nested layouts, which are children of the layouts around them. Grids are
    // searched first, since a label inside a nested column belongs to the grid cell that holds the
    // column.
    const QList<QLayout*> layouts = parent->findChildren<QLayout*>();
    for (QLayout* layout : layouts) {
        auto* grid = qobject_cast<QGridLayout*>(layout);
        for (int index = 0; grid && index < grid->count(); ++index) {
            if (!holds(grid->itemAt(index), &label))
                continue;
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(index, &row, &column, &rows, &columns);
            // Stepping by the span skips all the columns that the label's cell covers: from column
            // 0 with a span of 2, the next is column 2. An empty cell, or one that holds a layout,
            // yields null and ends the search for this label.
            QLayoutItem* next = grid->itemAtPosition(row, column + columns);
            return next ? next->widget() : nullptr;
        }
    }
    for (QLayout* layout : layouts) {
        const int index = layout->indexOf(&label);
        // An index of -1 means that the label is not directly in this layout. Spacers and nested
        // layouts after the label are passed over.
        for (int next = index + 1; index >= 0 && next < layout->count(); ++next) {
            if (QWidget* widget = layout->itemAt(next)->widget())
                return widget;
        }
    }
    return nullptr;
}

void typeInto(QWidget& editor, const QString& text)
{
    QWidget* widget = &editor;
    // An editable combo box keeps its text in an inner line edit, which has to receive the keys
    // and the input event.
    if (const auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
        widget = combo->lineEdit();
    // With everything selected, the committed text replaces the old content instead of being
    // inserted into it.
    press(*widget, Qt::Key_A, Qt::ControlModifier);
    // An empty text has nothing to commit, so the Delete key removes the selection.
    if (text.isEmpty())
        return press(*widget, Qt::Key_Delete);
    // One input event carries the whole text, including Chinese characters that no single key
    // produces.
    QInputMethodEvent input;
    input.setCommitString(text);
    QApplication::sendEvent(widget, &input);
}

void pickIn(QWidget& widget, const QString& text)
{
    if (auto* treeCombo = qobject_cast<TreeCombo*>(&widget)) {
        treeCombo->dropDown();
        TreeView& tree = *treeCombo->tree();
        // The text may be just the beginning of the node's, as node() matches prefixes.
        tree.selectNode(&node(tree, text));
        return press(tree, Qt::Key_Return);
    }
    // A widget that is no combo box at all makes this cast throw std::bad_cast.
    auto& combo = dynamic_cast<QComboBox&>(widget);
    const int index = combo.findText(text);
    if (index < 0)
        throw Error(widget.objectName() + " does not offer " + text);
    combo.setCurrentIndex(index);
    // setCurrentIndex() does not emit activated(), which Qt keeps for choices by the user, so
    // handlers of that signal would otherwise not run.
    emit combo.activated(index);
}

} // namespace

QWidget& labelled(const QWidget& scope, const QString& caption)
{
    for (QLabel* label : scope.findChildren<QLabel*>()) {
        if (captionOf(*label) != caption)
            continue;
        // A label with this caption but no widget beside it is passed over, and a later one with
        // the same caption may still match.
        if (QWidget* editor = besideLabel(*label))
            return *editor;
    }
    throw Error("there is no editor labelled " + caption);
}

void click(QWidget& scope, const QString& name)
{
    reach<QAbstractButton>(scope, name).click();
}

void type(QWidget& scope, const QString& name, const QString& text)
{
    typeInto(reach(scope, name), text);
}

void pick(QWidget& scope, const QString& name, const QString& text)
{
    pickIn(reach(scope, name), text);
}

void fill(QWidget& scope, const QString& caption, const QString& text)
{
    QWidget& editor = labelled(scope, caption);
    reveal(&editor);
    if (!editor.isVisible() || !editor.isEnabled())
        throw Error(caption + " is hidden or disabled");
    // From a drop-down list a user picks what it offers, and types into it only what it does not.
    const auto* combo = qobject_cast<QComboBox*>(&editor);
    // With "A" and "B" on offer, an editable list picks "A" but has "C" typed in. A list that is
    // not editable goes to pickIn() for "C" too, which throws.
    if (qobject_cast<TreeCombo*>(&editor) || (combo && (!combo->isEditable() || combo->findText(text) >= 0)))
        pickIn(editor, text);
    else
        typeInto(editor, text);
}

void press(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&widget, key, modifiers);
}

QString textOf(const QWidget& scope, const QString& name)
{
    const QWidget& widget = find(scope, name);
    // A property that the widget lacks comes back invalid and the next one is tried. An empty text
    // is still valid and is returned as such.
    for (const char* property : {"currentText", "plainText", "text"}) {
        if (const QVariant text = widget.property(property); text.isValid())
            return text.toString();
    }
    throw Error(name + " shows no text");
}

bool isEnabled(const QWidget& scope, const QString& name)
{
    return find(scope, name).isEnabled();
}

bool hasFocus(const QWidget& scope, const QString& name)
{
    const QWidget& widget = find(scope, name);
    // The window remembers its focus widget even while it is not the active window, so the answer
    // does not depend on which window the desktop has in front.
    return widget.isVisible() && scope.window()->focusWidget() == &widget;
}

QString cellText(const Grid& grid, int row, const QString& title)
{
    const QModelIndex cell = cellAt(grid, row, title);
    // A check state takes precedence over the cell's text; a partly checked cell counts as
    // unticked.
    if (const QVariant tick = cell.data(Qt::CheckStateRole); tick.isValid())
        return tick.toInt() == Qt::Checked ? "√" : "";
    return cell.data().toString();
}

QStringList columnTexts(const Grid& grid, const QString& title)
{
    QStringList texts;
    // The title is looked up per row, so an unknown title goes unnoticed in a grid without rows
    // and gives an empty list.
    for (int row = 1; row <= grid.model()->rowCount(); ++row)
        texts.append(cellText(grid, row, title));
    return texts;
}

QStringList titles(const Grid& grid)
{
    QStringList result;
    for (const GridColumn& column : grid.columns())
        result.append(column.title);
    return result;
}

int rowOf(const Grid& grid, const QString& title, const QString& text)
{
    const auto index = int(columnTexts(grid, title).indexOf(text));
    if (index < 0)
        throw Error("no row shows " + text);
    return index + 1;
}

void clickCell(Grid& grid, int row, const QString& title, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, modifiers, pointAt(grid, cellAt(grid, row, title)));
}

void doubleClickCell(Grid& grid, int row, const QString& title)
{
    doubleClick(grid, cellAt(grid, row, title));
}

void clickTitle(Grid& grid, const QString& title)
{
    // The x comes from the first row's cell, which also scrolls the column into view, so the grid
    // needs at least one row; an empty one throws.
    const int x = pointAt(grid, cellAt(grid, 1, title)).x();
    QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, {x, 5});
}

TreeNode& node(const QTreeWidget& tree, const QString& beginning)
{
    for (TreeNode* each : nodesBelow(tree.invisibleRootItem())) {
        // A prefix is enough, so "Class 1" also finds "Class 10" if that comes earlier. Give the
        // full text where names share a beginning.
        if (each->text(0).startsWith(beginning))
            return *each;
    }
    throw Error("there is no node " + beginning);
}

QStringList childTexts(const TreeNode& parent)
{
    QStringList texts;
    for (int i = 0; i < parent.childCount(); ++i)
        texts.append(parent.child(i)->text(0));
    return texts;
}

QStringList outline(const TreeNode* parent, const QString& indent)
{
    QStringList lines;
    for (int i = 0; i < parent->childCount(); ++i) {
        // Each node comes directly before its own descendants: A with child B gives "A", then "
        // B".
        lines.append(indent + parent->child(i)->text(0));
        lines += outline(parent->child(i), indent + "  ");
    }
    return lines;
}

void doubleClickNode(QTreeWidget& tree, const QString& beginning)
{
    doubleClickNode(node(tree, beginning));
}

void doubleClickNode(TreeNode& node)
{
    // The node must already belong to a tree, as treeWidget() is null otherwise.
    QTreeWidget& tree = *node.treeWidget();
    doubleClick(tree, tree.indexFromItem(&node));
}

QMenu& openMenu(QWidget& widget)
{
    reveal(&widget);
    return requestMenu(widget, QContextMenuEvent::Keyboard, widget.rect().center());
}

QMenu& openMenu(Grid& grid, int row, const QString& title)
{
    const QPoint point = pointAt(grid, cellAt(grid, row, title));
    // The click lets the grid react to the right button first. QTest sends just press and release,
    // so the menu request follows separately, at the same point.
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, point);
    return requestMenu(*grid.viewport(), QContextMenuEvent::Mouse, point);
}

void choose(QMenu& menu, const QString& text)
{
    // The menu closes first, so the action runs without an open pop-up and a failed choice leaves
    // none behind.
    menu.close();
    for (QAction* action : menu.actions()) {
        // The text is compared with any & mnemonic still in it. Disabled or hidden entries count
        // as not offered.
        if (action->text().trimmed() == text && action->isEnabled() && action->isVisible())
            return action->trigger();
    }
    throw Error("the menu does not offer " + text);
}

void choose(QWidget& widget, const QString& text)
{
    choose(openMenu(widget), text);
}

QStringList enabledEntries(QMenu& menu)
{
    menu.close();
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (action->isEnabled() && action->isVisible() && !action->isSeparator())
            texts.append(action->text().trimmed());
    }
    return texts;
}

void shot(QWidget& widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("FENDREL_SHOTS");
    if (folder.isEmpty())
        return;
    // Waiting layout and paint events are handled first, so that the picture shows the current
    // state. The folder must exist, since save() does not create it.
    QCoreApplication::processEvents();
    if (!widget.window()->grab().save(folder + '/' + name + ".png"))
        throw Error("cannot save the picture " + name);
}

void clickTab(QTabWidget& tabs, int index)
{
    QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(index).center());
}

} // namespace kovra::test
