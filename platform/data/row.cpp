#include "platform/data/row.h"

#include "platform/data/error.h"
#include "platform/data/gbk.h"
#include "platform/data/numbers.h"
#include "platform/data/text.h"

#include <QLocale>
#include <QRegularExpression>
#include <QtEndian>

#include <charconv>
#include <cmath>
#include <cstring>

namespace kovra {
namespace {

constexpr qsizetype kSlotSize = sizeof(quint32);
constexpr int kEncodingBits = 2;
constexpr quint32 kEncodingMask = (1 << kEncodingBits) - 1;

quint32 slotAt(const char* packed, int index)
{
    return qFromUnaligned<quint32>(packed + index * kSlotSize);
}

void setSlot(char* packed, int index, quint32 slot)
{
    qToUnaligned(slot, packed + index * kSlotSize);
}

/// The one spelling that a cell of `type` has for `text`, if it can hold it.
std::optional<QString> spelling(const QString& text, FieldType type)
{
    switch (type) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt:
        if (const auto number = toInteger(text);
            number && (type == FieldType::LargeInt || std::in_range<int>(*number)))
            return QString::number(*number);
        break;
    case FieldType::Float: {
        bool ok = false;
        if (const double number = text.toDouble(&ok); ok && std::isfinite(number))
            return toText(number);
        break;
    }
    case FieldType::Boolean:
        if (const QString word = text.toLower(); word == "1" || word == "true")
            return "1";
        else if (word == "0" || word == "false")
            return "0";
        break;
    case FieldType::Date:
    case FieldType::DateTime:
        if (const QDateTime moment = parseDateTime(text); moment.isValid())
            return type == FieldType::Date ? moment.toString(kDateFormat) : toText(moment);
        break;
    case FieldType::Time:
        if (const QTime time = QTime::fromString(text.section(' ', -1), u"H:m:s"); time.isValid())
            return toText(time);
        break;
    case FieldType::String:
    case FieldType::Memo:
        return text;
    }
    return std::nullopt;
}

/// The spelling of a value that is already of the field's kind, without the way through its text.
/// Empty for any other value.
QByteArray directSpelling(const QVariant& value, FieldType type)
{
    const bool isWhole = value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong;
    if (isWhole && isWholeNumber(type) && std::in_range<int>(value.toLongLong()))
        return QByteArray::number(value.toLongLong());
    if (value.typeId() == QMetaType::QDate && isDate(type)) {
        const QByteArray day = value.toDate().toString(Qt::ISODate).toLatin1();
        return type == FieldType::Date || day.isEmpty() ? day : day + " 00:00:00";
    }
    return {};
}

} // namespace

QString toText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? "1" : "0";
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    case QMetaType::QDateTime:
        return value.toDateTime().toString(kDateTimeFormat);
    case QMetaType::QTime:
        return value.toTime().toString(u"HH:mm:ss");
    default:
        return value.toString();
    }
}

QDateTime parseDateTime(const QString& text)
{
    static const QRegularExpression pattern(
        R"(\A(\d{4})-(\d\d?)-(\d\d?)(?: (\d\d?):(\d\d?)(?::(\d\d?))?)?\z)");
    const QRegularExpressionMatch match = pattern.match(text);
    const auto piece = [&](int n) { return match.capturedView(n).toInt(); };
    const QDate date(piece(1), piece(2), piece(3));
    const QTime time(piece(4), piece(5), piece(6));
    return date.isValid() && time.isValid() ? QDateTime(date, time) : QDateTime();
}

Row::Row(Fields fields, const FieldValues& values)
    : fields_(std::move(fields))
    , packed_(fields_.size() * kSlotSize, '\0')
{
    set(values);
}

Row::Cell Row::cell(int index) const
{
    const char* packed = packed_.constData();
    const char* texts = packed + fields_.size() * kSlotSize;
    const quint32 slot = slotAt(packed, index);
    const quint32 begin = index == 0 ? 0 : slotAt(packed, index - 1) >> kEncodingBits;
    return {{texts + begin, texts + (slot >> kEncodingBits)}, Encoding(slot & kEncodingMask)};
}

void Row::replaceCell(int index, Cell replacement)
{
    const QByteArrayView old = cell(index).bytes;
    const auto growth = quint32(replacement.bytes.size() - old.size()); // Wraps around when it shrinks.
    packed_.replace(old.data() - packed_.constData(), old.size(), replacement.bytes);

    char* packed = packed_.data();
    setSlot(packed, index, (slotAt(packed, index) & ~kEncodingMask) | quint32(replacement.encoding));
    for (int i = index; growth != 0 && i < fields_.size(); ++i)
        setSlot(packed, i, slotAt(packed, i) + (growth << kEncodingBits));
}

