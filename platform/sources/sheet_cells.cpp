/*
 * Turns the loose cells of a worksheet into a SourceTable. CellStyles has to learn the formats and
 * styles first, as valueOf() needs them to tell a date from a plain number. SheetCells gathers the
 * cells, and toTable() goes over them twice in sorted order: once to find each used column's name
 * and type, once to move the values, converted to that type, into the table.
 */
#include "platform/sources/sheet_cells.h"

#include "platform/data/row.h"
#include "platform/data/text.h"
#include "platform/sources/column_names.h"

#include <QRegularExpression>

#include <cmath>

namespace kovra::sources {
namespace {

constexpr int kMostRows = 1 << 20;
constexpr int kMostColumns = 1 << 14;
constexpr qint64 kSecondsPerDay = 86400;
constexpr double kFirstDayOfYear10000 = 2958466;
// Up to 2^53 a double holds every whole number exactly, so the change to qint64 in asType() loses
// nothing.
constexpr double kLargestExactWhole = 1LL << 53;

DataType typeOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double: {
        const double size = std::abs(value.toDouble());
        // 3.0 counts as Integer, 3e9 as BigInt and 2.5 as Double.
        if (size != std::floor(size) || size > kLargestExactWhole)
            return DataType::Double;
        return size <= std::numeric_limits<int>::max() ? DataType::Integer : DataType::BigInt;
    }
    case QMetaType::Bool:
        return DataType::Boolean;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return DataType::Date;
    case QMetaType::QTime:
        return DataType::Time;
    default:
        return DataType::Text;
    }
}

DataType commonType(DataType soFar, DataType next)
{
    if (soFar == next || soFar == DataType::Empty)
        return next;
    const auto isNumber = [](DataType type) {
        return type == DataType::Integer || type == DataType::BigInt || type == DataType::Double;
    };
    // Numbers widen among themselves, but a date beside a number, or anything beside text, makes
    // the column Text for good.
    if (!isNumber(soFar) || !isNumber(next))
        return DataType::Text;
    return soFar == DataType::Double || next == DataType::Double ? DataType::Double : DataType::BigInt;
}

QVariant asType(QVariant value, DataType type)
{
    if (type == DataType::Integer || type == DataType::BigInt)
        return qint64(value.toDouble());
    if (type == DataType::Text && value.typeId() != QMetaType::QString)
        return toText(value);
    return value;
}

} // namespace

void CellStyles::addFormat(int id, const QString& code)
{
    // Quoted text, escaped characters and bracketed parts may hold date letters that mean nothing:
    // the "d" of "[Red]0" must not make a date.
    static const QRegularExpression literals(R"("[^"]*"|[\\_*].|\[[^\]]*\])");
    static const QRegularExpression datePiece("[ymdhs]", QRegularExpression::CaseInsensitiveOption);
    // A duration such as "[h]:mm:ss" counts its hours past 24; as a date it would be a day in January 1900.
    static const QRegularExpression elapsed(R"(\[(h+|m+|s+)\])", QRegularExpression::CaseInsensitiveOption);
    // The test for a duration needs the whole code, since removing the brackets turns "[h]:mm"
    // into ":mm", which looks like a time of day.
    dateFormats_.insert(id, !code.contains(elapsed) && QString(code).remove(literals).contains(datePiece));
}

bool CellStyles::showsDate(int formatId) const
{
    // Built in: the western dates and times, and from 27 and 50 on the Chinese ones; 46 is "[h]:mm:ss".
    const auto within = [&](int first, int last) { return formatId >= first && formatId <= last; };
    // A format added under a built-in number wins over the built-in meaning.
    return dateFormats_.value(formatId, within(14, 22) || within(27, 36) || formatId == 45 || formatId == 47
                                            || within(50, 58));
}

QVariant CellStyles::valueOf(double number, int style) const
{
    if (!std::isfinite(number))
        throw damagedFile();
    if (number < 0 || number >= kFirstDayOfYear10000 || !showsDate(formatIds_.value(style)))
        return number;

    // Rounded to whole seconds before the split, so that 1.999999 becomes day 2 at midnight
    // instead of a time of 24:00 on day 1.
    const qint64 seconds = std::llround(number * kSecondsPerDay);
    const qint64 days = seconds / kSecondsPerDay;
    const QTime time = QTime(0, 0).addSecs(int(seconds % kSecondsPerDay));
    if (days == 0)
        return time;
    // The usual system counts a 29 February 1900, which never was.
    const QDate date = (from1904_ ? QDate(1904, 1, 1) : QDate(1899, 12, days < 60 ? 31 : 30)).addDays(days);
    return time == QTime(0, 0) ? QVariant(date) : QVariant(QDateTime(date, time, Qt::UTC));
}

void SheetCells::add(int row, int column, QVariant value)
{
    // toTable() indexes its columns by these numbers without a further check.
    if (row < 0 || row >= kMostRows || column < 0 || column >= kMostColumns)
        throw damagedFile();
    if (value.isValid() && (value.typeId() != QMetaType::QString || !value.toString().isEmpty()))
        cells_.push_back({row, column, std::move(value)});
}

SourceTable SheetCells::toTable(FirstRow firstRow) &&
{
    const auto position = [](const Cell& cell) { return std::pair(cell.row, cell.column); };
    // Stable, so of two cells at one place the one added first stays first, and
    // SourceTable::value() finds that one.
    if (!std::ranges::is_sorted(cells_, {}, position))
        std::ranges::stable_sort(cells_, {}, position);

    struct Column
    {
        bool isUsed = false;
        QString name;
        DataType type = DataType::Empty;
        int index = 0;
    };
    std::vector<Column> columns(kMostColumns);
    int nameCells = 0;
    for (const Cell& cell : cells_) {
        Column& column = columns[size_t(cell.column)];
        column.isUsed = true;
        // The names stand in the first row that holds any cell, not necessarily in row 0.
        if (firstRow == FirstRow::Names && cell.row == cells_.front().row) {
            column.name = toText(cell.value).simplified();
            ++nameCells;
        } else {
            column.type = commonType(column.type, typeOf(cell.value));
        }
    }

    SourceTable table;
    QStringList names;
    for (int number = 1; number <= kMostColumns; ++number) {
        if (Column& column = columns[size_t(number - 1)]; column.isUsed) {
            // Used columns close up: with only B and D filled, D gets index 1, and without a name
            // of its own is called F4.
            column.index = int(names.size());
            names.append(column.name.isEmpty() ? concat("F", number) : column.name);
            table.columns.append({{}, column.type == DataType::Empty ? DataType::Text : column.type});
        }
    }
    for (int index = 0; const QString& name : distinctNames(names))
        table.columns[index++].name = name;

    cells_.erase(cells_.begin(), cells_.begin() + nameCells);
    table.reserve(cells_.size());
    int row = -1;
    for (Cell& cell : cells_) {
        // A change of row starts a new record; the initial -1 matches no cell, since add() refuses
        // negative rows.
        if (std::exchange(row, cell.row) != cell.row)
            table.addRow(cell.row + 1);
        const Column& column = columns[size_t(cell.column)];
        table.addValue(column.index, asType(std::move(cell.value), column.type));
    }
    return table;
}

} // namespace kovra::sources
