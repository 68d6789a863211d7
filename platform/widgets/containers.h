#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QTabWidget>

#include <functional>

namespace kovra {

/// Tabs whose change by the user the form may refuse, as while a record is being edited. Changes made
/// by the program are not asked about.
class GuardedTabs : public QTabWidget
{
    Q_OBJECT

public:
    explicit GuardedTabs(const QString& name);

    /// Asked with the tab that the user chose, or -1 when a key or the wheel moves on; false keeps the
    /// current one.
    void setChangeGuard(std::function<bool(int)> mayChange) { mayChange_ = std::move(mayChange); }
    /// Tabs on the left that show a picture each and no caption; the caption becomes the hint.
    void usePictureTabs();
    int addPictureTab(QWidget* page, const QIcon& picture, const QString& hint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool refuses(int index) const;

    std::function<bool(int)> mayChange_;
};

/// A frame whose title is a tick box. Unlike a checkable QGroupBox, the tick disables nothing: it only
/// says whether what the frame holds counts.
class TickGroup : public QGroupBox
{
    Q_OBJECT

public:
    TickGroup(const QString& name, const QString& caption);

    QCheckBox* tick() const { return tick_; }
    bool isTicked() const { return tick_->isChecked(); }
    void setTicked(bool ticked) { tick_->setChecked(ticked); }
    /// The frame's contents, below the tick box.
    QWidget* contents() const { return contents_; }

private:
    QCheckBox* tick_;
    QWidget* contents_;
};

/// A borderless panel in the hint colour, shown beside its owner without taking the input away from
/// the program; it hides itself as soon as it is no longer the active window.
class PopUpPanel : public QFrame
{
    Q_OBJECT

public:
    PopUpPanel(const QString& name, QWidget* owner);

    /// Shows it with its top left at `where` (global), and activates it. Where it would reach the screen's
    /// bottom or right edge, it stands above or to the left of `where` instead.
    void popUp(const QPoint& where);

protected:
    bool event(QEvent* event) override;
};

} // namespace kovra
