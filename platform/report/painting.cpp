/*
 * Draws laid-out objects with a QPainter whose unit is the millimetre, and measures texts for the
 * pagination. paint() takes the objects in list order and gives each its background, its content
 * by kind and then its lines. SetText does the work for texts: it turns the markup into characters
 * with looks, breaks them into lines and, when drawing, shrinks them until they fit.
 * heightOfText() uses the same class without shrinking, so that measuring and drawing agree on the
 * line breaks. Captions of barcodes and charts go through the same path.
 */
#include "platform/report/painting.h"

#include "platform/data/error.h"
#include "platform/report/barcode.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextLayout>
#include <QtEndian>

namespace kovra::report {
namespace {

// All text is set at one size and then scaled, so that no device rounds it.
constexpr int kPixelSize = 100;
// SetText tests this after laying out, so the last size may lie just below it: from 10 points,
// steps of 0.94 end at about 3.95.
constexpr double kSmallestPoints = 4;
constexpr double kFramedPadding = 0.8;

QFont toQFont(const Font& font)
{
    QFont result(QStringList{font.family, "SimSun", "WenQuanYi Micro Hei"});
    result.setPixelSize(kPixelSize);
    result.setBold(font.bold);
    result.setUnderline(font.underline);
    // Hinting would fit letters to the pixel grid at size 100, and their widths would no longer
    // scale evenly.
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

/// Breaks the text into lines of `width`, and returns the room they need.
QSizeF setLines(QTextLayout& layout, double width)
{
    QSizeF needed(0, 0);
    layout.beginLayout();
    // createLine() returns an invalid line once the text is used up, which ends the loop.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // The height gathered so far is also the top of the next line.
        line.setPosition({0, needed.height()});
        // A word that cannot be broken may be wider than `width`; the result then exceeds it, and
        // that is how SetText notices.
        needed = {std::max(needed.width(), line.naturalTextWidth()), needed.height() + line.height()};
    }
    layout.endLayout();
    return needed;
}

/// Most Chinese fonts have no bold face, and at our size Qt makes up none: trace the letters' outlines.
void embolden(QPainter& painter, const QList<QGlyphRun>& runs, const QColor& colour)
{
    constexpr qsizetype kWeightClassOffset = 4;
    const QPen pen(colour, kPixelSize / 32.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (const QGlyphRun& run : runs) {
        // The weight class of the font file actually used is a big-endian 16-bit number at this
        // offset of its OS/2 table. A face that is already semi-bold or heavier is skipped, or it
        // would be thickened twice. A font without the table is traced.
        const QByteArray weight = run.rawFont().fontTable("OS/2").mid(kWeightClassOffset, 2);
        if (weight.size() == 2 && qFromBigEndian<quint16>(weight.data()) >= QFont::DemiBold)
            continue;
        const QList<quint32> glyphs = run.glyphIndexes();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            painter.strokePath(run.rawFont().pathForGlyph(glyphs[i]).translated(run.positions().at(i)), pen);
    }
}

/// A text's characters, and for each whether it is bold and its colour.
struct Styled
{
    QString text;
    QList<std::pair<bool, QColor>> looks;

    // The one way to add a character: it keeps both lists equally long, which the code that walks
    // them by one index relies on.
    void append(QChar c, const std::pair<bool, QColor>& look)
    {
        text += c;
        looks.append(look);
    }
};

// Takes the name without '&' and ';'. An unknown name gives an empty string, and the '&' then
// prints as it stands. Each replacement is a single character, as styled() takes only the first.
QString entity(QStringView name)
{
    const std::pair<const char16_t*, const char16_t*> entities[]{
        {u"amp", u"&"}, {u"lt", u"<"}, {u"gt", u">"}, {u"quot", u"\""}, {u"nbsp", u"\u00a0"}};
    for (const auto& [word, character] : entities) {
        if (name == word)
            return QString::fromUtf16(character);
    }
    return {};
}

/// <b>, <br> and <font color="…"> take effect; any other tag prints as it stands.
Styled styled(const Object& object)
{
    Styled result;
    // QTextLayout does not break lines at '\n', only at the Unicode line separator.
    const QString text = QString(object.text).remove('\r').replace('\n', QChar::LineSeparator);
    // A stack of looks: an opening tag pushes a changed copy of the top, a closing tag pops it.
    // The object's own look at the bottom stays, whatever stray closing tags come.
    QList<std::pair<bool, QColor>> looks{{object.font.bold, object.colour}};
    // Accepts "color" or "colour" as the sole attribute, with or without quotes, and a colour name
    // or a '#' value.
    static const QRegularExpression fontTag(R"(^font\s+colou?r\s*=\s*["']?([#\w]+)["']?\s*$)",
                                            QRegularExpression::CaseInsensitiveOption);
    for (qsizetype at = 0; at < text.size(); ++at) {
        const qsizetype close = object.html && text[at] == '<' ? text.indexOf('>', at) : -1;
        const qsizetype semicolon = object.html && text[at] == '&' ? text.indexOf(';', at) : -1;
        if (close > at) {
            const QString tag = text.sliced(at + 1, close - at - 1).trimmed().toLower();
            const QRegularExpressionMatch font = fontTag.match(tag);
            if (tag == u"b") {
                looks.append({true, looks.last().second});
            } else if (font.hasMatch() && QColor::fromString(font.captured(1)).isValid()) {
                // The new colour keeps the boldness around it, just as <b> keeps the colour, so
                // nested tags add up.
                looks.append({looks.last().first, QColor::fromString(font.captured(1))});
            } else if ((tag == u"/b" || tag == u"/font") && looks.size() > 1) {
                // Either closing tag pops the latest look, whichever tag opened it, so tags must
                // be properly nested.
                looks.removeLast();
            } else if (tag == u"br" || tag == u"br/" || tag == u"br /") {
                result.append(QChar::LineSeparator, looks.last());
            } else {
                result.append(text[at], looks.last());
                // Only the '<' is taken and scanning goes on right after it, so "1<2 and 3>2"
                // prints in full and a tag or entity further on still counts.
                continue;
            }
            at = close;
        } else if (const QString character =
                       semicolon > at ? entity(QStringView(text).sliced(at + 1, semicolon - at - 1))
                                      : QString();
                   !character.isEmpty()) {
            result.append(character[0], looks.last());
            at = semicolon;
        } else {
            result.append(text[at], looks.last());
        }
    }
    // Upright text puts each character on its own line by adding separators between neighbours,
    // but none beside a break that is already there: "ab", a break and "c" give three lines, not
    // more.
    if (object.vertical) {
        Styled upright;
        for (qsizetype i = 0; i < result.text.size(); ++i) {
            if (i > 0 && result.text[i] != QChar::LineSeparator && result.text[i - 1] != QChar::LineSeparator)
                upright.append(QChar::LineSeparator, result.looks[i]);
            upright.append(result.text[i], result.looks[i]);
        }
        return upright;
    }
    return result;
}

/// The pieces of the text that look alike.
QList<QTextLayout::FormatRange> rangesOf(const Styled& styled)
{
    // Joins neighbours of equal look: five characters of which the last two are bold give the
    // ranges 0 to 2 and 3 to 4. The explicit weight is also what SetText::draw() uses to find the
    // parts to embolden.
    QList<QTextLayout::FormatRange> ranges;
    for (qsizetype i = 0; i < styled.looks.size(); ++i) {
        if (i > 0 && styled.looks[i] == styled.looks[i - 1]) {
            ++ranges.last().length;
            continue;
        }
        QTextCharFormat format;
        format.setForeground(styled.looks[i].second);
        format.setFontWeight(styled.looks[i].first ? QFont::Bold : QFont::Normal);
        ranges.append({int(i), 1, format});
    }
    return ranges;
}

/// A text laid out at the size that it is printed at.
struct SetText
{
    // Does the whole layout at once; with `mayShrink` false it keeps the first size, even if the
    // text overflows.
    explicit SetText(const Object& object, bool mayShrink = true)
        : styled_(styled(object))
        , layout(styled_.text)
    {
        const double padding = object.frame ? kFramedPadding : 0;
        inside = object.rect.adjusted(padding, 0, -padding, 0);
        QTextOption option(object.vertical ? Qt::AlignHCenter : object.align);
        option.setWrapMode(object.vertical ? QTextOption::WrapAnywhere : QTextOption::WordWrap);
        option.setUseDesignMetrics(true);
        layout.setTextOption(option);
        layout.setFormats(rangesOf(styled_));
        for (double points = object.font.points;; points *= 0.94) {
            // Millimetres per layout pixel: 10.5 points are 3.704 mm, so one of the 100 pixels is
            // 0.03704 mm, and a box 37 mm wide offers about 999 pixels.
            scale = points / 72 * kMillimetresPerInch / kPixelSize;
            QFont font = toQFont(object.font);
            // Spacing is given in millimetres, but the font is set in layout pixels that are
            // scaled back when drawn.
            if (object.spacing > 0)
                font.setLetterSpacing(QFont::AbsoluteSpacing, object.spacing / scale);
            layout.setFont(font);
            room = inside.size() / scale;
            needed = setLines(layout, room.width());
            // A single line may be higher than its box without being shrunk; only its width
            // counts. Several lines must fit in height as well.
            const bool fits = needed.width() <= room.width()
                              && (layout.lineCount() == 1 || needed.height() <= room.height());
            if (fits || !mayShrink || points <= kSmallestPoints)
                break;
        }
    }

