#include "platform/widgets/pick_list.h"

#include "platform/data/filter.h"
#include "platform/widgets/guard.h"
#include "platform/widgets/look.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <QTimer>

namespace kovra {

PickList::PickList(LineEdit* box, Grid* list, QString displayField, int rise)
    : QObject(box)
    , box_(box)
    , list_(list)
    , displayField_(std::move(displayField))
    , rise_(rise)
{
    list_->hide();
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    box_->installEventFilter(this);
    list_->installEventFilter(this);
    on(box_, &LineEdit::edited, this, [this] { narrow(); });
    on(list_, &Grid::clicked, this, [this] { pick(); });
}

bool PickList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == box_ && event->type() == QEvent::FocusIn && !picking_)
        guarded([this] { open(); });
    else if ((watched == list_ || watched == box_) && event->type() == QEvent::FocusOut)
        QTimer::singleShot(0, this, [this] { // Once the focus has arrived where it went.
            if (!box_->hasFocus() && !list_->hasFocus())
                list_->hide();
        });
    return QObject::eventFilter(watched, event);
}

/// The window that holds the box, or the screen of the workspace that does: a list there goes with it.
QWidget* PickList::container() const
{
    QWidget* widget = box_;
    while (!widget->isWindow() && widget->parentWidget()
           && !widget->parentWidget()->inherits("QMdiSubWindow"))
        widget = widget->parentWidget();
    return widget;
}

void PickList::open()
{
    QWidget* window = container();
    if (list_->parentWidget() != window)
        list_->setParent(window);
    const QPoint corner = box_->mapTo(window, QPoint(0, rise_ > 0 ? -rise_ : box_->height()));
    list_->setGeometry(corner.x(), corner.y(), std::max(box_->width(), em(30)), em(12));
    list_->show();
    list_->raise();
}

void PickList::narrow()
{
    const QString beginning = box_->text().trimmed();
    list_->table().setFilter(beginning.isEmpty() ? QString() : displayField_ + "=" + filterPrefix(beginning));
    if (!list_->isVisible())
        open();
}

void PickList::pick()
{
    if (list_->table().isEmpty())
        return;
    const Row record = list_->table().current();
    box_->setText(record.text(displayField_));          // Not through edited(): the list stays as it is.
    const QScopedValueRollback picking(picking_, true); // The focus goes back to the box.
    list_->hide();
    emit picked(record);
}

} // namespace kovra
