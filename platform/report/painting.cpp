#include "platform/report/painting.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QtEndian>

namespace kovra::report {
namespace {

// All text is set at one size and then scaled, so that no device rounds it.
constexpr int kPixelSize = 100;
constexpr double kSmallestPoints = 4;
constexpr double kFramedPadding = 0.8;

QFont toQFont(const Font& font)
{
    QFont result(QStringList{font.family, "SimSun", "WenQuanYi Micro Hei"});
    result.setPixelSize(kPixelSize);
    result.setBold(font.bold);
    result.setUnderline(font.underline);
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

/// Breaks the text into lines of `width`, and returns the room they need.
QSizeF setLines(QTextLayout& layout, double width)
{
    QSizeF needed(0, 0);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition({0, needed.height()});
        needed = {std::max(needed.width(), line.naturalTextWidth()), needed.height() + line.height()};
    }
    layout.endLayout();
    return needed;
}

/// Most Chinese fonts have no bold face, and at our size Qt makes up none: trace the letters' outlines.
void embolden(QPainter& painter, const QTextLayout& layout, const QColor& colour)
{
    constexpr qsizetype kWeightClassOffset = 4;
    const QPen pen(colour, kPixelSize / 32.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QByteArray weight = run.rawFont().fontTable("OS/2").mid(kWeightClassOffset, 2);
        if (weight.size() == 2 && qFromBigEndian<quint16>(weight.data()) >= QFont::DemiBold)
            continue;
        const QList<quint32> glyphs = run.glyphIndexes();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            painter.strokePath(run.rawFont().pathForGlyph(glyphs[i]).translated(run.positions().at(i)), pen);
    }
}

void paintText(QPainter& painter, const Object& object)
{
    const double padding = object.frame ? kFramedPadding : 0;
    const QRectF inside = object.rect.adjusted(padding, 0, -padding, 0);

    QTextLayout layout(QString(object.text).remove('\r').replace('\n', QChar::LineSeparator));
    QTextOption option(object.align);
    option.setWrapMode(QTextOption::WordWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.setFont(toQFont(object.font));
    double scale = 1;
    QSizeF room;
    QSizeF needed;
    for (double points = object.font.points;; points *= 0.94) {
        scale = points / 72 * kMillimetresPerInch / kPixelSize;
        room = inside.size() / scale;
        needed = setLines(layout, room.width());
        const bool fits =
            needed.width() <= room.width() && (layout.lineCount() == 1 || needed.height() <= room.height());
        if (fits || points <= kSmallestPoints)
            break;
    }

    const double spare = room.height() - needed.height();
    const double top = object.verticalAlign == Qt::AlignTop      ? 0
                       : object.verticalAlign == Qt::AlignBottom ? spare
                                                                 : spare / 2;
    painter.save();
    painter.translate(inside.topLeft());
    painter.scale(scale, scale);
    painter.setPen(object.colour);
    painter.translate(0, top);
    layout.draw(&painter, {});
    if (object.font.bold)
        embolden(painter, layout, object.colour);
    painter.restore();
}

void paintPicture(QPainter& painter, const Object& object)
{
    const QImage image = QImage::fromData(object.picture);
    if (image.isNull())
        return;
    QRectF target({}, QSizeF(image.size()).scaled(object.rect.size(), Qt::KeepAspectRatio));
    target.moveCenter(object.rect.center());
    painter.drawImage(target, image);
}

void paintLines(QPainter& painter, const Object& object)
{
    const QRectF& rect = object.rect;
    painter.setPen(QPen(object.colour, object.lineWidth, object.lineStyle));
    if (object.kind == Object::Kind::Line)
        return painter.drawLine(rect.topLeft(), rect.bottomRight());
    const std::pair<Qt::Edge, QLineF> sides[]{{Qt::LeftEdge, {rect.topLeft(), rect.bottomLeft()}},
                                              {Qt::TopEdge, {rect.topLeft(), rect.topRight()}},
                                              {Qt::RightEdge, {rect.topRight(), rect.bottomRight()}},
                                              {Qt::BottomEdge, {rect.bottomLeft(), rect.bottomRight()}}};
    for (const auto& [edge, line] : sides) {
        if (object.kind == Object::Kind::Box || object.frame.testFlag(edge))
            painter.drawLine(line);
    }
}

} // namespace

void paint(QPainter& painter, const Objects& objects)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    for (const Object& object : objects) {
        if (object.fill.isValid())
            painter.fillRect(object.rect, object.fill);
        if (object.kind == Object::Kind::Text && !object.text.isEmpty())
            paintText(painter, object);
        else if (object.kind == Object::Kind::Picture)
            paintPicture(painter, object);
        paintLines(painter, object);
    }
    painter.restore();
}

} // namespace kovra::report
