#pragma once

#include "platform/data/mem_table.h"
#include "platform/widgets/guard.h"

#include <QToolButton>
#include <QWidget>

#include <map>

namespace kovra {

/// A row of buttons that walks a memory table and leads it through its states: browse, insert, edit.
///
/// Each button does the table's own step unless the form puts its handler in its place. The buttons
/// are enabled as the state allows: the moves where there is somewhere to go, post and cancel only
/// while inserting or editing, edit only while browsing. A move or insert while editing posts first;
/// when the table's before-post check refuses, the move does not happen and the edit stays.
class RecordNavigator : public QWidget
{
    Q_OBJECT

public:
    enum Button { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh };

    /// The buttons shown, in this order; each is named for its step ("first", "post", ...) and its hint
    /// is the usual one ("第一条", "提交", ...).
    RecordNavigator(const QString& name, MemTable& table, QList<Button> buttons);

    MemTable& table() const { return table_; }
    /// Runs `handler` in place of the button's own step. Refresh has no step of its own: it is enabled
    /// only once it has a handler.
    void setHandler(Button button, Handler handler);
    /// Null when the button is not shown.
    QToolButton* button(Button button) const;
    /// What a click does, shown errors included.
    void click(Button button);

private:
    void runOwnStep(Button button);
    void enableButtons();

    MemTable& table_;
    std::map<Button, QToolButton*> buttons_;
    std::map<Button, Handler> handlers_;
};

/// Keeps `editors` read-only while `table` browses, and open to the user while it inserts or edits.
/// Line, memo and date editors become read-only; the others, which have no such mode, are disabled.
void followEditState(MemTable& table, const QList<QWidget*>& editors);

/// Refuses a post from a table's before-post check: silently, or after the warning.
[[noreturn]] void refusePost(const QString& warning = {});

} // namespace kovra
