/*
 * Writes one dBASE table, with a memo file beside it if a field needs one. createTable() must come
 * first, as it sets up the fields and opens the new files; insert() then checks and spells each
 * row into cells_, and sends memo texts to memos_. Nothing is laid out before finish(), which
 * settles widths and decimals from the collected cells, builds the header and the padded records,
 * and commits. The field offsets are the ones that the reader uses.
 */
#include "platform/data/files.h"
#include "platform/data/gbk.h"
#include "platform/data/row.h"
#include "platform/data/text.h"
#include "platform/sources/bytes.h"
#include "platform/sources/column_names.h"
#include "platform/sources/dbase.h"

#include <QRegularExpression>

namespace kovra::sources {
namespace {

using namespace dbase;

constexpr int kMostFields = 255;
constexpr int kLongestName = 10;
constexpr int kWidestText = 254;
constexpr int kNumberWidth = 20;
constexpr int kGbkMark = 0x4D;
constexpr char kEndOfMemo = 0x1F;
enum Version { WithoutMemos = 0x03, WithMemos = 0x8B };

/// A text field of width 0 will take the width of its longest value.
dbase::Field fieldFor(const QString& name, const QString& typeWord)
{
    const QString word = typeWord.section('(', 0, 0).toLower();
    if (word == "number" || word == "float")
        return {name, Numeric, kNumberWidth};
    if (word == "logical")
        return {name, Logical, 1};
    if (word == "date")
        return {name, Date, 8};
    if (word == "memo" || word == "binary")
        return {name, Memo, 10};
    // "varchar(30)" gives 30 and "varchar(300)" gives 254. A word without a readable number, such
    // as "text", gives 0.
    return {name, Character, std::clamp(typeWord.section('(', 1).remove(')').toInt(), 0, kWidestText)};
}

// Counts the characters before the point, a minus sign included: 3 for "-12.5".
qsizetype wholeDigits(const QByteArray& number)
{
    return number.contains('.') ? number.indexOf('.') : number.size();
}

/// What the field will hold, before padding. An Error when it cannot.
QByteArray spell(const QVariant& value, const dbase::Field& field)
{
    const QString text = toText(value);
    const auto require = [&](bool fits) {
        if (!fits)
            throw Error("不能保存“" + text + "”！");
    };
    // An empty value fits a field of any type and is written as blanks.
    if (text.isEmpty())
        return {};
    switch (field.type) {
    case Numeric: {
        static const QRegularExpression number(R"(\A-?\d{1,20}(\.\d+)?\z)");
        // The pattern leaves the minus sign out of its 20 digits, so the second test is needed to
        // count it against the width.
        require(text.contains(number) && wholeDigits(text.toLatin1()) <= kNumberWidth);
        return text.toLatin1();
    }
    case Logical:
        require(text == "0" || text == "1");
        return text == "1" ? "T" : "F";
    case Date:
        // A time is let through in its text form; fit() then turns the whole field into a
        // Character one.
        require(value.toDate().isValid() || value.typeId() == QMetaType::QTime);
        return (value.toDate().isValid() ? value.toDate().toString(kDateDigits) : text).toLatin1();
    case Character:
        // The room is counted in GBK bytes, not characters: a width of 10 takes five Chinese
        // characters.
        if (const int room = field.width > 0 ? field.width : kWidestText; gbk::length(text) > room)
            throw Error(concat("内容有", gbk::length(text), "个字节，超过了数据长度", room, "！"));
        break;
    }
    return gbk::encode(text);
}

/// Settles what only the values tell: an open width, and the decimals.
void fit(dbase::Field& field, const QByteArrayList& cells)
{
    qsizetype longest = 1;
    qsizetype digits = 1;
    qsizetype decimals = 0;
    for (const QByteArray& cell : cells) {
        longest = std::max(longest, cell.size());
        digits = std::max(digits, wholeDigits(cell));
        // Gives -1 for a number without a point, which the maximum with 0 absorbs.
        decimals = std::max(decimals, cell.size() - wholeDigits(cell) - 1);
        if (field.type == Date && cell.contains(':')) // The format has no times of day.
            field.type = Character;
    }
    if (field.width == 0)
        field.width = int(longest);
    // Whole digits go before decimals. With 15 characters before the point and 6 after it
    // elsewhere, 20 - 15 - 1 leaves room for 4 decimals; with 20 before the point the result would
    // be -1, hence the lower bound of 0.
    if (field.type == Numeric)
        field.decimals = int(std::max<qsizetype>(0, std::min(decimals, kNumberWidth - digits - 1)));
}

QByteArray padded(QByteArray cell, const dbase::Field& field)
{
    // Brings numbers to the field's count of decimals. With 2 of them, "3.14159" becomes "3.14"
    // and "7" becomes "7.00". An empty cell is left alone, so that it stays blank and does not
    // turn into a zero.
    if (field.type == Numeric && !cell.isEmpty()) {
        const qsizetype digits = wholeDigits(cell);
        if (cell.size() - digits - 1 > field.decimals)
            cell = QByteArray::number(cell.toDouble(), 'f', field.decimals);
        else if (field.decimals > 0)
            cell = (cell.contains('.') ? cell : cell + '.').leftJustified(digits + 1 + field.decimals, '0');
    }
    return field.type == Numeric || field.type == Memo ? cell.rightJustified(field.width, ' ', true)
                                                       : cell.leftJustified(field.width);
}

/// Holds the records until finish(): the header, which comes first, depends on them.
class DbaseTarget : public Target
{
public:
    explicit DbaseTarget(const QString& folder)
        : folder_(folder)
    {}

