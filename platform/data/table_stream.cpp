/*
 * Converts tables to and from quoted, comma-separated lines in GBK. Reader moves forward once
 * through the version, the field count, the fields, the row count and the rows, and throws an
 * Error at the first check that fails. Header lines pass through the same readRow() as data rows.
 * writeTableStream() emits the same sections in the same order, with the same marks and type
 * names, so a change to the format must be made on both sides.
 */
#include "platform/data/table_stream.h"

#include "platform/data/error.h"
#include "platform/data/gbk.h"
#include "platform/data/numbers.h"
#include "platform/data/text.h"

#include <algorithm>

namespace kovra {
namespace {

constexpr char kVersionMark[] = "@@FILE VERSION@@";
constexpr char kVersion[] = "1";
constexpr char kFieldsMark[] = "@@FIELDS@@";
constexpr char kRowsMark[] = "@@ROWS@@";

constexpr std::pair<FieldType, const char*> kTypeNames[]{
    {FieldType::String, "String"},     {FieldType::Memo, "Memo"},         {FieldType::SmallInt, "SmallInt"},
    {FieldType::Integer, "Integer"},   {FieldType::LargeInt, "LargeInt"}, {FieldType::Float, "Float"},
    {FieldType::Boolean, "Boolean"},   {FieldType::Date, "Date"},         {FieldType::Time, "Time"},
    {FieldType::DateTime, "DateTime"},
};

/// Works on bytes: neither a quote, a comma nor a line break is ever the second byte of a GBK character.
class Reader
{
public:
    explicit Reader(QByteArrayView bytes)
        : next_(bytes.begin())
        , end_(bytes.end())
    {}

    RowSet readTable()
    {
        // The size is tested first, so a stream that is too large is refused before it is parsed.
        require(end_ - next_ < kLargestTableStream
                && readCount(kVersionMark) == toInteger(QString(kVersion)));

        QList<Field> fields;
        for (qint64 left = readCount(kFieldsMark); left > 0; --left)
            fields.append(readField());
        require(!fields.isEmpty());

        RowSet rows{Fields(fields)};
        // One builder serves all the rows, since take() leaves it ready for the next.
        RowBuilder builder(rows.fields());
        const qint64 count = readCount(kRowsMark);
        requireRoom(count, fields.size());
        for (qint64 left = count; left > 0; --left)
            rows.append(readRow(builder, rows.fields()));
        // Bytes after the last announced row are an error, even an empty line.
        require(next_ == end_);
        return rows;
    }

private:
    void require(bool condition) const
    {
        if (!condition)
            throw Error(concat("数据表格式错误（第", line_, "行）！"));
    }

    /// Refuses, before a row is read, a table that would cost more memory than a table may: each row
    /// costs more than its cells, so a short stream can announce far more rows than memory holds.
    void requireRoom(qint64 rows, qsizetype fields) const
    {
        // A row's own value, the header and the rounding of its block, a slot per cell, and the table's
        // index of it.
        const qint64 rowCost = qint64(sizeof(Row)) + 48 + fields * qint64(sizeof(quint32)) + 8;
        // Divides instead of multiplying, so that a huge announced count cannot overflow. The
        // unread bytes are set aside first, for the cells' texts.
        if (rows > (kLargestTableCost - (end_ - next_)) / rowCost)
            throw Error(concat("数据表过大（共", rows, "行），内存容纳不下！"));
    }

    // Steps over `byte` if it comes next; otherwise, or at the end, nothing moves.
    bool skip(char byte)
    {
        const bool found = next_ != end_ && *next_ == byte;
        next_ += found;
        return found;
    }

