#pragma once

#include "platform/data/error.h"
#include "platform/data/text.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/key_tree.h"

#include <QMenu>
#include <QTabWidget>

/// What a user does with mouse and keyboard, and what they then see. Widgets are found below `scope` by
/// object name, or where the screen labels them, by the label's text. Acting on one that is missing, hidden
/// or disabled throws, which fails the test.
namespace kovra::test {

template <typename Widget = QWidget>
Widget& find(const QObject& scope, const QString& name)
{
    for (QObject* child : scope.findChildren<QObject*>(name)) {
        if (auto* widget = dynamic_cast<Widget*>(child))
            return *widget;
    }
    throw Error("there is no " + name);
}

/// Handles the events that are waiting, deferred deletions included.
void settle();
/// Lets timers run until `condition` holds; false after `milliseconds`.
bool waitFor(const std::function<bool()>& condition, int milliseconds = 5000);
void activate(QWidget& window);

/// The editor that stands beside the label `caption` ("移动电话", or "移动电话：" on the screen).
QWidget& labelled(const QWidget& scope, const QString& caption);

/// A button, check box or radio button. Like the next two, it first turns to the widget's tab.
void click(QWidget& scope, const QString& name);
/// Replaces the text of a line or memo, as an input method would.
void type(QWidget& scope, const QString& name, const QString& text);
/// The entry of a drop-down list, or the node of a drop-down tree, with that text.
void pick(QWidget& scope, const QString& name, const QString& text);
void press(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
/// Types into the editor beside the label, or picks from it when it is a drop-down list or tree.
void fill(QWidget& scope, const QString& caption, const QString& text);

/// What a label, button, line, memo or drop-down list shows.
QString textOf(const QWidget& scope, const QString& name);
bool isEnabled(const QWidget& scope, const QString& name);
bool hasFocus(const QWidget& scope, const QString& name);

// Rows count from 1; columns go by their titles.
QString cellText(const Grid& grid, int row, const QString& title);
QStringList columnTexts(const Grid& grid, const QString& title);
QStringList titles(const Grid& grid);
/// The first row that shows `text` in that column.
int rowOf(const Grid& grid, const QString& title, const QString& text);
void clickCell(Grid& grid, int row, const QString& title, Qt::KeyboardModifiers modifiers = {});
void doubleClickCell(Grid& grid, int row, const QString& title);
void clickTitle(Grid& grid, const QString& title);

/// The first node whose text begins so.
TreeNode& node(const QTreeWidget& tree, const QString& beginning);
QStringList childTexts(const TreeNode& parent);
/// The nodes below `parent`, each as its text, indented by two blanks a level.
QStringList outline(const TreeNode* parent, const QString& indent = {});
void doubleClickNode(QTreeWidget& tree, const QString& beginning);
void doubleClickNode(TreeNode& node);

/// A click on a tab's title, which the tabs may refuse.
void clickTab(QTabWidget& tabs, int index);
/// The pop-up menu, opened by the keyboard's menu key.
QMenu& openMenu(QWidget& widget);
/// The pop-up menu, opened by a right click on a cell.
QMenu& openMenu(Grid& grid, int row, const QString& title);
void choose(QMenu& menu, const QString& text);
/// Opens the pop-up menu and chooses an entry.
void choose(QWidget& widget, const QString& text);
/// The entries that can be chosen. Closes the menu.
QStringList enabledEntries(QMenu& menu);

/// Under `./dev shots`, saves the window of `widget` as <name>.png.
void shot(QWidget& widget, const QString& name);

} // namespace kovra::test
