#pragma once

#include "platform/data/field.h"

#include <QDateTime>
#include <QVariant>

#include <vector>

namespace kovra {

/// How dates are written in requests, replies and cells.
inline constexpr char16_t kDateFormat[] = u"yyyy-MM-dd";
inline constexpr char16_t kDateTimeFormat[] = u"yyyy-MM-dd HH:mm:ss";

/// Reads "yyyy-MM-dd", with or without a time. Invalid when the text is no date.
QDateTime parseDateTime(const QString& text);

/// What a text field holds when it is given `value`. A number has no exponent and no ".0".
QString toText(const QVariant& value);

struct FieldValue
{
    QString field;
    QVariant value; ///< An invalid QVariant is null.
};
using FieldValues = QList<FieldValue>;

/// One record. A value, cheap to copy: changing a copy changes no table.
///
/// Null is distinct from 0 and "" but reads as them. Naming a field that the row lacks is an Error.
///
/// A number is read whatever the field's type, so that a figure in a text field reads too; empty text
/// reads as 0. A value that the reader's type cannot hold, or that is no number, is an Error that names
/// the field and the value ("字段“xsda_h”的值“4294969309”超出范围或不是数字！"): it is never cut to fit
/// or read as 0. A whole number written with a point or an exponent ("2013.0", "2.013E3") reads as that
/// number, a fraction ("2013.5") does not: see wholeNumber() in numbers.h.
class Row
{
public:
    Row() = default;
    /// A row of nulls, but for `values`.
    explicit Row(Fields fields, const FieldValues& values = {});

    const Fields& fields() const { return fields_; }

    bool isNull(const FieldRef& field) const;
    /// A date-time at midnight reads as its date alone; a Boolean as "1" or "0".
    QString text(const FieldRef& field) const;
    /// A whole number of 32 bits, such as the key of a record, a code or a state.
    int integer(const FieldRef& field) const;
    /// A whole number of 64 bits, for figures that may add up, and keys of 64-bit fields.
    qint64 largeInteger(const FieldRef& field) const;
    /// A finite number.
    double number(const FieldRef& field) const;
    QDateTime dateTime(const FieldRef& field) const;
    /// By the field's type a qint64, double, bool, QDate, QTime, QDateTime or QString; invalid for null.
    QVariant value(const FieldRef& field) const;
    /// The cell's bytes as they were loaded, in GBK; nothing for a cell written since, or a null one.
    /// For passes over many rows that would otherwise make a QString of each cell.
    std::optional<QByteArrayView> loadedBytes(int index) const;
    /// Asks the processor to fetch the row's memory, so that a pass over many rows waits less for it.
    void prefetch() const;

    /// Converts to the field's type, and throws an Error when that is impossible. A blank text is
    /// null in every field but a text field.
    void set(const FieldRef& field, const QVariant& value);
    void set(const FieldValues& values);

private:
    friend class RowBuilder;
    enum class Encoding : quint32 { Null, Gbk, Utf8 };
    struct Cell
    {
        QByteArrayView bytes;
        Encoding encoding;
    };

    Cell cell(int index) const;
    /// The message for a number in the cell that cannot be read.
    QString unreadable(int index) const;
    void replaceCell(int index, Cell cell);

    Fields fields_;
    /// One 32-bit slot per field (where its bytes end, and their encoding), then the cells' texts.
    /// Loaded cells stay in GBK; written ones are UTF-8, so that no character is lost.
    QByteArray packed_;
};

/// Packs rows cell by cell, without making a QString of each.
class RowBuilder
{
public:
    explicit RowBuilder(Fields fields);

    int cellCount() const { return count_; }
    void appendGbk(QByteArrayView bytes); ///< Adds to the cell in hand.
    void endCell();
    void addNull();
    /// The row of the cells so far, which must be as many as the fields. The next row starts.
    Row take();

private:
    void endCell(Row::Encoding encoding);

    Fields fields_;
    int count_ = 0;
    size_t size_ = 0;
    std::vector<char> buffer_;
};

} // namespace kovra