    // Expects the opening quote to be consumed already. Each pass takes the bytes up to a quote:
    // for "a""b" the first adds a and one quote, the second adds b and ends the cell.
    void readQuoted(RowBuilder& builder, bool isNumber)
    {
        for (;;) {
            const char* begin = next_;
            const char* quote = std::find(begin, end_, '"');
            require(quote != end_);
            // Checks only which characters occur, not their order: "1-2" passes here.
            require(!isNumber || std::all_of(begin, quote, [](char byte) {
                return (byte >= '0' && byte <= '9')
                       || std::string_view("+-.eE").find(byte) != std::string::npos;
            }));
            next_ = quote + 1;
            const bool isDoubled = skip('"');
            builder.appendGbk({begin, quote + isDoubled});
            if (!isDoubled)
                return builder.endCell();
        }
    }

    Row readRow(RowBuilder& builder, const Fields& fields)
    {
        // Counts records, not line breaks, because a quoted cell may contain a line break.
        ++line_;
        for (const Field& field : fields) {
            // The first cell has no comma before it. This relies on the builder being empty when a
            // row starts.
            require(builder.cellCount() == 0 || skip(','));
            // Nothing between commas is null, while a pair of quotes is empty text.
            if (skip('"'))
                readQuoted(builder, isNumber(field.type));
            else
                builder.addNull();
        }
        // The carriage return is optional, the line feed is not.
        skip('\r');
        require(skip('\n'));
        return builder.take();
    }

    // Makes up `count` placeholder fields, so that a header line can be read as a row.
    Row readTexts(int count)
    {
        const Fields texts{QList<Field>(count)};
        RowBuilder builder(texts);
        return readRow(builder, texts);
    }

    qint64 readCount(const char* mark)
    {
        const Row line = readTexts(2);
        // An unreadable count becomes -1, so the test below refuses it together with negative
        // ones.
        const qint64 count = toInteger(line.text(1)).value_or(-1);
        require(line.text(0) == mark && count >= 0);
        return count;
    }

    Field readField()
    {
        const Row line = readTexts(3);
        const auto* type =
            std::ranges::find_if(kTypeNames, [&](auto known) { return line.text(1) == known.second; });
        const std::optional<int> size = integerNumber(line.text(2).toLatin1());
        // Must come before `type` is dereferenced, as an unknown type name leaves it at the end of
        // the table.
        require(type != std::end(kTypeNames) && size && *size >= 0);
        return {line.text(0), type->first, *size};
    }

    const char* next_;
    const char* end_;
    int line_ = 0;
};

QByteArray quoted(const Text& text)
{
    // Doubles the quotes inside the text, which readQuoted() undoes.
    return '"' + gbk::encode(text.toString()).replace("\"", "\"\"") + '"';
}

QByteArray line(const QByteArrayList& cells)
{
    return cells.join(',') + "\r\n";
}

} // namespace

bool isTableStream(QByteArrayView bytes)
{
    // The first test also keeps sliced(1) within bounds when there are no bytes.
    return bytes.startsWith('"') && bytes.sliced(1).startsWith(kVersionMark);
}

RowSet readTableStream(QByteArrayView bytes)
{
    return Reader(bytes).readTable();
}

QByteArray writeTableStream(const RowSet& rows)
{
    const Fields& fields = rows.fields();
    QByteArray stream = line({quoted(kVersionMark), quoted(kVersion)});
    stream += line({quoted(kFieldsMark), quoted(fields.size())});
    for (const Field& field : fields) {
        // The result of the search is used unchecked, so a type added to FieldType needs an entry
        // in kTypeNames.
        const char* type =
            std::ranges::find(kTypeNames, field.type, [](auto known) { return known.first; })->second;
        stream += line({quoted(field.name), quoted(type), quoted(field.size)});
    }
    stream += line({quoted(kRowsMark), quoted(rows.size())});
    QByteArrayList cells(fields.size());
    for (const Row& row : rows) {
        // Each cell is overwritten for every row, so the list can be reused. A null becomes no
        // bytes at all, without quotes, which readRow() takes as null again.
        for (int i = 0; i < fields.size(); ++i)
            cells[i] = row.isNull(i) ? QByteArray() : quoted(row.text(i));
        stream += line(cells);
    }
    return stream;
}

} // namespace kovra
