#include "platform/sources/sheet_cells.h"
#include "platform/sources/xlsx_archive.h"

#include <QDateTime>
#include <QDir>

#include <charconv>

namespace kovra::sources {
namespace {

/// Characters that XML cannot hold are written like "_x000D_".
QString decodeText(std::string_view utf8)
{
    QString text = QString::fromUtf8(QByteArrayView(utf8));
    for (qsizetype at = 0; (at = text.indexOf(u"_x", at)) >= 0 && at + 6 < text.size(); ++at) {
        bool isCode = false;
        const ushort unit = QStringView(text).sliced(at + 2, 4).toUShort(&isCode, 16);
        if (isCode && text[at + 6] == '_')
            text.replace(at, 7, QChar(unit));
    }
    return text;
}

/// Joins the runs of a shared or inline string, leaving out its phonetic guide.
class StringRuns
{
public:
    void start(std::string_view name) { inGuide_ |= name == "rPh"; }
    void end(std::string_view name, std::string_view text)
    {
        if (name == "t" && !inGuide_)
            joined_ += decodeText(text);
        inGuide_ &= name != "rPh";
    }
    QString take() { return std::exchange(joined_, {}); }

private:
    QString joined_;
    bool inGuide_ = false;
};

template <typename Number>
Number parseNumber(std::string_view text)
{
    Number number{};
    if (std::from_chars(text.begin(), text.end(), number).ec != std::errc())
        throw damagedFile();
    return number;
}

/// The column of a reference like "AB12", from 0.
int columnOf(std::string_view reference)
{
    int number = 0;
    for (const char letter : reference.substr(0, 4)) {
        if (letter >= 'A' && letter <= 'Z')
            number = number * 26 + letter - 'A' + 1;
    }
    return number - 1;
}

QVariant isoMoment(const QString& text)
{
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
    if (moment.isValid())
        return moment.time() == QTime(0, 0) ? QVariant(moment.date()) : QVariant(moment);
    const QTime time = QTime::fromString(text, Qt::ISODate);
    return time.isValid() ? QVariant(time) : QVariant(text);
}

class XlsxSource : public Source
{
public:
    XlsxSource(const QByteArray& file, FirstRow firstRow)
        : archive_(file)
        , firstRow_(firstRow)
    {
        // Other zipped workbooks, such as the binary kind or that of OpenDocument, are not read.
        if (!archive_.parts().contains("_rels/.rels", Qt::CaseInsensitive))
            throw notAWorkbook();
        const QString workbook = linksOf({}).partOfKind.value("officeDocument");
        if (!workbook.endsWith(".xml", Qt::CaseInsensitive))
            throw notAWorkbook();
        links_ = linksOf(workbook);
        archive_.parse(workbook, [&](const XmlElement& element) {
            const QString id = element.text("id");
            if (element.name == "sheet" && links_.kindOfId.value(id) == "worksheet") { // Not chart sheets.
                names_.append(decodeText(element["name"]));
                sheetParts_.append(links_.partOfId.value(id));
            } else if (element.name == "workbookPr"
                       && (element["date1904"] == "1" || element["date1904"] == "true")) {
                styles_.countDaysFrom1904();
            }
        });
        if (names_.isEmpty())
            throw Error("文件中没有工作表！");
        readStyles();
    }

    QStringList tables() override { return names_; }

    SourceTable read(const QString& table) override
    {
        const qsizetype sheet = names_.indexOf(table);
        if (sheet < 0)
            throw missingTable(table);
        readSharedStrings();
        return readCells(sheetParts_[sheet]).toTable(firstRow_);
    }

private:
    struct Links
    {
        QHash<QString, QString> partOfId;
        QHash<QString, QString> kindOfId;
        QHash<QString, QString> partOfKind;
    };

    Links linksOf(const QString& part) const
    {
        const QString folder = part.left(part.lastIndexOf('/') + 1);
        Links links;
        archive_.parse(folder + "_rels/" + part.mid(folder.size()) + ".rels", [&](const XmlElement& link) {
            const QString target = link.text("Target").replace(u'\\', u'/');
            const QString linked = QDir::cleanPath(target.startsWith('/') ? target.mid(1) : folder + target);
            const QString kind = link.text("Type").section('/', -1);
            links.partOfId.insert(link.text("Id"), linked);
            links.kindOfId.insert(link.text("Id"), kind);
            links.partOfKind.insert(kind, linked);
        });
        return links;
    }

    void readStyles()
    {
        if (!links_.partOfKind.contains("styles"))
            return;
        std::string list;
        archive_.parse(links_.partOfKind["styles"], [&](const XmlElement& element) {
            if (element.name == "numFmt" && list == "numFmts")
                styles_.addFormat(element.integer("numFmtId"), element.text("formatCode"));
            else if (element.name == "xf" && list == "cellXfs")
                styles_.addStyle(element.integer("numFmtId"));
            else if (element.name == "numFmts" || element.name.ends_with("Xfs") || element.name == "dxfs")
                list = element.name;
        });
    }

    void readSharedStrings()
    {
        sharedStrings_.clear();
        if (!links_.partOfKind.contains("sharedStrings"))
            return;
        StringRuns runs;
        archive_.parse(
            links_.partOfKind["sharedStrings"], [&](const XmlElement& element) { runs.start(element.name); },
            [&](std::string_view name, std::string_view text) {
                runs.end(name, text);
                if (name == "si")
                    sharedStrings_.append(runs.take());
            });
    }

    SheetCells readCells(const QString& part) const
    {
        SheetCells cells;
        StringRuns runs;
        int row = -1;
        int column = -1;
        int style = 0;
        std::string type;
        const auto onStart = [&](const XmlElement& element) {
            if (element.name == "c") {
                const std::string_view reference = element["r"];
                column = reference.empty() ? column + 1 : columnOf(reference);
                style = element.integer("s");
                type = element["t"];
            } else if (element.name == "row") {
                row = std::clamp(element.integer("r", row + 2), 0, 1 << 30) - 1;
                column = -1;
            } else {
                runs.start(element.name);
            }
        };
        const auto onEnd = [&](std::string_view name, std::string_view text) {
            if (name == "v" && !text.empty() && type != "inlineStr") // Beside inline text it is stale.
                cells.add(row, column, cellValue(type, text, style));
            else if (name == "is")
                cells.add(row, column, runs.take());
            else
                runs.end(name, text);
        };
        archive_.parse(part, onStart, onEnd);
        return cells;
    }

    /// Of a formula this is the stored result. An error such as #N/A is null.
    QVariant cellValue(std::string_view type, std::string_view text, int style) const
    {
        if (type.empty() || type == "n")
            return styles_.valueOf(parseNumber<double>(text), style);
        if (type == "s") {
            const auto index = parseNumber<quint32>(text);
            if (index >= sharedStrings_.size())
                throw damagedFile();
            return sharedStrings_[index];
        }
        if (type == "b")
            return text == "1" || text == "true";
        if (type == "d")
            return isoMoment(decodeText(text));
        return type == "e" ? QVariant() : decodeText(text);
    }

    XlsxArchive archive_;
    FirstRow firstRow_;
    Links links_;
    QStringList names_;
    QStringList sheetParts_;
    CellStyles styles_;
    QStringList sharedStrings_;
};

} // namespace

std::unique_ptr<Source> xlsxSource(const QByteArray& file, FirstRow firstRow)
{
    return std::make_unique<XlsxSource>(file, firstRow);
}

} // namespace kovra::sources
