/*
 * Shows one page of a report template and lets the user edit its objects with mouse and keys. The
 * selection is a pair of indexes, band and object, where kNone as the band means the page itself;
 * most methods reach the template's data through it. Objects are stored in millimetres relative to
 * their band or margin corner, and paperToPixels() together with originOf() leads to the screen. A
 * press selects and begins a drag, moves go through setSelectedRect(), and each change repaints
 * and emits selectionChanged().
 */
#include "platform/report/design_canvas.h"

#include "platform/report/painting.h"
#include "platform/widgets/look.h"

#include <QKeyEvent>
#include <QPainter>

namespace kovra::report {
namespace {

constexpr double kGutter = 3; // In characters: left of the paper, for the bands' names.
constexpr double kReach = 4;  // In pixels: how near counts as a hit.
constexpr double kNudge = 0.5;
constexpr double kFineStep = 0.1;

// Indexed by a band's kind, so the order must match that enumeration.
const char* const kBandNames[]{"标题", "页眉", "数据", "明细", "总结", "页脚", "交叉表"};

// Rounds to the nearest fine step: 12.34 becomes 12.3.
double snapped(double length)
{
    return std::round(length / kFineStep) * kFineStep;
}

QRectF around(QPointF point)
{
    return QRectF(point, point).adjusted(-kReach, -kReach, kReach, kReach);
}

} // namespace

DesignCanvas::DesignCanvas(Template& design)
    : design_(design)
{
    setObjectName("canvas");
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves would arrive only while a button is down, and the cursor could not
    // change over the handle.
    setMouseTracking(true);
    refresh();
}

void DesignCanvas::showPage(int index)
{
    page_ = index;
    // The old indexes belong to the previous page and could lie outside the new one, so they are
    // cleared before anything uses them.
    select(kNone, kNone);
    refresh();
}

void DesignCanvas::refresh()
{
    const QPoint corner = toPixel(QRectF({}, page().paper.size).bottomRight());
    setFixedSize(corner.x() + em(1), corner.y() + em(1));
    update();
}

Object* DesignCanvas::selected() const
{
    return object_ == kNone ? nullptr : &objectsOf(band_)[object_];
}

Band* DesignCanvas::selectedBand() const
{
    return band_ == kNone ? nullptr : &page().bands[band_];
}

void DesignCanvas::add(const Object& object)
{
    // With no band selected, the object goes to the page itself. It comes last in its list, hence
    // the index below.
    objectsOf(band_).append(object);
    select(band_, int(objectsOf(band_).size()) - 1);
}

void DesignCanvas::removeSelected()
{
    if (object_ == kNone)
        return;
    objectsOf(band_).removeAt(object_);
    // The band stays selected, so a following add() goes to the same place.
    select(band_, kNone);
}

QPoint DesignCanvas::toPixel(QPointF onPaper) const
{
    return paperToPixels().map(onPaper).toPoint();
}

void DesignCanvas::paintEvent(QPaintEvent*)
{
    // Later drawing covers earlier: the paper, the bands, the page's own objects, those of the
    // bands, and at last the selection with its handle.
    QPainter painter(this);
    painter.fillRect(paperToPixels().mapRect(QRectF({}, page().paper.size)), Qt::white);
    paintBands(painter);
    for (int band = kNone; band < page().bands.size(); ++band) {
        painter.setPen(QPen(Qt::lightGray, 0, Qt::DotLine));
        for (const Object& object : std::as_const(objectsOf(band)))
            painter.drawRect(pixelsOf(band, object));
        // The shift is applied before the scaling, so it is in millimetres and objects can be
        // painted at their stored coordinates. The reset below returns to pixels for the next
        // outlines.
        painter.setTransform(paperToPixels().translate(originOf(band).x(), originOf(band).y()));
        paint(painter, objectsOf(band));
        painter.resetTransform();
    }
    if (const Object* object = selected()) {
        const QRectF outline = pixelsOf(band_, *object);
        painter.setPen(QPen(colours::accent, 2));
        painter.drawRect(outline);
        painter.fillRect(around(outline.bottomRight()), colours::accent);
    }
}

void DesignCanvas::paintBands(QPainter& painter) const
{
    painter.setPen(QPen(Qt::lightGray, 0, Qt::DashLine));
    painter.drawRect(paperToPixels().mapRect(page().paper.withinMargins()));
    const QList<QRectF> places = bandPlaces(page());
    for (int band = 0; band < places.size(); ++band) {
        const QRectF place = paperToPixels().mapRect(places[band]);
        // The tab lies in the gutter beside the paper; one pixel less in height keeps neighbouring
        // tabs apart.
        const QRectF tab(0, place.top(), em(kGutter), place.height() - 1);
        painter.setPen(QPen(Qt::lightGray, 0, Qt::DashLine));
        painter.drawRect(place);
        painter.fillRect(tab, band == band_ ? colours::accent : colours::muted);
        painter.setPen(Qt::white);
        painter.drawText(tab, Qt::AlignCenter, kBandNames[int(page().bands[band].kind)]);
    }
}

void DesignCanvas::mousePressEvent(QMouseEvent* event)
{
    // Tested before selecting, because the handle reaches a few pixels beyond the object and a
    // press there would otherwise select something else.
    const bool resizes = isOnHandle(event->position());
    if (!resizes)
        selectAt(event->position());
    // Keeps the rectangle as it was at the press, from which every later move is computed.
    if (selected() && event->button() == Qt::LeftButton)
        drag_ = {event->pos(), selected()->rect, resizes};
}

void DesignCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!drag_)
        return setCursor(isOnHandle(event->position()) ? Qt::SizeFDiagCursor : Qt::ArrowCursor);
    const QPoint pixels = event->pos() - drag_->from;
    // Once set it stays set, so an object can also be dragged back to where it began.
    drag_->started |= pixels.manhattanLength() >= kReach; // A click that trembles moves nothing.
    if (!drag_->started)
        return;
    // Measured from the press and not from the last event, so rounding does not add up. At 96 dots
    // per inch, 10 pixels are about 2.65 mm and move the object by 2.6.
    const QPointF by(snapped(pixels.x() / paperToPixels().m11()),
                     snapped(pixels.y() / paperToPixels().m22()));
    setSelectedRect(drag_->resizes ? drag_->rect.adjusted(0, 0, by.x(), by.y()) : drag_->rect.translated(by));
}

