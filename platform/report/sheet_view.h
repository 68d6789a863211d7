#pragma once

#include "platform/data/shared.h"
#include "platform/report/template.h"

#include <QGraphicsView>

namespace kovra::report {

/// The sheets one below the other. Only those in sight are painted.
class KOVRA_REPORT SheetView : public QGraphicsView
{
    Q_OBJECT

public:
    SheetView();

    const Sheets& sheets() const { return sheets_; }
    void setSheets(Sheets sheets);

    /// Counts from 0.
    int currentSheet() const { return current_; }
    void goToSheet(int index);

    /// 1 is the paper's true size.
    void setZoom(double zoom);
    /// The zoom at which the current sheet fills the view's width, or is seen whole.
    double zoomToFit(bool whole) const;

    /// Marks the next text that holds `text`, from the start again after the last. False when none does.
    bool findNext(const QString& text);

signals:
    void currentSheetChanged();

protected:
    void drawBackground(QPainter* painter, const QRectF& exposed) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Spot
    {
        qsizetype sheet = 0;
        qsizetype object = -1;
    };

    double pixelsPerMillimetre() const;
    int sheetAt(double y) const;
    void setCurrent(int index);
    QRectF markedRect() const;

    Sheets sheets_;
    QList<QRectF> places_;
    int current_ = 0;
    Spot marked_;
};

} // namespace kovra::report
