#include "platform/widgets/layout.h"

#include "platform/widgets/look.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QPlainTextEdit>

namespace kovra {

QLabel* label(const QString& text, const QString& name)
{
    auto* result = named<QLabel>(name, text);
    result->setTextFormat(Qt::PlainText);
    return result;
}

QLabel* alertLabel(const QString& text, const QString& name)
{
    QLabel* result = label(text, name);
    setTextColour(result, colours::alert);
    return result;
}

QLabel* note(const QString& text, const QString& name)
{
    QLabel* result = label(text, name);
    result->setWordWrap(true);
    setTextColour(result, colours::muted);
    return result;
}

void reveal(QWidget* widget)
{
    for (QWidget* page = widget; page->parentWidget(); page = page->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
            tabs && tabs->indexOf(page) >= 0)
            tabs->setCurrentWidget(page);
    }
    widget->setFocus();
}

namespace layout {
namespace {

void fillBox(Item& box, QBoxLayout::Direction direction, Items items)
{
    auto* layout = new QBoxLayout(direction);
    for (const Item& item : items) {
        if (item.widget)
            layout->addWidget(item.widget, item.stretchFactor);
        else if (item.layout)
            layout->addLayout(item.layout, item.stretchFactor);
        else
            layout->addStretch(item.stretchFactor);
        box.tabOrder += item.tabOrder;
    }
    box.layout = layout;
}

void chainFocus(const QList<QWidget*>& widgets)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

} // namespace

Item::Item(QWidget* widget)
    : widget(widget)
    , tabOrder{widget}
{}

Item::Item(const char* text)
    : Item(QString(text))
{}

Item::Item(const QString& text)
    : Item(label(text.trimmed()))
{}

void Item::attachTo(QWidget* parent) const
{
    parent->setLayout(layout ? layout : Column{grow(*this)}.layout);
    chainFocus(tabOrder);
}

void Item::fill(QWidget* parent) const
{
    attachTo(parent);
    parent->layout()->setContentsMargins({});
}

QWidget* Item::toWidget(const QString& name) const
{
    if (widget)
        return widget;
    auto* panel = named<QWidget>(name);
    fill(panel);
    return panel;
}

Item grow(Item item, int factor)
{
    item.stretchFactor = factor;
    return item;
}

Item sized(QWidget* widget, double characters)
{
    widget->setFixedWidth(em(characters));
    return widget;
}

Item wide(Item item)
{
    item.spansForm = true;
    return item;
}

Line::Line(Items items)
{
    fillBox(*this, QBoxLayout::LeftToRight, items);
}

Column::Column(Items items)
{
    fillBox(*this, QBoxLayout::TopToBottom, items);
}

Buttons::Buttons(Items items)
{
    fillBox(*this, QBoxLayout::LeftToRight, items);
    static_cast<QBoxLayout*>(layout)->insertStretch(0, 1);
    layout->setContentsMargins(0, em(0.4), 0, 0);
}

Form::Form(std::initializer_list<QList<Item>> lines)
    : Form(QList<QList<Item>>(lines))
{}

Form::Form(const QList<QList<Item>>& lines)
{
    int columns = 0;
    for (const QList<Item>& line : lines)
        columns = std::max(columns, int(line.size()));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(em(0.7));
    for (int row = 0; row < lines.size(); ++row) {
        const QList<Item>& line = lines[row];
        for (int column = 0; column < line.size(); ++column) {
            const Item& item = line[column];
            const int span = item.spansForm ? columns - column : 1;
            Qt::Alignment alignment;
            if (column % 2 == 1) {
                grid->setColumnStretch(column, 1);
            } else if (auto* caption = qobject_cast<QLabel*>(item.widget); caption && !item.spansForm) {
                const bool besideMemo =
                    column + 1 < line.size() && qobject_cast<QPlainTextEdit*>(line[column + 1].widget);
                alignment = Qt::AlignRight | (besideMemo ? Qt::AlignTop : Qt::AlignVCenter);
                caption->setAlignment(alignment);
                caption->setContentsMargins(column > 0 ? em(1) : 0, besideMemo ? em(0.3) : 0, 0, 0);
            }
            if (item.layout && item.layout->spacing() < 0) // It would inherit none from the grid.
                item.layout->setSpacing(em(0.5));
            if (item.widget)
                grid->addWidget(item.widget, row, column, 1, span, alignment);
            else if (item.layout)
                grid->addLayout(item.layout, row, column, 1, span);
            tabOrder += item.tabOrder;
        }
    }
    layout = grid;
}

Group::Group(const QString& title, const Item& contents)
{
    widget = new QGroupBox(title);
    contents.attachTo(widget);
    tabOrder = contents.tabOrder;
}

Splitter::Splitter(Items panes)
    : Splitter(Qt::Horizontal, panes)
{}

Splitter::Splitter(Qt::Orientation orientation, Items panes)
{
    auto* splitter = new QSplitter(orientation);
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(em(0.6));
    for (const Item& pane : panes) {
        splitter->addWidget(pane.toWidget());
        splitter->setStretchFactor(splitter->count() - 1, pane.stretchFactor);
        tabOrder += pane.tabOrder;
    }
    widget = splitter;
}

Tabs::Tabs(QTabWidget* tabs, std::initializer_list<Page> pages)
    : Tabs(tabs, QList<Page>(pages))
{}

Tabs::Tabs(QTabWidget* tabs, const QList<Page>& pages)
    : Item(tabs)
{
    for (const auto& [title, contents, name] : pages) {
        auto* page = named<QWidget>(name);
        contents.attachTo(page);
        tabs->addTab(page, title);
        tabOrder += contents.tabOrder;
    }
}

} // namespace layout
} // namespace kovra
