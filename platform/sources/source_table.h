#pragma once

#include <QList>
#include <QVariant>

#include <vector>

namespace kovra::sources {

/// The type of a column in an outside table. Each provider reports the nearest one.
enum class DataType {
    Empty = 0,
    SmallInt = 2,
    Integer = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7, ///< With or without a time of day.
    Error = 10,
    Boolean = 11,
    Variant = 12,
    Decimal = 14,
    TinyInt = 16,
    UnsignedTinyInt = 17,
    UnsignedSmallInt = 18,
    BigInt = 20,
    UnsignedBigInt = 21,
    Guid = 72,
    Binary = 128,
    Numeric = 131,
    Time = 134,
    PropVariant = 138,
    VarNumeric = 139,
    Text = 202,
    LongText = 203,
    VarBinary = 204,
    LongVarBinary = 205,
};

struct SourceColumn
{
    QString name;
    DataType type = DataType::Text;
    int maximumLength = 0; ///< Of a text; 0 when the source declares none.
};
using SourceColumns = QList<SourceColumn>;

/// The contents of an outside table. Nulls take no room, so a sparse sheet costs what it holds.
class SourceTable
{
public:
    SourceColumns columns;

    int rowCount() const { return int(rows_.size()); }
    /// The number under which the user finds the row in the source.
    int rowNumber(int row) const { return rows_[size_t(row)].number; }
    /// A qint64, double, bool, QDate, QTime, QDateTime or QString; invalid for null. What does not
    /// read as its column's type comes as the text that stands there.
    const QVariant& value(int row, int column) const;
    /// An Error when there is no such column.
    int indexOf(const QString& column) const;

    void reserve(size_t values) { cells_.reserve(values); }
    void addRow(int number) { rows_.push_back({number, cells_.size()}); }
    void addRow() { addRow(rowCount() + 1); }
    /// Adds to the last row, from left to right.
    void addValue(int column, QVariant value);

private:
    struct RowStart
    {
        int number;
        size_t firstCell;
    };
    struct Cell
    {
        int column;
        QVariant value;
    };

    std::vector<RowStart> rows_;
    std::vector<Cell> cells_;
};

} // namespace kovra::sources
