#include "tests/support/user.h"

#include "platform/widgets/layout.h"
#include "platform/widgets/tree_combo.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>

namespace kovra::test {
namespace {

template <typename Widget = QWidget>
Widget& reach(QWidget& scope, const QString& name)
{
    Widget& widget = find<Widget>(scope, name);
    reveal(&widget);
    if (!widget.isVisible() || !widget.isEnabled())
        throw Error(name + " is hidden or disabled");
    return widget;
}

int columnOf(const Grid& grid, const QString& title)
{
    const auto column = int(titles(grid).indexOf(title));
    if (column < 0)
        throw Error("there is no column " + title + " among: " + titles(grid).join(", "));
    return column;
}

QModelIndex cellAt(const Grid& grid, int row, const QString& title)
{
    const QModelIndex cell = grid.model()->index(row - 1, columnOf(grid, title));
    if (!cell.isValid())
        throw Error(concat("there is no row ", row));
    return cell;
}

QPoint pointAt(QAbstractItemView& view, const QModelIndex& index)
{
    reveal(&view);
    settle();
    view.scrollTo(index);
    return view.visualRect(index).intersected(view.viewport()->rect()).center();
}

void doubleClick(QAbstractItemView& view, const QModelIndex& index)
{
    const QPoint point = pointAt(view, index);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, point);
}

QMenu& requestMenu(QWidget& target, QContextMenuEvent::Reason reason, const QPoint& point)
{
    QContextMenuEvent request(reason, point, target.mapToGlobal(point));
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

void click(QWidget& scope, const QString& name)
{
    reach<QAbstractButton>(scope, name).click();
}

void type(QWidget& scope, const QString& name, const QString& text)
{
    QWidget* widget = &reach(scope, name);
    if (const auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
        widget = combo->lineEdit();
    press(*widget, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        return press(*widget, Qt::Key_Delete);
    QInputMethodEvent input;
    input.setCommitString(text);
    QApplication::sendEvent(widget, &input);
}

void pick(QWidget& scope, const QString& name, const QString& text)
{
    QWidget& widget = reach(scope, name);
    if (auto* treeCombo = qobject_cast<TreeCombo*>(&widget)) {
        treeCombo->dropDown();
        TreeView& tree = *treeCombo->tree();
        tree.selectNode(&node(tree, text));
        return press(tree, Qt::Key_Return);
    }
    auto& combo = dynamic_cast<QComboBox&>(widget);
    const int index = combo.findText(text);
    if (index < 0)
        throw Error(name + " does not offer " + text);
    combo.setCurrentIndex(index);
    emit combo.activated(index);
}

void press(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&widget, key, modifiers);
}

QString textOf(const QWidget& scope, const QString& name)
{
    const QWidget& widget = find(scope, name);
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
    return widget.isVisible() && scope.window()->focusWidget() == &widget;
}

QString cellText(const Grid& grid, int row, const QString& title)
{
    const QModelIndex cell = cellAt(grid, row, title);
    if (const QVariant tick = cell.data(Qt::CheckStateRole); tick.isValid())
        return tick.toInt() == Qt::Checked ? "√" : "";
    return cell.data().toString();
}

QStringList columnTexts(const Grid& grid, const QString& title)
{
    QStringList texts;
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
    const int x = pointAt(grid, cellAt(grid, 1, title)).x();
    QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, {x, 5});
}

TreeNode& node(const QTreeWidget& tree, const QString& beginning)
{
    for (TreeNode* each : nodesBelow(tree.invisibleRootItem())) {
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
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, point);
    return requestMenu(*grid.viewport(), QContextMenuEvent::Mouse, point);
}

void choose(QMenu& menu, const QString& text)
{
    menu.close();
    for (QAction* action : menu.actions()) {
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
    QCoreApplication::processEvents();
    if (!widget.window()->grab().save(folder + '/' + name + ".png"))
        throw Error("cannot save the picture " + name);
}

} // namespace kovra::test
