#include "platform/data/text.h"
#include "platform/sources/sheet_target.h"
#include "platform/sources/xlsx_archive.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringEncoder>

#include <xlsxwriter.h>

#include <filesystem>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace kovra::sources {
namespace {

Error scratchFailure()
{
    return Error("无法写入临时文件，请检查磁盘空间！");
}

void require(lxw_error result)
{
    if (result != LXW_NO_ERROR)
        throw Error(concat("无法生成工作簿：", lxw_strerror(result)));
}

/// The library spells control characters like "_x000D_". This spells so what it overlooks: text that
/// already looks like that, and the other characters that XML forbids.
QString escaped(QString text)
{
    static const QRegularExpression lookAlike("_(?=x[0-9A-Fa-f]{4}_)");
    text.replace(lookAlike, "_x005F_").replace(QChar(0), "_x0000_");
    return text.replace(QChar(0xFFFE), "_xFFFE_").replace(QChar(0xFFFF), "_xFFFF_");
}

bool needsEscaping(QStringView text)
{
    return std::ranges::any_of(
        text, [](QChar unit) { return unit == '_' || unit.isNull() || unit.unicode() >= 0xFFFE; });
}

/// What the library writes after a sheet's rows, when the sheet has no page settings. Another version that
/// wrote otherwise would fail every export, and so the tests.
constexpr QByteArrayView kSheetTail =
    R"(</sheetData><pageMargins left="0.7" right="0.7" top="0.75" bottom="0.75" header="0.3" footer="0.3"/>)"
    "</worksheet>";
constexpr QByteArrayView kSheetDataStart = "<sheetData>";
constexpr qsizetype kSheetHeadGuess = 1 << 12;
constexpr qsizetype kLongestSheetHead = 1 << 20; // The widths of all the columns that there can be.

/// The library does not notice when the disk cuts its scratch files short, and zips what there is. The
/// archive's directory shows it without inflating the sheet: its part is as long as the XML around the
/// rows and the rows' own scratch file together.
void requireWhole(const QString& workbook, qint64 rowBytes)
{
    try {
        const XlsxArchive archive = XlsxArchive::inFile(workbook);
        for (const QString& part : archive.parts()) {
            if (!part.startsWith("xl/worksheets/")) {
                archive.parse(part, [](const XmlElement&) {}); // Small, and so cheap to read whole.
                continue;
            }
            qsizetype rowsAt = -1;
            for (qsizetype size = kSheetHeadGuess; rowsAt < 0 && size <= kLongestSheetHead; size *= 4) {
                const QByteArray head = archive.beginning(part, size);
                rowsAt = head.indexOf(kSheetDataStart);
                if (head.size() < size)
                    break;
            }
            if (rowsAt < 0
                || archive.size(part) != rowsAt + kSheetDataStart.size() + rowBytes + kSheetTail.size())
                throw scratchFailure();
        }
    } catch (const Error&) {
        throw scratchFailure();
    }
}

/// The name by which the library opens an existing file or folder. Built with MinGW it opens them with
/// fopen(), which reads a name in Windows' ANSI code page, so there a name goes by its short form, which
/// that code page spells whatever the name's own characters; elsewhere the library reads UTF-8.
QByteArray libraryName(const QString& path)
{
#ifdef Q_OS_WIN
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    std::wstring shortName(MAX_PATH, L'\0');
    const DWORD length = GetShortPathNameW(name.c_str(), shortName.data(), DWORD(shortName.size()));
    if (length > 0 && length < shortName.size()) {
        shortName.resize(length);
        return QString::fromStdWString(shortName).toLocal8Bit();
    }
    return QDir::toNativeSeparators(path).toLocal8Bit();
#else
    return path.toUtf8();
#endif
}

std::filesystem::path fileSystemPath(const QString& path)
{
    return std::filesystem::path(reinterpret_cast<const char8_t*>(path.toUtf8().constData()));
}

/// Writes the workbook beside the old one under a hidden name, which the next export to that file
/// clears if this one is killed, and renames it into place when it is whole.
class XlsxTarget : public SheetTarget
{
public:
    explicit XlsxTarget(const QString& path)
        : SheetTarget({LXW_ROW_MAX, LXW_COL_MAX})
        , path_(path)
        , scratch_(QFileInfo(path).dir().filePath('.' + QFileInfo(path).fileName() + ".tmp"))
    {
        QFile file(scratch_);
        if (!file.open(QIODevice::WriteOnly)) // Also empties what a killed export left.
            throw Error("无法写入文件“" + QDir::toNativeSeparators(path_) + "”：" + file.errorString());
    }

