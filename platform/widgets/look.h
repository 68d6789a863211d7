#pragma once

#include <QColor>
#include <QIcon>

class QApplication;
class QWidget;

namespace kovra {

/// Style, palette, font and Chinese captions for Qt's own dialogs. Call once, first.
void applyLook(QApplication& application);

namespace colours {
inline const QColor accent{0x1f, 0x5f, 0xa8};
inline const QColor alert{0xc0, 0x2b, 0x20};
inline const QColor muted{0x62, 0x6b, 0x76};
/// The pale green of a banknote, behind the login dialog's news.
inline const QColor moneyGreen{0xc0, 0xdc, 0xc0};
} // namespace colours

/// Sizes are given in widths of a Chinese character, so that they follow the font.
int em(double characters);

void setTextColour(QWidget* widget, const QColor& colour);

/// A thin arrow head, for buttons without a caption.
QIcon arrowIcon(Qt::ArrowType direction);

} // namespace kovra
