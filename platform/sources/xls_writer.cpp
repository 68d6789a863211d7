#include "platform/data/files.h"
#include "platform/sources/biff.h"
#include "platform/sources/bytes.h"
#include "platform/sources/compound_file.h"
#include "platform/sources/sheet_target.h"

namespace kovra::sources {
namespace {

constexpr int kBuiltInStyles = 15; // They come first; the cell styles follow, one for each CellFormat.
constexpr int kFirstOwnFormat = 164;
constexpr int kFonts = 4;
constexpr int kUtf16CodePage = 1200;
enum Substream { Globals = 0x05, Worksheet = 0x10 };

QByteArray record(biff::Id id, const QByteArray& data = {})
{
    return Bytes().u16(id).u16(data.size()).raw(data);
}

QByteArray beginning(Substream kind)
{
    return record(biff::Bof, Bytes().u16(biff::kVersion).u16(kind).u16(0x0DBB).u16(1996).u32(0).u32(6));
}

QByteArray shortString(const QString& text)
{
    return Bytes().u8(text.size()).u8(biff::Wide).utf16(text);
}

QByteArray styleRecord(int format, bool isForCells)
{
    Bytes data;
    data.u16(0).u16(format).u16(isForCells ? 0x0001 : 0xFFF5).u8(0x20).u16(0).u8(format != 0 ? 0x04 : 0);
    return record(biff::Xf, data.u32(0).u32(0).u16(0x20C0));
}

QByteArray fontsAndStyles()
{
    Bytes font;
    font.u16(220).u16(0).u16(0x7FFF).u16(400).u16(0).u8(0).u8(0).u8(134).u8(0).raw(shortString("宋体"));
    QByteArray formats;
    QByteArray styles = styleRecord(0, false).repeated(kBuiltInStyles);
    for (int next = kFirstOwnFormat; const QString code : kCellFormatCodes) {
        static const QHash<QString, int> builtIn{{"General", 0}, {"0", 1}, {"@", 49}};
        const int id = builtIn.contains(code) ? builtIn[code] : next++;
        if (id >= kFirstOwnFormat)
            formats += record(biff::Format, Bytes().u16(id).u16(code.size()).u8(biff::Wide).utf16(code));
        styles += styleRecord(id, true);
    }
    return record(biff::Font, font).repeated(kFonts) + formats + styles
           + record(biff::Style, Bytes().u16(0x8000).u8(0).u8(0xFF));
}

/// A string may run on into the next record, but not inside its header or a surrogate pair.
QByteArray sharedStringTable(const QStringList& strings, qint64 uses)
{
    constexpr qsizetype headerAndPair = 7;
    QByteArray records;
    Bytes data;
    const auto flush = [&] {
        records += record(records.isEmpty() ? biff::Sst : biff::Continue, data);
        data.clear();
    };
    data.u32(uses).u32(strings.size());
    for (QStringView text : strings) {
        if (data.size() + headerAndPair > biff::kLongestRecord)
            flush();
        data.u16(text.size()).u8(biff::Wide);
        for (qsizetype room = 0; (room = (biff::kLongestRecord - data.size()) / 2) < text.size();) {
            room -= text[room].isLowSurrogate();
            data.utf16(text.first(room));
            text = text.sliced(room);
            flush();
            data.u8(biff::Wide);
        }
        data.utf16(text);
    }
    flush();
    return records;
}

class XlsTarget : public SheetTarget
{
public:
    explicit XlsTarget(const QString& path)
        : SheetTarget({65536, 256})
        , file_(path)
    {}

private:
    void beginSheet(const QString& name) override { name_ = name.left(31); }

    Bytes& cell(biff::Id id, int valueSize, int row, int column, CellFormat format)
    {
        return cells_.u16(id).u16(6 + valueSize).u16(row).u16(column).u16(kBuiltInStyles + int(format));
    }

    void writeText(int row, int column, const QString& text, CellFormat format) override
    {
        auto known = indexOfString_.constFind(text);
        if (known == indexOfString_.cend()) {
            known = indexOfString_.insert(text, strings_.size());
            strings_.append(text);
        }
        ++stringUses_;
        cell(biff::LabelSst, 4, row, column, format).u32(*known);
    }

    void writeNumber(int row, int column, double number, CellFormat format) override
    {
        cell(biff::Number, 8, row, column, format).f64(number);
    }

    void writeBoolean(int row, int column, bool truth) override
    {
        cell(biff::BoolErr, 2, row, column, CellFormat::General).u8(truth).u8(0);
    }

    void endWorkbook(int rows, const QList<int>& widths) override
    {
        Bytes window;
        window.u16(0).u16(0).u16(20000).u16(12000).u16(0x38).u16(0).u16(0).u16(1).u16(600);
        const QByteArray head = beginning(Globals) + record(biff::CodePage, Bytes().u16(kUtf16CodePage))
                                + record(biff::Window1, window) + record(biff::DateMode, Bytes().u16(0))
                                + fontsAndStyles();
        const QByteArray tail = sharedStringTable(strings_, stringUses_) + record(biff::Eof);
        const auto sheetEntry = [&](qint64 offset) {
            return record(biff::BoundSheet, Bytes().u32(offset).u16(0).raw(shortString(name_)));
        };
        const qint64 sheetOffset = head.size() + sheetEntry(0).size() + tail.size();
        file_.write(
            makeCompoundFile(biff::kStreamName, head + sheetEntry(sheetOffset) + tail + sheet(rows, widths)));
        file_.commit();
    }

    QByteArray sheet(int rows, const QList<int>& widths) const
    {
        QByteArray bytes = beginning(Worksheet);
        for (int i = 0; i < widths.size(); ++i)
            bytes +=
                record(biff::ColInfo, Bytes().u16(i).u16(i).u16(widths[i] * 256).u16(kBuiltInStyles).u32(0));
        return bytes + record(biff::Dimensions, Bytes().u32(0).u32(rows).u16(0).u16(widths.size()).u16(0))
               + cells_ + record(biff::Window2, Bytes().u16(0x06B6).u32(0).u32(64).padTo(18))
               + record(biff::Eof);
    }

    NewFile file_;
    QString name_;
    Bytes cells_;
    QStringList strings_;
    QHash<QString, qsizetype> indexOfString_;
    qint64 stringUses_ = 0;
};

} // namespace

std::unique_ptr<Target> xlsTarget(const QString& path)
{
    return std::make_unique<XlsTarget>(path);
}

} // namespace kovra::sources