void DesignCanvas::mouseReleaseEvent(QMouseEvent*)
{
    drag_.reset();
}

void DesignCanvas::keyPressEvent(QKeyEvent* event)
{
    static const QHash<int, QPointF> directions{
        {Qt::Key_Left, {-1, 0}}, {Qt::Key_Right, {1, 0}}, {Qt::Key_Up, {0, -1}}, {Qt::Key_Down, {0, 1}}};
    // Shift gives the finer step, 0.1 mm in place of 0.5.
    const double step = event->modifiers().testFlag(Qt::ShiftModifier) ? kFineStep : kNudge;
    // Arrow keys without a selected object fall through to the base class.
    if (selected() && directions.contains(event->key()))
        setSelectedRect(selected()->rect.translated(directions[event->key()] * step));
    else if (event->key() == Qt::Key_Delete)
        removeSelected();
    else
        QWidget::keyPressEvent(event);
}

QTransform DesignCanvas::paperToPixels() const
{
    // Points are scaled first and then shifted past the gutter: at 96 dots per inch, 25.4 mm on
    // paper are 96 pixels.
    const double scale = logicalDpiY() / kMillimetresPerInch;
    return QTransform::fromTranslate(em(kGutter), em(1)).scale(scale, scale);
}

Objects& DesignCanvas::objectsOf(int band) const
{
    return band == kNone ? page().objects : page().bands[band].objects;
}

QPointF DesignCanvas::originOf(int band) const
{
    return (band == kNone ? page().paper.withinMargins() : bandPlaces(page()).at(band)).topLeft();
}

QRectF DesignCanvas::pixelsOf(int band, const Object& object) const
{
    return paperToPixels().mapRect(object.rect.translated(originOf(band)));
}

bool DesignCanvas::isOnHandle(QPointF pixel) const
{
    return selected() && around(pixelsOf(band_, *selected()).bottomRight()).contains(pixel);
}

/// The smallest object there, so that a box does not hide what lies within it; else the band.
void DesignCanvas::selectAt(QPointF pixel)
{
    const QList<QRectF> places = bandPlaces(page());
    const double y = paperToPixels().inverted().map(pixel).y();
    int hitBand = kNone;
    int hitObject = kNone;
    double smallest = std::numeric_limits<double>::max();
    // Starts at kNone, which is -1, so the page's own objects are tried before the bands. A band
    // without a hit counts only as long as no object was found.
    for (int band = kNone; band < places.size(); ++band) {
        if (hitObject == kNone && band != kNone && y >= places[band].top() && y < places[band].bottom())
            hitBand = band;
        const Objects& objects = objectsOf(band);
        for (int object = 0; object < objects.size(); ++object) {
            QRectF rect = pixelsOf(band, objects[object]);
            // Thin objects get a wider target: a line of 100 by 1 pixels is hit within 108 by 9.
            if (std::min(rect.width(), rect.height()) < 2 * kReach)
                rect.adjust(-kReach, -kReach, kReach, kReach);
            // On equal areas the later object wins, which is the one painted on top.
            if (rect.contains(pixel) && rect.width() * rect.height() <= smallest) {
                smallest = rect.width() * rect.height();
                hitBand = band;
                hitObject = object;
            }
        }
    }
    select(hitBand, hitObject);
}

void DesignCanvas::select(int band, int object)
{
    band_ = band;
    object_ = object;
    // A drag holds the rectangle of the object selected before, so it must not go on.
    drag_.reset();
    update();
    emit selectionChanged();
}

/// Keeps its corner on the paper, where it can be picked up again.
void DesignCanvas::setSelectedRect(const QRectF& rect)
{
    // The paper in the object's own coordinates. For a band that begins at (10, 30) on paper of
    // 210 by 297, x may run from -10 to 200 and y from -30 to 267.
    const QRectF paper(-originOf(band_), page().paper.size);
    const auto within = [](double value, double least, double most) {
        return std::clamp(std::clamp(value, least, most), -kLongest, kLongest);
    };
    // Sizes stop at 0, so pulling the handle past the opposite corner flattens the object and does
    // not turn it over.
    selected()->rect = {within(rect.x(), paper.left(), paper.right()),
                        within(rect.y(), paper.top(), paper.bottom()), within(rect.width(), 0, kLongest),
                        within(rect.height(), 0, kLongest)};
    update();
    emit selectionChanged();
}

} // namespace kovra::report
