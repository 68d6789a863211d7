/*
 * Reads dBASE tables from a folder. For a table, read() takes the sizes from the file header,
 * turns the field list into columns and byte spans, and then cuts each record along those spans.
 * Cells are decoded from GBK and converted by column type, while memo cells hold a block number
 * that Memos looks up in the .dbt file. A column's type may still change while its values are
 * being read.
 */
#include "platform/data/files.h"
#include "platform/data/gbk.h"
#include "platform/data/text.h"
#include "platform/sources/bytes.h"
#include "platform/sources/column_names.h"
#include "platform/sources/dbase.h"

#include <cmath>

namespace kovra::sources {
namespace {

using namespace dbase;

constexpr char kDeleted = '*';

DataType typeOf(const Field& field)
{
    switch (field.type) {
    case Character:
        return DataType::Text;
    case Numeric:
    case Float:
        // Without decimals the column starts as Integer, and valueOf() widens it to BigInt when a
        // value needs that.
        return field.decimals > 0 ? DataType::Double : DataType::Integer;
    case Date:
        return DataType::Date;
    case Logical:
        return DataType::Boolean;
    case Memo:
        return DataType::LongText;
    default:
        // Empty marks a field that read() leaves out of the table, though its width still counts
        // in the record.
        return DataType::Empty;
    }
}

QList<Field> readFields(QByteArrayView header)
{
    QList<Field> fields;
    for (qint64 at = kHeaderSize; slice(header, at, 1)[0] != kEndOfFields; at += kHeaderSize) {
        const QByteArrayView entry = slice(header, at, kHeaderSize);
        const QString name = gbk::decode(entry.first(qstrnlen(entry.data(), 11)));
        // The name takes up to 11 bytes and ends at a zero byte if there is one. The casts to
        // uchar keep a width such as 200 from turning negative.
        fields.append({trim(name), entry[11], uchar(entry[16]), uchar(entry[17])});
    }
    return fields;
}

class Memos
{
public:
    explicit Memos(const QString& path)
        : file_(readFile(path))
        , blockSize_(numberAt<quint16>(file_, 20))
    {}

    QVariant operator[](const QString& number)
    {
        const auto block = toInteger(number);
        if (!block || !std::in_range<quint32>(*block))
            throw damagedFile();
        // Block 0 holds the header of the memo file, so this number means that there is no memo.
        if (*block == 0)
            return {};
        const QByteArrayView text = textAt(*block);
        // The lengths are added up over the whole table, so two records that point to one memo
        // count it twice.
        if ((used_ += text.size()) > file_.size()) // Memos do not overlap.
            throw damagedFile();
        return text.isEmpty() ? QVariant() : gbk::decode(text);
    }

private:
    QByteArrayView textAt(qint64 block) const
    {
        qint64 at = block * blockSize_;
        // The stored length includes the mark and itself: 13 stands for 5 bytes of text.
        if (at < file_.size() && QByteArrayView(file_).sliced(at).startsWith(kMemoMark))
            return slice(file_, at + kMemoHeaderSize, numberAt<quint32>(file_, at + 4) - kMemoHeaderSize);
        at = block * kMemoBlock; // The older kind of memo has no length, but an end mark.
        return slice(file_, at, file_.indexOf(kEndOfFile, at) - at);
    }

    QByteArray file_;
    qint64 blockSize_;
    qint64 used_ = 0;
};

/// `text` is not blank. A column of whole numbers widens to take it.
QVariant valueOf(const QString& text, DataType& type)
{
    if (type == DataType::Boolean)
        return text == "?" ? QVariant() : QVariant(QString("TtYy").contains(text[0]));
    if (type == DataType::Date) {
        const QDate date(text.left(4).toInt(), text.mid(4, 2).toInt(), text.mid(6).toInt());
        if (date.isValid())
            return date;
        // A date of zeros counts as missing. Other digits that form no date, such as 20240231, are
        // kept as text so that nothing is lost.
        return text.count('0') == text.size() ? QVariant() : QVariant(text);
    }
    if (type == DataType::Double) {
        bool isNumber = false;
        const double number = text.toDouble(&isNumber);
        return isNumber && std::isfinite(number) ? QVariant(number) : QVariant(text);
    }
    const auto whole = toInteger(text);
    if (whole && !std::in_range<int>(*whole))
        type = DataType::BigInt;
    return whole ? QVariant(*whole) : QVariant(text);
}

QByteArrayView withoutPadding(QByteArrayView cell)
{
    // Works on bytes, before decoding, and only at the end: blanks in front of a text belong to
    // it.
    while (cell.endsWith(' ') || cell.endsWith('\0'))
        cell.chop(1);
    return cell;
}

class DbaseSource : public Source
{
public:
    explicit DbaseSource(const QString& folder)
        : folder_(folder)
    {}

    QStringList tables() override
    {
        QStringList names;
        for (const QFileInfo& file : folder_.entryInfoList({"*.dbf"}, QDir::Files))
            names.append(file.completeBaseName());
        return names;
    }

    SourceTable read(const QString& name) override
    {
        const QByteArray file = readFile(fileOf(folder_, name, "dbf"));
        const QByteArrayView header = slice(file, 0, numberAt<quint16>(file, 8));
        const qint64 recordSize = numberAt<quint16>(header, 10);
        const QByteArrayView records = slice(file, header.size(), numberAt<quint32>(header, 4) * recordSize);

        SourceTable table;
        QStringList names;
        QList<std::pair<int, int>> spans;
        std::optional<Memos> memos;
        // Byte 0 of a record is its deletion flag, so the first field starts at 1.
        int offset = 1;
        for (const Field& field : readFields(header)) {
            if (const DataType type = typeOf(field); type != DataType::Empty) {
                names.append(field.name);
                table.columns.append({{}, type, type == DataType::Text ? field.width : 0});
                spans.append({offset, field.width});
            }
            if (field.type == Memo && !memos)
                memos.emplace(fileOf(folder_, name, "dbt"));
            offset += field.width;
        }
        // The widths must add up to the record size, which keeps the spans inside the record. It
        // also rules out a record size of 0, with which the loop below would never advance.
        if (names.isEmpty() || offset != recordSize)
            throw damagedFile();
        for (int index = 0; const QString& distinct : distinctNames(names))
            table.columns[index++].name = distinct;

        for (qint64 at = 0; at < records.size(); at += recordSize) {
            if (records[at] == kDeleted)
                continue;
            // Deleted records count in the numbering: if the second is deleted, the next row is
            // still number 3.
            table.addRow(int(at / recordSize) + 1);
            for (int column = 0; const auto& [start, width] : std::as_const(spans)) {
                const QString text = gbk::decode(withoutPadding(records.sliced(at + start, width)));
                // A reference, so that widening in valueOf() changes the column itself.
                DataType& type = table.columns[column].type;
                // Text keeps its leading blanks, while the other types are trimmed first. A blank
                // cell adds no value. A LongText column comes only from a memo field, so `memos`
                // is set when it is used.
                if (type == DataType::Text && !text.isEmpty())
                    table.addValue(column, text);
                else if (const QString word = trim(text); !word.isEmpty())
                    table.addValue(column, type == DataType::LongText ? (*memos)[word] : valueOf(word, type));
                ++column;
            }
        }
        return table;
    }

private:
    QDir folder_;
};

} // namespace

std::unique_ptr<Source> dbaseSource(const QString& folder)
{
    return std::make_unique<DbaseSource>(folder);
}

} // namespace kovra::sources
