/*
 * Writes records as the rows of one worksheet and leaves the file format to derived classes.
 * createTable() opens the sheet and sends the column names through insert() as row 0; each
 * insert() checks its record and passes the values to writeValue(), which picks the kind of cell
 * and its format. row_ and widths_ build up on the way until finish() hands them to endWorkbook().
 */
#include "platform/sources/sheet_target.h"

#include "platform/data/gbk.h"
#include "platform/data/row.h"
#include "platform/data/text.h"
#include "platform/sources/column_names.h"

namespace kovra::sources {
namespace {

constexpr qsizetype kLongestText = 32767;
constexpr qsizetype kLongestInTextFormat = 255;         // Longer ones show as "####".
constexpr qint64 kFirstRounded = 1'000'000'000'000'000; // Excel keeps 15 digits.
constexpr qint64 kFirstWithExponent = 100'000'000;      // In a narrow column of the general format.
constexpr double kMillisecondsPerDay = 86'400'000;
constexpr int kRowsToFit = 100;
constexpr int kNarrowest = 9;
// A date or a number that is wider than its column is not shown at all, however far down it stands.
constexpr int kDateWidth = 12;
constexpr int kWholeWidth = 17;
constexpr int kDateTimeWidth = 21;
constexpr int kWidest = 50;

/// The text that a value holds, read without a copy; a workbook's cells are millions of them.
const QString* textIn(const QVariant& value)
{
    return value.typeId() == QMetaType::QString ? static_cast<const QString*>(value.constData()) : nullptr;
}

} // namespace

SheetTarget::SheetTarget(Limits limits)
    : limits_(limits)
{}

void SheetTarget::createTable(const QString& table, const NewColumns& columns)
{
    names_ = checkedNames(columns, limits_.columns);
    // insert() widens columns already for the row of names, so widths_ has to be filled before.
    widths_.fill(kNarrowest, names_.size());
    beginSheet(table);
    insert(QVariantList(names_.begin(), names_.end()));
}

void SheetTarget::insert(const QVariantList& values)
{
    // row_ counts the names too, so a limit of 65536 rows leaves 65535 records.
    if (row_ == limits_.rows)
        throw Error(concat("这种文件最多容纳", limits_.rows - 1, "条记录！"));
    // All texts are checked before the first cell is written, because a refused record must leave
    // nothing behind.
    for (int column = 0; column < values.size(); ++column) {
        if (const QString* text = textIn(values[column]); text && text->size() > kLongestText)
            throw refusal(names_[column], concat("一个单元格最多容纳", kLongestText, "个字符！"));
    }
    for (int column = 0; column < values.size(); ++column) {
        if (values[column].isValid())
            writeValue(column, values[column]);
    }
    ++row_;
}

void SheetTarget::finish()
{
    endWorkbook(row_, widths_);
}

void SheetTarget::writeValue(int column, const QVariant& value)
{
    if (row_ < kRowsToFit)
        widen(column, int(gbk::length(toText(value))) + 2);

    switch (value.typeId()) {
    case QMetaType::Bool:
        return writeBoolean(row_, column, value.toBool());
    case QMetaType::Double:
        return writeNumber(row_, column, value.toDouble(), CellFormat::General);
    case QMetaType::Int:
    case QMetaType::LongLong:
        // Numbers of 16 digits and more go on to be written as text, which keeps every digit.
        if (const qint64 whole = value.toLongLong(); whole > -kFirstRounded && whole < kFirstRounded)
            return writeWhole(column, whole);
        break;
    case QMetaType::QTime:
        return writeMoment(column, {}, value.toTime());
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        if (const QDate date = value.toDate(); date >= QDate(1900, 3, 1)) // Excel has no earlier ones.
            return writeMoment(column, date, value.toTime());
        break;
    }
    // Reached by texts and by values that get no number cell, such as early dates. An empty text
    // writes nothing.
    const QString* text = textIn(value);
    const QString converted = text ? QString() : toText(value);
    if (const QString& shown = text ? *text : converted; !shown.isEmpty())
        writeText(row_, column, shown,
                  shown.size() > kLongestInTextFormat ? CellFormat::General : CellFormat::Text);
}

void SheetTarget::writeWhole(int column, qint64 whole)
{
    // 99999999 stays in the general format; 123456789 gets the whole-number format and a wider
    // column.
    const bool isLong = std::abs(whole) >= kFirstWithExponent;
    if (isLong)
        widen(column, kWholeWidth);
    writeNumber(row_, column, double(whole), isLong ? CellFormat::Whole : CellFormat::General);
}

void SheetTarget::writeMoment(int column, QDate date, QTime time)
{
    // A plain date comes with an invalid time, which counts as 0 milliseconds.
    const double fraction = time.msecsSinceStartOfDay() / kMillisecondsPerDay;
    widen(column, fraction == 0 ? kDateWidth : kDateTimeWidth);
    if (!date.isValid())
        return writeNumber(row_, column, fraction, CellFormat::Time);
    // Counted from 30 December 1899, 1 March 1900 is day 61 as in Excel, and 2024-01-01 12:00
    // becomes 45292.5.
    writeNumber(row_, column, double(QDate(1899, 12, 30).daysTo(date)) + fraction,
                fraction == 0 ? CellFormat::Date : CellFormat::DateTime);
}

void SheetTarget::widen(int column, int width)
{
    // The present width is the lower bound, so a column only grows: from 12, a request for 9
    // leaves 12 and one for 70 gives 50.
    widths_[column] = std::clamp(width, widths_[column], kWidest);
}

} // namespace kovra::sources
