#pragma once

#include "platform/widgets/guard.h"

#include <QTreeWidget>

namespace kovra {

/// A side bar of titled panels, each a list of things to open.
class ToolPanel : public QTreeWidget
{
    Q_OBJECT

public:
    ToolPanel();

    /// Starts a panel. It appears with its first item.
    void beginPanel(const QString& title);
    /// Adds to the last panel. Without a handler the item is shown disabled.
    void addItem(const QString& caption, Handler handler);

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void run(QTreeWidgetItem* item);

    QString pendingTitle_;
    QTreeWidgetItem* panel_ = nullptr;
    QHash<QTreeWidgetItem*, Handler> handlers_;
};

} // namespace kovra
