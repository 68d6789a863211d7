#pragma once

#include "platform/widgets/grid.h"

namespace kovra {

/// A line of sums to put right below a grid. It follows the grid's columns and the rows that the
/// table shows, so a filter narrows it too.
class GridTotals : public QWidget
{
public:
    /// "总计" stands under the column of `captionField`, and a sum under each of `summedFields`.
    GridTotals(const QString& name, Grid& grid, QString captionField, QStringList summedFields);

    /// In place of "总计".
    void setCaption(const QString& caption) { caption_ = caption; }
    /// The number of rows shown stands under this column.
    void setCountField(const QString& field) { countField_ = field; }
    /// Sums are written through this printf format, such as "%.f" or "%.2f"; the default writes them
    /// as short as they are.
    void setNumberFormat(const char* format) { numberFormat_ = format; }

    /// One for each column of the grid; all empty while the table is closed.
    QStringList texts() const;
    /// texts() as the cells show them: a text too long for its cell cut short with "…". The last column's
    /// cell runs on to the end of the line.
    QStringList shownTexts() const;

protected:
    /// A text that shownTexts() cuts short is shown whole as the cell's tool tip.
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRect cellRect(int column) const;

    Grid& grid_;
    QString captionField_;
    QString caption_ = "总计";
    QStringList summedFields_;
    QString countField_;
    const char* numberFormat_ = nullptr;
};

} // namespace kovra
