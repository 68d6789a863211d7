#include "platform/data/gbk.h"
#include "platform/sources/biff.h"
#include "platform/sources/bytes.h"
#include "platform/sources/compound_file.h"
#include "platform/sources/sheet_cells.h"

#include <QStringDecoder>

#include <bit>

namespace kovra::sources {
namespace {

Error unreadableWorkbook()
{
    return Error("工作簿已加密或版本太旧，请用Excel打开它，去掉密码另存后再导入！");
}

constexpr int kWesternCodePage = 1252; // What a workbook without a CodePage record is in.
constexpr int kGbkCodePage = 936;

/// The text of a BIFF5 string.
QString decoded(QByteArrayView bytes, int codePage)
{
    if (codePage == kGbkCodePage)
        return gbk::decode(bytes);
    QStringDecoder decoder(QByteArray("windows-") + QByteArray::number(codePage));
    return decoder.isValid() ? decoder(bytes) : QString::fromLatin1(bytes);
}

/// Walks the records of a stream. Reading runs on into the Continue records that follow one.
class Records
{
public:
    /// Without a code page the strings are those of BIFF8.
    Records(QByteArrayView stream, qint64 offset, std::optional<int> codePage)
        : stream_(stream)
        , next_(offset)
        , codePage_(codePage)
    {}

    void setCodePage(std::optional<int> codePage) { codePage_ = codePage; }

    quint16 next()
    {
        const auto id = numberAt<quint16>(stream_, next_);
        rest_ = slice(stream_, next_ + 4, numberAt<quint16>(stream_, next_ + 2));
        next_ += 4 + rest_.size();
        return id;
    }

    /// What is unread of the record, without its continuations.
    QByteArrayView rest() const { return rest_; }
    bool atEnd() const { return rest_.isEmpty() && numberAt<quint16>(stream_, next_) != biff::Continue; }

    template <typename Number>
    Number read()
    {
        continueIfEmpty();
        const auto number = numberAt<Number>(rest_, 0);
        rest_ = rest_.sliced(sizeof(Number));
        return number;
    }

    /// A string whose length is written as a `Length`.
    template <typename Length>
    QString string()
    {
        const qsizetype length = read<Length>();
        if (codePage_) {
            QByteArray bytes;
            while (bytes.size() < length)
                bytes += char(read<quint8>());
            return decoded(bytes, *codePage_);
        }
        int flags = read<quint8>();
        qint64 trailer = flags & biff::HasRuns ? 4 * read<quint16>() : 0;
        trailer += flags & biff::HasPhonetics ? read<quint32>() : 0;

        QString text;
        while (text.size() < length) {
            if (rest_.isEmpty()) // Each continuation says anew how wide its characters are.
                flags = read<quint8>();
            text += QChar(flags & biff::Wide ? read<quint16>() : read<quint8>());
        }
        for (; trailer > 0; --trailer)
            read<quint8>();
        return text;
    }

private:
    void continueIfEmpty()
    {
        if (rest_.isEmpty() && next() != biff::Continue)
            throw damagedFile();
    }

    QByteArrayView stream_;
    qint64 next_;
    QByteArrayView rest_;
    std::optional<int> codePage_;
};

/// A number in 30 bits: an integer or the top of a double, perhaps in hundredths.
double unpack(quint32 rk)
{
    const double number = rk & 2 ? qint32(rk) >> 2 : std::bit_cast<double>(quint64(rk & ~3U) << 32);
    return rk & 1 ? number / 100 : number;
}

class XlsSource : public Source
{
public:
    XlsSource(QByteArray stream, FirstRow firstRow)
        : stream_(std::move(stream))
        , firstRow_(firstRow)
    {
        Records records(stream_, 0, std::nullopt);
        if (records.next() != biff::Bof)
            throw unreadableWorkbook();
        if (const quint16 version = records.read<quint16>(); version == biff::kOlderVersion)
            codePage_ = kWesternCodePage;
        else if (version != biff::kVersion)
            throw unreadableWorkbook();
        records.setCodePage(codePage_);
        for (quint16 id = 0; (id = records.next()) != biff::Eof;)
            readGlobal(id, records);
    }

    QStringList tables() override { return names_; }

