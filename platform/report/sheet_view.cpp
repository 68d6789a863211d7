/*
 * Stacks the sheets down one scene measured in millimetres and paints them as its background, so
 * the scene holds no items. setSheets() works out where each sheet lies, and jumping, finding,
 * painting and scrolling all use those places. Scrolling, jumping and finding settle the current
 * sheet through setCurrent(), which emits currentSheetChanged even when the index stays the same.
 */
#include "platform/report/sheet_view.h"

#include "platform/report/painting.h"

#include <QScrollBar>

namespace kovra::report {
namespace {

constexpr double kGap = 5;

} // namespace

SheetView::SheetView()
{
    setObjectName("sheets");
    setScene(new QGraphicsScene(this));
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setZoom(1);
}

void SheetView::setSheets(Sheets sheets)
{
    sheets_ = std::move(sheets);
    marked_ = {};
    places_.clear();
    QRectF all;
    for (const Sheet& sheet : std::as_const(sheets_)) {
        // Centred on x = 0. Two A4 sheets lie at y 5 to 302 and 307 to 604; the gap added around
        // them makes the scene start at y = 0.
        places_.append({QPointF(-sheet.size.width() / 2, all.bottom() + kGap), sheet.size});
        all |= places_.last();
    }
    setSceneRect(all.adjusted(-kGap, -kGap, kGap, kGap));
    viewport()->update();
    goToSheet(current_);
}

void SheetView::goToSheet(int index)
{
    index = std::max(0, std::min(index, int(sheets_.size()) - 1));
    if (!sheets_.isEmpty())
        verticalScrollBar()->setValue(qRound((places_[index].top() - kGap) * transform().m22()));
    // Set outright, since the last sheets may not scroll far enough up for scrollContentsBy() to
    // pick them.
    setCurrent(index);
}

void SheetView::setZoom(double zoom)
{
    // Changing the transform can scroll the view and with it change current_.
    const int sheet = current_;
    setTransform(QTransform::fromScale(zoom * pixelsPerMillimetre(), zoom * pixelsPerMillimetre()));
    goToSheet(sheet);
}

double SheetView::zoomToFit(bool whole) const
{
    const QSizeF wanted =
        (sheets_.value(current_, {Paper().size}).size + QSizeF(2 * kGap, 2 * kGap)) * pixelsPerMillimetre();
    const QSize room = maximumViewportSize() - QSize(verticalScrollBar()->sizeHint().width() + 4, 4);
    const double byWidth = room.width() / wanted.width();
    return whole ? std::min(byWidth, room.height() / wanted.height()) : byWidth;
}

bool SheetView::findNext(const QString& text)
{
    // The marked sheet comes up twice: first from the object after the mark, and at the last step
    // from its start. With 3 sheets and the mark on sheet 1 the order is 1, 2, 0, 1.
    for (qsizetype step = 0; step <= sheets_.size() && !sheets_.isEmpty(); ++step) {
        const qsizetype sheet = (marked_.sheet + step) % sheets_.size();
        const Objects& objects = sheets_.at(sheet).objects;
        for (qsizetype object = step == 0 ? marked_.object + 1 : 0; object < objects.size(); ++object) {
            if (!objects[object].text.contains(text, Qt::CaseInsensitive))
                continue;
            marked_ = {sheet, object};
            ensureVisible(markedRect());
            setCurrent(int(sheet));
            viewport()->update();
            return true;
        }
    }
    return false;
}

void SheetView::drawBackground(QPainter* painter, const QRectF& exposed)
{
    painter->fillRect(exposed, palette().color(QPalette::Mid));
    for (int i = sheetAt(exposed.top()); i < places_.size() && places_[i].top() <= exposed.bottom(); ++i) {
        painter->fillRect(places_[i], Qt::white);
        painter->save();
        painter->setClipRect(places_[i], Qt::IntersectClip);
        painter->translate(places_[i].topLeft());
        paint(*painter, sheets_.at(i).objects);
        painter->restore();
    }
    if (marked_.object >= 0)
        painter->fillRect(markedRect(), QColor(255, 200, 0, 90));
}

void SheetView::scrollContentsBy(int dx, int dy)
{
    QGraphicsView::scrollContentsBy(dx, dy);
    // The sheet a third of the way down the view counts as current.
    if (dy != 0)
        setCurrent(sheetAt(mapToScene(0, viewport()->height() / 3).y()));
}

double SheetView::pixelsPerMillimetre() const
{
    return logicalDpiY() / kMillimetresPerInch;
}

int SheetView::sheetAt(double y) const
{
    // The last sheet that starts at or above y. Above the first sheet, or with none, this gives 0.
    return std::max(0, int(std::ranges::upper_bound(places_, y, {}, &QRectF::top) - places_.begin()) - 1);
}

void SheetView::setCurrent(int index)
{
    current_ = index;
    emit currentSheetChanged();
}

QRectF SheetView::markedRect() const
{
    return sheets_[marked_.sheet].objects[marked_.object].rect.translated(places_[marked_.sheet].topLeft());
}

} // namespace kovra::report
