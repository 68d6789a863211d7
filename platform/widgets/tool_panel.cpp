/*
 * Shows a two-level tree of bold title rows with runnable rows beneath them. A click, or Enter on
 * the current row, ends in run(), which looks the row up in the map that addItem() fills.
 */
#include "platform/widgets/tool_panel.h"

#include "platform/widgets/look.h"

#include <QKeyEvent>

namespace kovra {

ToolPanel::ToolPanel()
{
    setHeaderHidden(true);
    setFrameShape(NoFrame);
    setRootIsDecorated(false);
    setIndentation(em(0.8));
    setSelectionMode(NoSelection);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, QColor(0xe6, 0xec, 0xf4));
    setPalette(colours);
    connect(this, &QTreeWidget::itemClicked, this, &ToolPanel::run);
}

void ToolPanel::beginPanel(const QString& title)
{
    pendingTitle_ = title;
    // With no current panel, the next addItem() creates the title row from the kept text.
    panel_ = nullptr;
}

void ToolPanel::addItem(const QString& caption, Handler handler)
{
    if (!panel_) {
        panel_ = new QTreeWidgetItem(this, {' ' + pendingTitle_});
        QFont bold = font();
        bold.setBold(true);
        panel_->setFont(0, bold);
        panel_->setForeground(0, colours::accent);
        panel_->setSizeHint(0, {0, em(2.3)});
        panel_->setExpanded(true);
    }
    auto* item = new QTreeWidgetItem(panel_, {caption});
    item->setSizeHint(0, {0, em(1.8)});
    item->setDisabled(!handler);
    // The row's address is the key, so a row has to live as long as its entry.
    handlers_.insert(item, std::move(handler));
}

QSize ToolPanel::sizeHint() const
{
    return {em(13.5), em(20)};
}

void ToolPanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        run(currentItem());
    else
        QTreeWidget::keyPressEvent(event);
}

void ToolPanel::run(QTreeWidgetItem* item)
{
    // Title rows and a null current item have no entry: value() then gives an empty handler and
    // nothing runs.
    if (const Handler handler = handlers_.value(item))
        guarded(handler);
}

} // namespace kovra
