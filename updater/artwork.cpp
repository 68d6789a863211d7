#include "updater/artwork.h"

#include "platform/widgets/look.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace kovra::updater {
namespace {

/// A graduate's cap, in a square of 100 units.
void drawCap(QPainter& painter)
{
    QPainterPath crown({27, 52});
    crown.lineTo(50, 62);
    crown.lineTo(73, 52);
    crown.lineTo(73, 68);
    crown.quadTo(50, 84, 27, 68);
    painter.fillPath(crown, QColor(0xd5, 0xe4, 0xf5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygon{{50, 20}, {92, 39}, {50, 58}, {8, 39}});
    painter.setPen(QPen(QColor(0xf2, 0xc1, 0x4e), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygon{{50, 39}, {83, 43}, {83, 66}});
}

class Picture : public QWidget
{
public:
    QSize sizeHint() const override { return {em(38), em(19)}; }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setWindow(0, 0, 500, 250);
        QLinearGradient sky(0, 0, 500, 250);
        sky.setStops({{0, colours::accent.darker(150)}, {1, colours::accent.lighter(115)}});
        painter.fillRect(painter.window(), sky);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 14));
        for (const int radius : {90, 150, 210})
            painter.drawEllipse({480, 260}, radius, radius);

        drawLine(painter, "Fendrel", 30, 160);
        drawLine(painter, "高校毕业生就业管理", 16, 198);
        painter.translate(200, 35);
        drawCap(painter);
    }

    void drawLine(QPainter& painter, const QString& text, int size, int middle) const
    {
        QFont sized = font();
        sized.setPixelSize(size);
        painter.setFont(sized);
        painter.setPen(Qt::white);
        painter.drawText(QRect(0, middle - size, 500, 2 * size), Qt::AlignCenter, text);
    }
};

} // namespace

QIcon updaterIcon()
{
    QPixmap picture(128, 128);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setWindow(0, 0, 100, 100);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours::accent);
    painter.drawRoundedRect(painter.window(), 18, 18);
    drawCap(painter);
    painter.end();
    return picture;
}

QWidget* updaterPicture()
{
    return new Picture;
}

} // namespace kovra::updater
