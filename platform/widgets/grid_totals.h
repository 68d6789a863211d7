#pragma once

#include "platform/widgets/grid.h"

namespace kovra {

/// A line of sums to put right below a grid. It follows the grid's columns and the table's rows.
class GridTotals : public QWidget
{
public:
    /// "总计" stands under the column of `captionField`, and a sum under each of `summedFields`.
    GridTotals(const QString& name, Grid& grid, QString captionField, QStringList summedFields);

    /// One for each column of the grid; all empty while the table is closed.
    QStringList texts() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Grid& grid_;
    QString captionField_;
    QStringList summedFields_;
};

} // namespace kovra
