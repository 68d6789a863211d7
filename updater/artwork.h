#pragma once

#include <QIcon>

class QWidget;

namespace kovra::updater {

QIcon updaterIcon();
/// The picture at the top of the dialog, drawn so that it is sharp at any scale.
QWidget* updaterPicture();

} // namespace kovra::updater
