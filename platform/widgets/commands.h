#pragma once

#include "platform/widgets/guard.h"

#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

/// Buttons and menu entries. Their handlers run guarded().
namespace kovra {

QPushButton* button(const QString& name, const QString& text, Handler handler);
/// The button that Enter presses in a dialog.
QPushButton* defaultButton(const QString& name, const QString& text, Handler handler);
QPushButton* cancelButton(QDialog* dialog, const QString& name, const QString& text = "取消");
QToolButton* arrowButton(const QString& name, Qt::ArrowType direction, const QString& hint, Handler handler);

/// Lets Enter in `widget` run `handler`, and not the dialog's default button as well.
void onEnter(QWidget* widget, Handler handler);

struct Command
{
    QString name;
    QString text;
    Handler run;
    /// Asked each time the menu opens, by mouse or by keyboard. Empty means always.
    std::function<bool()> isEnabled;
};
inline const Command separator;

/// The pop-up menu of `widget`.
QMenu* popupMenu(QWidget* widget, const QString& name, const QList<Command>& commands);
/// A menu that `parent` owns and the caller shows.
QMenu* makeMenu(QWidget* parent, const QString& name, const QList<Command>& commands);

} // namespace kovra