    SourceTable read(const QString& table) override
    {
        const qsizetype sheet = names_.indexOf(table);
        if (sheet < 0)
            throw missingTable(table);
        Records records(stream_, offsets_[sheet], codePage_);
        if (records.next() != biff::Bof)
            throw damagedFile();
        SheetCells cells;
        for (int depth = 1; depth > 0;) { // An embedded chart has a Bof, numbers and an Eof of its own.
            const quint16 id = records.next();
            depth += (id == biff::Bof) - (id == biff::Eof);
            if (depth == 1 && isCell(id))
                readCell(id, records, cells);
        }
        return std::move(cells).toTable(firstRow_);
    }

private:
    void readGlobal(quint16 id, Records& records)
    {
        switch (id) {
        case biff::FilePass:
            throw unreadableWorkbook();
        case biff::DateMode:
            if (records.read<quint16>() == 1)
                styles_.countDaysFrom1904();
            break;
        case biff::CodePage:
            if (codePage_) {
                codePage_ = records.read<quint16>();
                records.setCodePage(*codePage_);
            }
            break;
        case biff::Format: {
            const int format = records.read<quint16>();
            styles_.addFormat(format, codePage_ ? records.string<quint8>() : records.string<quint16>());
            break;
        }
        case biff::Xf:
            styles_.addStyle(numberAt<quint16>(records.rest(), 2));
            break;
        case biff::BoundSheet: {
            const auto offset = records.read<quint32>();
            if (const bool isWorksheet = records.read<quint16>() >> 8 == 0; isWorksheet) {
                offsets_.append(offset);
                names_.append(records.string<quint8>());
            }
            break;
        }
        case biff::Sst:
            records.read<quint32>();
            for (auto count = records.read<quint32>(); count > 0 && !records.atEnd(); --count)
                sharedStrings_.append(records.string<quint16>());
            break;
        }
    }

    static bool isCell(quint16 id)
    {
        using namespace biff;
        constexpr Id ids[]{LabelSst, Label, RichLabel, Number, Rk, MulRk, BoolErr, Formula};
        return std::ranges::count(ids, id) > 0;
    }

    void readCell(quint16 id, Records& records, SheetCells& cells) const
    {
        const int row = records.read<quint16>();
        int column = records.read<quint16>();
        do {
            const int style = records.read<quint16>();
            cells.add(row, column++, cellValue(id, records, style));
        } while (id == biff::MulRk && records.rest().size() > 2);
    }

    /// An error such as #N/A is null.
    QVariant cellValue(quint16 id, Records& records, int style) const
    {
        switch (id) {
        case biff::LabelSst:
            if (const auto index = records.read<quint32>(); index < sharedStrings_.size())
                return sharedStrings_[index];
            throw damagedFile();
        case biff::Number:
            return styles_.valueOf(records.read<double>(), style);
        case biff::Rk:
        case biff::MulRk:
            return styles_.valueOf(unpack(records.read<quint32>()), style);
        case biff::BoolErr: {
            const bool truth = records.read<quint8>() != 0;
            return records.read<quint8>() == 0 ? QVariant(truth) : QVariant();
        }
        case biff::Formula:
            return formulaResult(records, style);
        default:
            return records.string<quint16>();
        }
    }

    QVariant formulaResult(Records& records, int style) const
    {
        enum Kind { Text, Boolean };
        const QByteArrayView result = slice(records.rest(), 0, 8);
        if (numberAt<quint16>(result, 6) != 0xFFFF)
            return styles_.valueOf(numberAt<double>(result, 0), style);
        if (result[0] != Text)
            return result[0] == Boolean ? QVariant(result[2] != 0) : QVariant();

        Records ahead = records; // The text follows, perhaps after the tokens of a shared formula.
        for (quint16 id = 0; (id = ahead.next()) != biff::String;) {
            if (isCell(id) || id == biff::Eof)
                return {};
        }
        return ahead.string<quint16>();
    }

    QByteArray stream_;
    FirstRow firstRow_;
    std::optional<int> codePage_; // Only BIFF5 has one.
    QStringList names_;
    QList<quint32> offsets_;
    CellStyles styles_;
    QStringList sharedStrings_;
};

} // namespace

std::unique_ptr<Source> xlsSource(const QByteArray& file, FirstRow firstRow)
{
    if (!isCompoundFile(file))
        throw unreadableWorkbook();
    auto stream = readStream(file, biff::kStreamName);
    if (!stream)
        stream = readStream(file, biff::kOlderStreamName);
    if (!stream)
        throw unreadableWorkbook();
    return std::make_unique<XlsSource>(std::move(*stream), firstRow);
}

} // namespace kovra::sources
