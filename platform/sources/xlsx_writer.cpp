#include "platform/data/text.h"
#include "platform/sources/sheet_target.h"
#include "platform/sources/xlsx_archive.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <xlsxwriter.h>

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
QByteArray escaped(QString text)
{
    const auto isSuspect = [](QChar unit) {
        return unit == '_' || unit.isNull() || unit.unicode() >= 0xFFFE;
    };
    if (std::ranges::any_of(std::as_const(text), isSuspect)) {
        static const QRegularExpression lookAlike("_(?=x[0-9A-Fa-f]{4}_)");
        text.replace(lookAlike, "_x005F_").replace(QChar(0), "_x0000_");
        text.replace(QChar(0xFFFE), "_xFFFE_").replace(QChar(0xFFFF), "_xFFFF_");
    }
    return text.toUtf8();
}

/// The library does not notice when the disk cuts its scratch files short, and zips what there is.
void requireWhole(const QByteArray& workbook)
{
    const XlsxArchive archive(workbook);
    for (const QString& part : archive.parts()) {
        if (!part.startsWith("xl/worksheets/")) {
            archive.parse(part, [](const XmlElement&) {});
            continue;
        }
        QByteArray tail;
        archive.inflate(part, [&](QByteArrayView piece) { tail = tail.right(16).append(piece); });
        if (!tail.trimmed().endsWith("</worksheet>"))
            throw scratchFailure();
    }
}

class XlsxTarget : public SheetTarget
{
public:
    explicit XlsxTarget(const QString& path)
        : SheetTarget(path, {LXW_ROW_MAX, LXW_COL_MAX})
    {}

    ~XlsxTarget() override
    {
        if (workbook_)
            workbook_close(workbook_); // Nothing else closes its scratch files.
    }

private:
    QString scratchFile() const { return scratch_.filePath("workbook.xlsx"); }

    void beginSheet(const QString& name) override
    {
        if (!scratch_.isValid())
            throw scratchFailure();
        QByteArray folder = QFile::encodeName(scratch_.path());
        lxw_workbook_options options{.constant_memory = LXW_TRUE, .tmpdir = folder.data()};
        workbook_ = workbook_new_opt(qUtf8Printable(scratchFile()), &options);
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
        require(worksheet_write_string(sheet_, lxw_row_t(row), lxw_col_t(column), escaped(text),
                                       formats_[size_t(format)]));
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

    QByteArray endWorkbook(int, const QList<int>& widths) override
    {
        for (lxw_col_t column = 0; column < widths.size(); ++column)
            require(worksheet_set_column(sheet_, column, column, widths[column], nullptr));
        if (std::fflush(sheet_->optimize_tmpfile) != 0 || std::ferror(sheet_->optimize_tmpfile))
            throw scratchFailure();
        require(workbook_close(std::exchange(workbook_, nullptr)));
        const QByteArray workbook = readFile(scratchFile());
        requireWhole(workbook);
        return workbook;
    }

    QTemporaryDir scratch_;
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