    bool hasTable(const QString& table) override { return QFile::exists(fileOf(folder_, table, "dbf")); }

    void createTable(const QString& table, const NewColumns& columns) override
    {
        givenNames_ = checkedNames(columns, kMostFields);
        for (qsizetype i = 0; const QString& name : distinctNames(givenNames_, kLongestName)) {
            gbk::encode(name);
            fields_.append(fieldFor(name, columns[i++].typeWord));
        }
        cells_.resize(fields_.size());
        file_.emplace(fileOf(folder_, table, "dbf"));
        // The memo file is opened only when there is a memo field. From here on, memoFile_ also
        // tells header() and finish() which kind of table this is.
        if (std::ranges::count(fields_, Memo, &dbase::Field::type) > 0) {
            memoPath_ = fileOf(folder_, table, "dbt");
            memoFile_.emplace(memoPath_);
        }
    }

    void insert(const QVariantList& values) override
    {
        QByteArrayList record;
        // The whole row is spelled before any of it is stored, so a refused row leaves cells_ and
        // memos_ as they were. While spell() runs, record.size() is the index of its field, which
        // gives the column name for the message.
        try {
            for (const dbase::Field& field : std::as_const(fields_))
                record.append(spell(values[record.size()], field));
        } catch (const Error& failure) {
            throw refusal(givenNames_[record.size()], failure.message());
        }
        for (qsizetype i = 0; i < fields_.size(); ++i)
            cells_[i].append(fields_[i].type == Memo && !record[i].isEmpty() ? addMemo(record[i])
                                                                             : record[i]);
        ++records_;
    }

    void finish() override
    {
        // Has to come before header() and padded(), which both depend on the final widths and
        // decimals.
        for (qsizetype i = 0; i < fields_.size(); ++i)
            fit(fields_[i], cells_[i]);
        QByteArray bytes = header();
        for (qsizetype record = 0; record < records_; ++record) {
            // A blank in the deletion flag marks a record in use.
            bytes += ' ';
            for (qsizetype i = 0; i < fields_.size(); ++i)
                bytes += padded(cells_[i][record], fields_[i]);
        }
        file_->write(bytes + kEndOfFile);
        if (memoFile_)
            commitWithMemos();
        else
            file_->commit();
    }

private:
    // Block 0 is the memo file's own header, so with 1024 bytes collected the next memo starts at
    // block 3. This relies on memos_ ending on a block boundary, which the padding in addMemo() is
    // for.
    qsizetype nextMemoBlock() const { return 1 + memos_.size() / kMemoBlock; }

    QByteArray addMemo(const QByteArray& text)
    {
        // Must be taken before the text is appended, which moves the next free block on.
        const qsizetype block = nextMemoBlock();
        memos_.raw(kMemoMark).u32(kMemoHeaderSize + text.size()).raw(text).u8(kEndOfMemo).padTo(kMemoBlock);
        return QByteArray::number(block);
    }

    QByteArray header() const
    {
        // Starts at 1 for the deletion flag, as the reader does.
        int recordSize = 1;
        Bytes list;
        for (const dbase::Field& field : fields_) {
            list.raw(gbk::encode(field.name).leftJustified(kLongestName + 1, '\0')).u8(field.type).u32(0);
            list.u8(field.width).u8(field.decimals).padTo(kHeaderSize);
            recordSize += field.width;
        }
        const QDate date = file_->created().date();
        Bytes head;
        head.u8(memoFile_ ? WithMemos : WithoutMemos).u8(date.year() - 1900).u8(date.month()).u8(date.day());
        // The header size covers the list and its end mark: 32 + 96 + 1 = 129 for three fields.
        head.u32(records_).u16(kHeaderSize + list.size() + 1).u16(recordSize).padTo(29).u8(kGbkMark);
        return head.padTo(kHeaderSize).raw(list).u8(kEndOfFields);
    }

    /// Two files cannot change in one step. If the table stays old, it gets its old memos back.
    void commitWithMemos()
    {
        memoFile_->write(
            Bytes().u32(nextMemoBlock()).padTo(20).u16(kMemoBlock).padTo(kMemoBlock).raw(memos_));
        // The old memos must be read before the commit below replaces them.
        const auto oldMemos = QFile::exists(memoPath_) ? std::optional(readFile(memoPath_)) : std::nullopt;
        // Stands outside the try block: if this commit fails, the table file has not been touched
        // yet.
        memoFile_->commit();
        try {
            file_->commit();
        } catch (const Error&) {
            if (oldMemos)
                writeFile(memoPath_, *oldMemos);
            else
                QFile::remove(memoPath_);
            throw;
        }
    }

    QDir folder_;
    QStringList givenNames_;
    QList<dbase::Field> fields_;
    QList<QByteArrayList> cells_; ///< By field, then by record.
    qsizetype records_ = 0;
    Bytes memos_;
    QString memoPath_;
    std::optional<NewFile> file_;
    std::optional<NewFile> memoFile_;
};

} // namespace

std::unique_ptr<Target> dbaseTarget(const QString& folder)
{
    return std::make_unique<DbaseTarget>(folder);
}

} // namespace kovra::sources
