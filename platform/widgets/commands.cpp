/*
 * Builds buttons and menus whose actions run through the guarded handlers. The button makers share
 * button(), which turns Enter into a click by way of onEnter() and its event filter;
 * defaultButton() then makes the result the dialog's default. makeMenu() turns a list of commands
 * into actions, and popupMenu() also ties such a menu to a widget's context menu request.
 */
#include "platform/widgets/commands.h"

#include "platform/widgets/layout.h"
#include "platform/widgets/look.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>

namespace kovra {
namespace {

class EnterFilter : public QObject
{
public:
    EnterFilter(QObject* parent, Handler handler)
        : QObject(parent)
        , handler_(std::move(handler))
    {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The type is checked before the cast, since other events are not key events; they give
        // key 0, which matches neither Enter key.
        const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        guarded(handler_);
        // The key press stops here, so it does not travel on to the dialog and press its default
        // button too.
        return true;
    }

private:
    Handler handler_;
};

} // namespace

QPushButton* button(const QString& name, const QString& text, Handler handler)
{
    auto* result = named<QPushButton>(name, text);
    // In a dialog, push buttons are auto-default unless told otherwise, and one with the focus
    // would take over as the default button.
    result->setAutoDefault(false);
    onEnter(result, [result] { result->click(); });
    on(result, &QPushButton::clicked, result, std::move(handler));
    return result;
}

QPushButton* defaultButton(const QString& name, const QString& text, Handler handler)
{
    QPushButton* result = button(name, text, std::move(handler));
    result->setAutoDefault(true);
    result->setDefault(true);
    return result;
}

QPushButton* cancelButton(QDialog* dialog, const QString& name, const QString& text)
{
    return button(name, text, [dialog] { dialog->reject(); });
}

QToolButton* arrowButton(const QString& name, Qt::ArrowType direction, const QString& hint, Handler handler)
{
    auto* result = named<QToolButton>(name);
    result->setIcon(arrowIcon(direction));
    result->setToolTip(hint);
    result->setAccessibleName(hint);
    on(result, &QToolButton::clicked, result, std::move(handler));
    return result;
}

void onEnter(QWidget* widget, Handler handler)
{
    // The widget owns the filter, so the two go together.
    widget->installEventFilter(new EnterFilter(widget, std::move(handler)));
}

QMenu* makeMenu(QWidget* parent, const QString& name, const QList<Command>& commands)
{
    auto* menu = named<QMenu>(name, parent);
    for (const Command& command : commands) {
        if (command.text.isEmpty()) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(command.text);
        action->setObjectName(command.name);
        // A command without a handler still gets its entry, which does nothing when chosen.
        if (command.run)
            on(action, &QAction::triggered, parent, command.run);
        // The rule is copied into the connection, so the list of commands need not outlive this
        // call. Without a rule the action stays enabled.
        if (command.isEnabled)
            on(menu, &QMenu::aboutToShow, action,
               [action, rule = command.isEnabled] { action->setEnabled(rule()); });
    }
    return menu;
}

QMenu* popupMenu(QWidget* widget, const QString& name, const QList<Command>& commands)
{
    QMenu* menu = makeMenu(widget, name, commands);
    const auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    // A scroll area reports the position of the request relative to its viewport, so mapping it
    // from the area itself would shift the menu by the frame and any headers.
    const QWidget* origin = area ? area->viewport() : widget;
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, menu,
                     [menu, origin](const QPoint& position) { menu->popup(origin->mapToGlobal(position)); });
    return menu;
}

} // namespace kovra