bool Row::isNull(const FieldRef& field) const
{
    return cell(field.indexIn(fields_)).encoding == Encoding::Null;
}

QString Row::text(const FieldRef& field) const
{
    const int index = field.indexIn(fields_);
    auto [bytes, encoding] = cell(index);
    if (constexpr QByteArrayView midnight = " 00:00:00";
        isDate(fields_[index].type) && bytes.endsWith(midnight))
        bytes.chop(midnight.size());
    return encoding == Encoding::Utf8 ? QString::fromUtf8(bytes) : gbk::decode(bytes);
}

std::optional<QByteArrayView> Row::loadedBytes(int index) const
{
    const Cell found = cell(index);
    return found.encoding == Encoding::Gbk ? std::optional(found.bytes) : std::nullopt;
}

void Row::prefetch() const
{
#if defined(__GNUC__)
    const char* packed = packed_.constData();
    __builtin_prefetch(packed, 1);                              // The slots,
    __builtin_prefetch(packed + fields_.size() * kSlotSize, 1); // and the first cells.
#endif
}

qint64 Row::largeInteger(const FieldRef& field) const
{
    const int index = field.indexIn(fields_);
    if (const std::optional<qint64> whole = wholeNumber(cell(index).bytes))
        return *whole;
    throw Error(unreadable(index));
}

int Row::integer(const FieldRef& field) const
{
    const int index = field.indexIn(fields_);
    if (const std::optional<int> whole = integerNumber(cell(index).bytes))
        return *whole;
    throw Error(unreadable(index));
}

double Row::number(const FieldRef& field) const
{
    const int index = field.indexIn(fields_);
    if (const std::optional<double> real = realNumber(cell(index).bytes))
        return *real;
    throw Error(unreadable(index));
}

QString Row::unreadable(int index) const
{
    return unreadableField(fields_[index].name, text(index));
}

QDateTime Row::dateTime(const FieldRef& field) const
{
    return parseDateTime(text(field));
}

QVariant Row::value(const FieldRef& field) const
{
    const int index = field.indexIn(fields_);
    if (isNull(index))
        return {};
    switch (fields_[index].type) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt:
        return largeInteger(index);
    case FieldType::Float:
        return number(index);
    case FieldType::Boolean:
        return integer(index) != 0;
    case FieldType::Date:
        return dateTime(index).date();
    case FieldType::Time:
        return QTime::fromString(text(index), Qt::ISODate);
    case FieldType::DateTime:
        return dateTime(index);
    case FieldType::String:
    case FieldType::Memo:
        break;
    }
    return text(index);
}

void Row::set(const FieldRef& field, const QVariant& value)
{
    const int index = field.indexIn(fields_);
    const FieldType type = fields_[index].type;
    if (const QByteArray direct = directSpelling(value, type); !direct.isEmpty() && !value.isNull())
        return replaceCell(index, {direct, Encoding::Utf8});
    const bool holdsText = type == FieldType::String || type == FieldType::Memo;
    const QString text = holdsText ? toText(value) : trim(toText(value));
    if (value.isNull() || (!holdsText && text.isEmpty()))
        return replaceCell(index, {"", Encoding::Null});

    const auto spelt = spelling(text, type);
    if (!spelt)
        throw Error(concat("“", text, "”不是字段“", fields_[index].name, "”的有效值！"));
    replaceCell(index, {spelt->toUtf8(), Encoding::Utf8});
}

void Row::set(const FieldValues& values)
{
    for (const auto& [field, value] : values)
        set(field, value);
}

RowBuilder::RowBuilder(Fields fields)
    : fields_(std::move(fields))
    , size_(size_t(fields_.size() * kSlotSize))
    , buffer_(size_ + 1)
{}

void RowBuilder::appendGbk(QByteArrayView bytes)
{
    const size_t end = size_ + size_t(bytes.size());
    if (end > buffer_.size())
        buffer_.resize(2 * end);
    std::copy(bytes.begin(), bytes.end(), buffer_.data() + size_);
    size_ = end;
}

void RowBuilder::endCell()
{
    endCell(Row::Encoding::Gbk);
}

void RowBuilder::addNull()
{
    endCell(Row::Encoding::Null);
}

void RowBuilder::endCell(Row::Encoding encoding)
{
    Q_ASSERT(count_ < fields_.size());
    const auto end = quint32(size_ - size_t(fields_.size() * kSlotSize));
    setSlot(buffer_.data(), count_++, end << kEncodingBits | quint32(encoding));
}

Row RowBuilder::take()
{
    Q_ASSERT(count_ == fields_.size());
    Row row;
    row.fields_ = fields_;
    row.packed_ = QByteArray(buffer_.data(), qsizetype(size_));
    size_ = size_t(fields_.size() * kSlotSize);
    count_ = 0;
    return row;
}

} // namespace kovra
