#pragma once

#include <QLabel>
#include <QSplitter>
#include <QTabWidget>

#include <initializer_list>

namespace kovra {

/// A new widget with its object name; the layout that it is put in gives it a parent.
template <typename Widget, typename... Args>
Widget* named(const QString& name, Args&&... args)
{
    auto* widget = new Widget(std::forward<Args>(args)...);
    widget->setObjectName(name);
    return widget;
}

/// `widget`, freed with `owner` from now on. Members of a screen that are built before its constructor
/// runs get their owner so, and so do widgets made before something that can throw: a screen whose
/// building fails then leaves none of them behind. The layout that places them later takes them over.
template <typename Widget>
Widget* ownedBy(QWidget* owner, Widget* widget)
{
    widget->setParent(owner);
    return widget;
}

/// A label that shows its text as it is, never as markup.
QLabel* label(const QString& text, const QString& name = {});
/// A label in red: a required field, or something not to miss.
QLabel* alertLabel(const QString& text, const QString& name = {});
/// A grey explanation that wraps.
QLabel* note(const QString& text, const QString& name = {});

/// Layouts written so that the indentation of the code is the screen:
///
///     using namespace layout;
///     Column{
///         Line{"姓名", name_, search, stretch},
///         grow(grid_),
///         Buttons{ok, cancel},
///     }.attachTo(this);
///
/// The tab order is the order of writing.
namespace layout {

/// A widget, a label's text, a nested layout or a stretch. It must end up in a widget, which then owns it.
class Item
{
public:
    Item(QWidget* widget);
    Item(const char* text);
    Item(const QString& text);

    /// Makes this the contents of `parent`.
    void attachTo(QWidget* parent) const;
    /// The same without a margin, for a widget that is itself a piece of a screen.
    void fill(QWidget* parent) const;
    /// A layout is put into a plain widget, which can be hidden or disabled as a whole.
    QWidget* toWidget(const QString& name = {}) const;

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int stretchFactor = 0;
    bool spansForm = false;
    QList<QWidget*> tabOrder;

protected:
    Item() = default;
};

struct Stretch : Item
{
    Stretch() { stretchFactor = 1; }
};
/// Empty room that takes what is left over.
inline const Stretch stretch;

/// Lets the item take what is left over, in proportion to `factor`.
Item grow(Item item, int factor = 1);
/// A widget of a fixed width, in characters.
Item sized(QWidget* widget, double characters);
/// In a Form, lets the item reach to the end of its line.
Item wide(Item item);

using Items = std::initializer_list<Item>;

/// Side by side.
struct Line : Item
{
    Line(Items items);
};

/// One below the other.
struct Column : Item
{
    Column(Items items);
};

/// The buttons at the foot of a dialog.
struct Buttons : Item
{
    Buttons(Items items);
};

/// Lines of labels and editors in turn, aligned in columns: `Form{{"姓名", name, "性别", sex}, ...}`.
struct Form : Item
{
    Form(std::initializer_list<QList<Item>> lines);
    explicit Form(const QList<QList<Item>>& lines);
};

struct Group : Item
{
    Group(const QString& title, const Item& contents);
};

/// Panes with a handle between them. The panes that grow() take what is left over.
struct Splitter : Item
{
    Splitter(Items panes);
    Splitter(Qt::Orientation orientation, Items panes);
};

struct Page
{
    QString title;
    Item contents;
    QString name;
};

struct Tabs : Item
{
    Tabs(QTabWidget* tabs, std::initializer_list<Page> pages);
    Tabs(QTabWidget* tabs, const QList<Page>& pages);
};

} // namespace layout

/// Brings the tab pages that hold `widget` to the front, and gives it the focus.
void reveal(QWidget* widget);

} // namespace kovra
