#include "platform/widgets/grid_totals.h"

#include "platform/data/counts.h"
#include "platform/data/error.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

namespace kovra {
namespace {

/// A formatted sum may have decimals; an empty cell counts 0.
double decimalSum(const RowSet& rows, const QString& field)
{
    const FieldRef column = rows.fields().indexOf(field);
    double total = 0;
    for (int i = 0; i < rows.size(); ++i)
        total = sumPlus(total, rows[i].isNull(column) ? 0 : rows[i].number(column));
    return total;
}

/// The sum, or why there is none: it is painted, and a paint event must not throw.
QString sumText(const RowSet& rows, const QString& field, const char* format)
{
    try {
        return format ? QString::asprintf(format, decimalSum(rows, field)) : QString::number(rows.sum(field));
    } catch (const Error& failure) {
        return failure.message();
    }
}

} // namespace

GridTotals::GridTotals(const QString& name, Grid& grid, QString captionField, QStringList summedFields)
    : grid_(grid)
    , captionField_(std::move(captionField))
    , summedFields_(std::move(summedFields))
{
    setObjectName(name);
    setFixedHeight(grid.verticalHeader()->defaultSectionSize());
    const auto repaint = [this] { update(); };
    connect(&grid.table(), &MemTable::rearranged, this, repaint);
    connect(&grid.table(), &MemTable::recordsChanged, this, repaint);
    connect(grid.horizontalHeader(), &QHeaderView::sectionResized, this, repaint);
    connect(grid.horizontalScrollBar(), &QScrollBar::valueChanged, this, repaint);
}

QStringList GridTotals::texts() const
{
    const RowSet rows = grid_.table().rows();
    QStringList texts;
    for (const GridColumn& column : grid_.columns()) {
        if (!grid_.table().isOpen() || !rows.fields().contains(column.field))
            texts.append(QString());
        else if (summedFields_.contains(column.field))
            texts.append(sumText(rows, column.field, numberFormat_));
        else if (column.field == countField_)
            texts.append(QString::number(rows.size()));
        else
            texts.append(column.field == captionField_ ? caption_ : "");
    }
    return texts;
}

QRect GridTotals::cellRect(int column) const
{
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    const int left = grid_.viewport()->x() + grid_.columnViewportPosition(column) + margin;
    // The last column's text may run on to the end of the line, where nothing else stands.
    const bool isLast = column == grid_.horizontalHeader()->count() - 1;
    return {left, 0, isLast ? width() - left : grid_.columnWidth(column) - margin, height()};
}

QStringList GridTotals::shownTexts() const
{
    QStringList cells = texts();
    for (int column = 0; column < cells.size(); ++column)
        cells[column] = fontMetrics().elidedText(cells[column], Qt::ElideRight, cellRect(column).width());
    return cells;
}

void GridTotals::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window).darker(106));
    const QStringList cells = shownTexts();
    for (int column = 0; column < cells.size(); ++column)
        painter.drawText(cellRect(column), Qt::AlignVCenter, cells[column]);
}

bool GridTotals::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    // A cell too narrow for its text, such as a message that tells why there is no sum, shows it whole.
    const auto& help = static_cast<const QHelpEvent&>(*event);
    const QStringList cells = texts();
    const QStringList shown = shownTexts();
    for (int column = 0; column < cells.size(); ++column) {
        const QRect cell = cellRect(column);
        if (cell.contains(help.pos()) && shown[column] != cells[column]) {
            QToolTip::showText(help.globalPos(), cells[column], this, cell);
            return true;
        }
    }
    QToolTip::hideText();
    event->ignore();
    return true;
}

} // namespace kovra