    void draw(QPainter& painter, const Object& object)
    {
        // Negative when the text is higher than its box: it then sticks out at the top if aligned
        // to the bottom, and equally at both ends if centred.
        const double spare = room.height() - needed.height();
        const double top = object.verticalAlign == Qt::AlignTop      ? 0
                           : object.verticalAlign == Qt::AlignBottom ? spare
                                                                     : spare / 2;
        painter.save();
        // The order matters: the move to the box is in millimetres, while the shift by `top` comes
        // after the scaling because it is in layout pixels.
        painter.translate(inside.topLeft());
        painter.scale(scale, scale);
        painter.setPen(object.colour);
        painter.translate(0, top);
        layout.draw(&painter, {});
        for (const QTextLayout::FormatRange& range : layout.formats()) {
            if (range.format.fontWeight() == QFont::Bold)
                embolden(painter, layout.glyphRuns(range.start, range.length),
                         range.format.foreground().color());
        }
        painter.restore();
    }

    // Must stay declared before `layout`, whose constructor reads its text.
    Styled styled_;
    QTextLayout layout;
    QRectF inside;
    double scale = 1;
    QSizeF room;
    QSizeF needed;
};

void paintText(QPainter& painter, const Object& object)
{
    SetText(object).draw(painter, object);
}

// A caption takes over font and colour, but it is not bold and has no frame, hence no padding.
Object textIn(const QRectF& rect, const QString& text, const Object& style, Qt::AlignmentFlag align)
{
    Object result{.rect = rect, .text = text, .font = style.font, .align = align, .colour = style.colour};
    result.font.bold = false;
    return result;
}

void paintBarcode(QPainter& painter, const Object& object)
{
    QRectF bars = object.rect;
    const QString data = object.text.trimmed();
    if (object.humanReadable && !data.isEmpty()) {
        // The caption gets 1.3 times the font size, at most half the height. At 9 points that is
        // 4.13 mm, which leaves 10.87 mm of a 15 mm box for the bars; in a box 6 mm high it gets
        // 3.
        const double textHeight =
            std::min(bars.height() / 2, object.font.points / 72 * kMillimetresPerInch * 1.3);
        bars.setBottom(bars.bottom() - textHeight);
        paintText(painter,
                  textIn({bars.bottomLeft(), object.rect.bottomRight()}, data, object, Qt::AlignHCenter));
    }
    try {
        for (const QRectF& bar : barsOf(object.symbology, data, bars))
            painter.fillRect(bar, object.colour);
    } catch (const Error&) {
        // A template in the designer names its data, which has no bars: its text stands alone.
    }
}

struct Series
{
    QString title;
    QColor colour;
};

QList<Series> seriesOf(const Object& chart)
{
    QList<Series> series;
    for (const QString& one : chart.series.split(';', Qt::SkipEmptyParts)) {
        const QStringList parts = one.split(':');
        // Each part reads "field:title:colour". Without a title the field's name serves; without a
        // valid colour the hue advances by 97 degrees for each series: 0, 97, 194 and so on.
        series.append({parts.value(1, parts.value(0)), QColor::fromString(parts.value(2))});
        if (!series.last().colour.isValid())
            series.last().colour = QColor::fromHsv(int(series.size() - 1) * 97 % 360, 160, 220);
    }
    return series;
}

void paintChart(QPainter& painter, const Object& chart)
{
    const QList<Series> series = seriesOf(chart);
    QList<QStringList> groups;
    double greatest = chart.maximum;
    for (const QString& line : chart.text.split('\n', Qt::SkipEmptyParts)) {
        groups.append(line.split('\t'));
        // The first part is the label and is skipped. A maximum above 0 fixes the scale; otherwise
        // the greatest value fills the full width.
        for (const QString& value : groups.last().sliced(1))
            greatest = chart.maximum > 0 ? greatest : std::max(greatest, value.toDouble());
    }
    const double textHeight = chart.font.points / 72 * kMillimetresPerInch * 1.4;
    const QRectF& rect = chart.rect;
    const double legendWidth = rect.width() / std::max<qsizetype>(series.size(), 1);
    for (qsizetype i = 0; i < series.size(); ++i) {
        const QRectF place(rect.left() + i * legendWidth, rect.top(), legendWidth, textHeight);
        painter.fillRect(QRectF(place.left() + 2, place.center().y() - 1.5, 6, 3), series[i].colour);
        paintText(painter, textIn(place.adjusted(10, 0, 0, 0), series[i].title, chart, Qt::AlignLeft));
    }
    // The legend is already drawn at this point, so a chart without rows still shows it; the
    // divisions below need at least one group and one series.
    if (groups.isEmpty() || series.isEmpty())
        return;
    const QRectF plot = rect.adjusted(0, textHeight + 1, 0, 0);
    // The left quarter is kept for the labels, and a strip on the right for the number that
    // follows the longest bar.
    const QRectF bars = plot.adjusted(plot.width() / 4, 0, -textHeight * 2.5, 0);
    const double groupHeight = plot.height() / groups.size();
    // Bars take 80% of a group, with 10% free above and below. A plot 40 high with 4 groups of 2
    // series has groups of 10 and bars of 4, the first starting 1 below the group's top.
    const double barHeight = groupHeight * 0.8 / series.size();
    for (qsizetype row = 0; row < groups.size(); ++row) {
        const double top = plot.top() + row * groupHeight;
        paintText(painter, textIn({plot.left(), top, bars.left() - plot.left() - 1, groupHeight},
                                  groups[row][0], chart, Qt::AlignRight));
        for (qsizetype i = 0; i < series.size(); ++i) {
            const double value = groups[row].value(i + 1).toDouble();
            // Negative values get no length and values above a fixed maximum stop at full width,
            // though the number beside the bar is printed unchanged. With nothing above 0 the
            // division is avoided.
            const QRectF bar(bars.left(), top + groupHeight * 0.1 + i * barHeight,
                             greatest > 0 ? bars.width() * std::clamp(value / greatest, 0.0, 1.0) : 0,
                             barHeight);
            painter.fillRect(bar, series[i].colour);
            paintText(painter, textIn({bar.right() + 0.5, bar.top(), textHeight * 2.5, barHeight},
                                      groups[row].value(i + 1), chart, Qt::AlignLeft));
        }
    }
    painter.setPen(QPen(chart.colour, chart.lineWidth));
    painter.drawLine(bars.topLeft(), bars.bottomLeft());
}

void paintPicture(QPainter& painter, const Object& object)
{
    const QImage image = QImage::fromData(object.picture);
    // Data that is no readable image leaves the place empty, though a frame is still drawn.
    if (image.isNull())
        return;
    // Fits the image inside the box without distortion and centres it, so space may stay free on
    // two sides.
    QRectF target({}, QSizeF(image.size()).scaled(object.rect.size(), Qt::KeepAspectRatio));
    target.moveCenter(object.rect.center());
    painter.drawImage(target, image);
}

void paintLines(QPainter& painter, const Object& object)
{
    const QRectF& rect = object.rect;
    painter.setPen(QPen(object.colour, object.lineWidth, object.lineStyle));
    // A line is the diagonal of its rectangle: zero height makes it horizontal, zero width
    // vertical.
    if (object.kind == Object::Kind::Line)
        return painter.drawLine(rect.topLeft(), rect.bottomRight());
    if (object.kind == Object::Kind::Circle) {
        // paint() restores the painter only after the last object, so an unfilled circle must
        // clear the brush that an earlier one may have left.
        painter.setBrush(object.fill.isValid() ? QBrush(object.fill) : QBrush());
        return painter.drawEllipse(rect);
    }
    const std::pair<Qt::Edge, QLineF> sides[]{{Qt::LeftEdge, {rect.topLeft(), rect.bottomLeft()}},
                                              {Qt::TopEdge, {rect.topLeft(), rect.topRight()}},
                                              {Qt::RightEdge, {rect.topRight(), rect.bottomRight()}},
                                              {Qt::BottomEdge, {rect.bottomLeft(), rect.bottomRight()}}};
    for (const auto& [edge, line] : sides) {
        // A box has all four sides; other kinds get only the edges named in their frame, pictures
        // and charts too.
        if (object.kind == Object::Kind::Box || object.frame.testFlag(edge))
            painter.drawLine(line);
    }
}

} // namespace

double heightOfText(const Object& object)
{
    // Measured at the full font size within the object's width; its height plays no part in the
    // result, and so grow() can derive a new height from it.
    const SetText set(object, false);
    return set.needed.height() * set.scale;
}

void paint(QPainter& painter, const Objects& objects)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Later objects cover earlier ones, so the order of the list is part of the layout.
    for (const Object& object : objects) {
        // A circle's fill is left to paintLines(), since a rectangle here would colour the corners
        // outside it.
        if (object.fill.isValid() && object.kind != Object::Kind::Circle)
            painter.fillRect(object.rect, object.fill);
        if (object.kind == Object::Kind::Text && !object.text.isEmpty())
            paintText(painter, object);
        else if (object.kind == Object::Kind::Picture)
            paintPicture(painter, object);
        else if (object.kind == Object::Kind::Barcode)
            paintBarcode(painter, object);
        else if (object.kind == Object::Kind::Chart)
            paintChart(painter, object);
        // Lines come last so that a background or picture does not cover the object's own frame.
        paintLines(painter, object);
    }
    painter.restore();
}

} // namespace kovra::report
