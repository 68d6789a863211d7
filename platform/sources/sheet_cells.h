#pragma once

#include "platform/sources/providers.h"

#include <QHash>

#include <deque>

/// What reading the two workbook formats has in common.
namespace kovra::sources {

/// A workbook stores dates as numbers; only a cell's style tells them apart.
class CellStyles
{
public:
    void countDaysFrom1904() { from1904_ = true; }
    void addFormat(int id, const QString& code);
    /// Styles are numbered in the order of adding.
    void addStyle(int formatId) { formatIds_.append(formatId); }

    /// The number itself, or the QDate, QTime or QDateTime that the style shows.
    QVariant valueOf(double number, int style) const;

private:
    bool showsDate(int formatId) const;

    bool from1904_ = false;
    QHash<int, bool> dateFormats_;
    QList<int> formatIds_;
};

/// The cells of one worksheet, in any order, on their way to being a table.
class SheetCells
{
public:
    /// Rows and columns count from 0. An empty text is no cell.
    void add(int row, int column, QVariant value);

    /// Empty rows and columns are left out. A column's type comes from all its cells: whole numbers
    /// throughout are integers, and cells of several kinds are all read as text.
    SourceTable toTable(FirstRow firstRow) &&;

private:
    struct Cell
    {
        int row;
        int column;
        QVariant value;
    };

    std::deque<Cell> cells_;
};

} // namespace kovra::sources
