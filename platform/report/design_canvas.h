#pragma once

#include "platform/data/shared.h"
#include "platform/report/template.h"

#include <QWidget>

namespace kovra::report {

/// One page of a template at its true size, where objects are selected, dragged, resized by their
/// bottom right corner, nudged with the arrow keys and deleted.
class KOVRA_REPORT DesignCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit DesignCanvas(Template& design);

    Page& page() const { return design_.pages[page_]; }
    /// Also call it after the template was replaced.
    void showPage(int index);
    /// Call it after the page was changed from outside.
    void refresh();

    /// Null when there is none. Valid until objects are added or removed.
    Object* selected() const;
    /// The band last clicked; null for the page itself.
    Band* selectedBand() const;
    /// Into the band last clicked. The object becomes the selected one.
    void add(const Object& object);
    void removeSelected();

    /// The pixel of a point on the paper.
    QPoint toPixel(QPointF onPaper) const;

signals:
    /// Another object was selected, or the selected one was moved or resized.
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static constexpr int kNone = -1;

    struct Drag
    {
        QPoint from;
        QRectF rect;
        bool resizes = false;
        bool started = false;
    };

    QTransform paperToPixels() const;
    /// The band kNone is the page itself.
    Objects& objectsOf(int band) const;
    QPointF originOf(int band) const;
    QRectF pixelsOf(int band, const Object& object) const;
    bool isOnHandle(QPointF pixel) const;
    void selectAt(QPointF pixel);
    void select(int band, int object);
    void setSelectedRect(const QRectF& rect);
    void paintBands(QPainter& painter) const;

    Template& design_;
    int page_ = 0;
    int band_ = kNone;
    int object_ = kNone;
    std::optional<Drag> drag_;
};

} // namespace kovra::report
