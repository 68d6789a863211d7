#include "platform/widgets/look.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPainter>
#include <QProxyStyle>
#include <QTranslator>
#include <QWidget>

namespace kovra {
namespace {

class Style : public QProxyStyle
{
public:
    Style()
        : QProxyStyle("Fusion")
    {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        switch (hint) {
        case SH_ComboBox_Popup: // A list that scrolls, not a menu as tall as the screen.
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_EtchDisabledText:
            return false;
        default:
            return QProxyStyle::styleHint(hint, option, widget, result);
        }
    }
};

QPalette calmPalette()
{
    const QColor window(0xf3, 0xf5, 0xf8);
    QPalette palette(window, window);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xf5, 0xf8, 0xfc));
    palette.setColor(QPalette::Highlight, colours::accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, colours::muted);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, QColor(0x1d, 0x24, 0x2d));
        palette.setColor(QPalette::Disabled, role, QColor(0x85, 0x8d, 0x97));
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    return palette;
}

} // namespace

void applyLook(QApplication& application)
{
    QApplication::setStyle(new Style);
    QApplication::setPalette(calmPalette());
    QApplication::setFont(QFont(QStringList{"Microsoft YaHei UI", "WenQuanYi Micro Hei"}, 10));

    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    auto* translator = new QTranslator(&application);
    if (translator->load(chinese, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

int em(double characters)
{
    return qRound(characters * QFontMetricsF(QApplication::font()).horizontalAdvance(QChar(u'字')));
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QIcon arrowIcon(Qt::ArrowType direction)
{
    constexpr int side = 64;
    constexpr int turns[]{0, 180, 0, 90, 270}; // By Qt::ArrowType; the shape below points down.
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colours::muted, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.translate(side / 2, side / 2);
    painter.rotate(turns[direction]);
    painter.drawPolyline(QPolygon{{-16, -8}, {0, 8}, {16, -8}});
    painter.end();
    return picture;
}

} // namespace kovra
