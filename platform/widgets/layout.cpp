#include "platform/widgets/layout.h"

#include "platform/widgets/look.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTreeView>

#include <functional>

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

namespace {

/// The width of the widest label of a list. A tree counts its folded branches too, a few levels deep,
/// so that it opens wide enough for what the user unfolds.
int labelsWidth(const QAbstractItemView* view)
{
    const auto* tree = qobject_cast<const QTreeView*>(view);
    if (!tree || !view->model())
        return view->sizeHintForColumn(0);
    const QFontMetrics metrics = view->fontMetrics();
    constexpr int kDeepest = 3;
    constexpr int kMostLabels = 5000;
    int widest = 0;
    int seen = 0;
    const std::function<void(const QModelIndex&, int)> walk = [&](const QModelIndex& parent, int depth) {
        for (int row = 0; row < view->model()->rowCount(parent) && seen < kMostLabels; ++row, ++seen) {
            const QModelIndex index = view->model()->index(row, 0, parent);
            const int indent = tree->indentation() * (depth + (tree->rootIsDecorated() ? 1 : 0));
            widest = std::max(widest, indent + metrics.horizontalAdvance(index.data().toString()));
            if (depth + 1 < kDeepest)
                walk(index, depth + 1);
        }
    };
    walk({}, 0);
    return std::max(widest + em(1), view->sizeHintForColumn(0));
}

/// The width a pane that does not grow wants: its lists' widest labels show whole. A pane without
/// a list, or a list still empty, wants what its widgets say.
int wantedWidth(const QWidget* pane)
{
    int wanted = pane->sizeHint().width();
    QList<const QAbstractItemView*> views;
    if (const auto* view = qobject_cast<const QAbstractItemView*>(pane))
        views.append(view);
    for (const auto* view : pane->findChildren<const QAbstractItemView*>())
        views.append(view);
    for (const auto* view : views) {
        if (!view->isVisibleTo(pane))
            continue;
        const int chrome = std::max(0, pane->sizeHint().width() - view->sizeHint().width());
        const int labels = std::max(labelsWidth(view), em(14));
        wanted = std::max(wanted, chrome + labels + 2 * view->frameWidth()
                                      + view->verticalScrollBar()->sizeHint().width());
    }
    return wanted;
}

/// Gives the panes that do not grow their wanted widths when the splitter is first shown, together at
/// most half of it; the growing panes share the rest. The user's moves of the handle are left alone.
class FirstSizes : public QObject
{
public:
    explicit FirstSizes(QSplitter* splitter)
        : QObject(splitter)
        , splitter_(splitter)
    {
        splitter->installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // After the splitter's own handling of its first showing, which would undo the sizes.
        if (event->type() == QEvent::Show && splitter_->orientation() == Qt::Horizontal) {
            splitter_->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    apply();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

    void apply()
    {
        const int room = splitter_->width() - splitter_->handleWidth() * (splitter_->count() - 1);
        QList<int> sizes(splitter_->count(), 0);
        int fixed = 0;
        int growing = 0;
        for (int i = 0; i < splitter_->count(); ++i) {
            if (isGrowing(i))
                ++growing;
            else
                fixed += sizes[i] = wantedWidth(splitter_->widget(i));
        }
        if (!growing || room <= 0)
            return;
        if (fixed > room / 2) {
            for (int i = 0; i < splitter_->count(); ++i)
                sizes[i] = sizes[i] * (room / 2) / fixed;
            fixed = room / 2;
        }
        for (int i = 0; i < splitter_->count(); ++i) {
            if (isGrowing(i))
                sizes[i] = (room - fixed) / growing;
        }
        splitter_->setSizes(sizes);
    }

    bool isGrowing(int index) const { return splitter_->widget(index)->sizePolicy().horizontalStretch() > 0; }

    QSplitter* splitter_;
};

} // namespace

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
    new FirstSizes(splitter);
    widget = splitter;
}

Tabs::Tabs(QTabWidget* tabs, std::initializer_list<Page> pages)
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
