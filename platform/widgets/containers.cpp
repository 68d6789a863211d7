/*
 * Provides tabs that can refuse to be left, a box with a tick above its contents, and a panel that
 * pops up at a point. GuardedTabs asks mayChange_ before the input reaches the tab bar or the base
 * class, so a refused change never begins; without that callback the tabs behave as usual.
 * PopUpPanel becomes the active window when it pops up and hides once it loses that.
 */
#include "platform/widgets/containers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTabBar>
#include <QVBoxLayout>

namespace kovra {

GuardedTabs::GuardedTabs(const QString& name)
{
    setObjectName(name);
    // Clicks, wheel turns and keys go to the tab bar and not to this widget, hence the filter.
    tabBar()->installEventFilter(this);
}

void GuardedTabs::usePictureTabs()
{
    setTabPosition(QTabWidget::West);
    setIconSize({32, 32});
}

int GuardedTabs::addPictureTab(QWidget* page, const QIcon& picture, const QString& hint)
{
    const int index = addTab(page, picture, {});
    setTabToolTip(index, hint);
    tabBar()->setTabData(index, hint);
    return index;
}

bool GuardedTabs::refuses(int index) const
{
    // A click beside the tabs (index -1) or on the current tab changes nothing, so it passes
    // without asking.
    return index >= 0 && index != currentIndex() && mayChange_ && !mayChange_(index);
}

bool GuardedTabs::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tabBar()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return refuses(tabBar()->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
        case QEvent::Wheel:
            // Where the wheel or a key would lead is not worked out here, so the callback gets -1
            // in place of an index.
            return mayChange_ && !mayChange_(-1);
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down
                || key == Qt::Key_Home || key == Qt::Key_End)
                return mayChange_ && !mayChange_(-1);
            break;
        }
        default:
            break;
        }
    }
    return QTabWidget::eventFilter(watched, event);
}

void GuardedTabs::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+Tab and Ctrl+PgUp/PgDn move between the tabs.
    const bool moves = event->modifiers() & Qt::ControlModifier
                       && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab
                           || event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown);
    // Accepting the event without passing it on keeps a parent widget from acting on the same
    // keys.
    if (moves && mayChange_ && !mayChange_(-1))
        return event->accept();
    QTabWidget::keyPressEvent(event);
}

TickGroup::TickGroup(const QString& name, const QString& caption)
    : tick_(new QCheckBox(caption))
    , contents_(new QWidget)
{
    setObjectName(name);
    tick_->setObjectName(name + "Tick");
    auto* column = new QVBoxLayout(this);
    column->addWidget(tick_);
    column->addWidget(contents_);
}

PopUpPanel::PopUpPanel(const QString& name, QWidget* owner)
    : QFrame(owner, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(name);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
}

void PopUpPanel::popUp(const QPoint& where)
{
    QPoint corner = where;
    if (const QScreen* screen = QGuiApplication::screenAt(where)) {
        const QRect area = screen->geometry();
        // A panel that would reach the screen's edge opens to the other side of the point. On a
        // screen from 0 to 1080, one 200 high at y 900 would end at 1100, so it moves up to 700.
        // Adding the area's own origin makes this work on a second screen too.
        if (corner.y() + height() >= area.y() + area.height())
            corner.ry() -= height();
        if (corner.x() + width() >= area.x() + area.width())
            corner.rx() -= width();
    }
    move(corner);
    show();
    raise();
    // The panel has to be active first, or no deactivation would come to hide it in event().
    activateWindow();
}

bool PopUpPanel::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        hide();
    return QFrame::event(event);
}

} // namespace kovra