    ~XlsxTarget() override
    {
        if (workbook_)
            workbook_close(workbook_); // Nothing else closes its scratch files.
        if (!placed_)
            QFile::remove(scratch_);
    }

private:
    void beginSheet(const QString& name) override
    {
        // The library's own scratch files have no names, and so go with the process however it ends. They
        // stay on this computer when the workbook goes to a shared folder.
        QByteArray folder = libraryName(QDir::tempPath());
        lxw_workbook_options options{.constant_memory = LXW_TRUE, .tmpdir = folder.data()};
        workbook_ = workbook_new_opt(libraryName(scratch_).constData(), &options);
        sheet_ = workbook_ ? workbook_add_worksheet(workbook_, qUtf8Printable(name)) : nullptr;
        if (!sheet_)
            throw Error("无法创建工作表“" + name + "”！");
        for (size_t i = 1; i < formats_.size(); ++i) {
            formats_[i] = workbook_add_format(workbook_);
            format_set_num_format(formats_[i], kCellFormatCodes[i]);
        }
    }

    void writeText(int row, int column, const QString& text, CellFormat format) override
    {
        require(worksheet_write_string(sheet_, lxw_row_t(row), lxw_col_t(column),
                                       utf8(needsEscaping(text) ? escaped(text) : text),
                                       formats_[size_t(format)]));
    }

    /// In a buffer that is used again, as the library copies the text.
    const char* utf8(QStringView text)
    {
        if (const qsizetype room = utf8Encoder_.requiredSpace(text.size()) + 1; utf8_.size() < room)
            utf8_.resize(room);
        *utf8Encoder_.appendToBuffer(utf8_.data(), text) = '\0';
        return utf8_.constData();
    }

    void writeNumber(int row, int column, double number, CellFormat format) override
    {
        require(worksheet_write_number(sheet_, lxw_row_t(row), lxw_col_t(column), number,
                                       formats_[size_t(format)]));
    }

    void writeBoolean(int row, int column, bool truth) override
    {
        require(worksheet_write_boolean(sheet_, lxw_row_t(row), lxw_col_t(column), truth, nullptr));
    }

    void endWorkbook(int, const QList<int>& widths) override
    {
        for (lxw_col_t column = 0; column < widths.size(); ++column)
            require(worksheet_set_column(sheet_, column, column, widths[column], nullptr));
        // The last row waits in memory for the next; the closing would write it unchecked. The library
        // declares this call for its own use, and it writes nothing twice.
        lxw_worksheet_write_single_row(sheet_);
        FILE* rows = sheet_->optimize_tmpfile;
        if (std::fflush(rows) != 0 || std::ferror(rows))
            throw scratchFailure();
        const qint64 rowBytes = std::ftell(rows);
        require(workbook_close(std::exchange(workbook_, nullptr)));
        requireWhole(scratch_, rowBytes);

        std::error_code failure;
        std::filesystem::rename(fileSystemPath(scratch_), fileSystemPath(path_), failure);
        if (failure)
            throw Error("无法写入文件“" + QDir::toNativeSeparators(path_) + "”："
                        + QString::fromLocal8Bit(failure.message()));
        placed_ = true;
    }

    QString path_;
    QString scratch_;
    bool placed_ = false;
    QStringEncoder utf8Encoder_{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
    QByteArray utf8_;
    lxw_workbook* workbook_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    std::array<lxw_format*, kCellFormatCodes.size()> formats_{};
};

} // namespace

std::unique_ptr<Target> xlsxTarget(const QString& path)
{
    return std::make_unique<XlsxTarget>(path);
}

} // namespace kovra::sources
