/*
 * Turns the texts of laid-out sheets into spreadsheet cells by their positions. The left edges of
 * all sheets are gathered first, so that the sheets share one set of columns, while the rows are
 * worked out sheet by sheet and stacked. The workbook is built in a temporary folder and only
 * copied to its destination once it has been closed without error.
 */
#include "platform/report/excel_export.h"

#include "platform/data/error.h"
#include "platform/data/files.h"
#include "platform/widgets/desktop.h"

#include <QTemporaryDir>
#include <xlsxwriter.h>

namespace kovra::report {
namespace {

/// Edges closer than this are one row or column.
constexpr double kGrid = 1;

int step(double length)
{
    // Rounds to the nearest grid line: 9.6 and 10.4 both give 10, 10.6 gives 11.
    return int(std::lround(length / kGrid));
}

void require(bool succeeded)
{
    if (!succeeded)
        throw Error("导出Excel文件失败！");
}

} // namespace

void writeWorkbook(const QString& path, const Sheets& sheets)
{
    const WaitCursor wait;
    QSet<int> lefts;
    for (const Sheet& sheet : sheets) {
        for (const Object& object : sheet.objects) {
            if (object.kind == Object::Kind::Text && !object.text.isEmpty())
                lefts.insert(step(object.rect.left()));
        }
    }
    QList<int> columns(lefts.begin(), lefts.end());
    std::ranges::sort(columns);

    QTemporaryDir scratch;
    require(scratch.isValid());
    const QByteArray file = scratch.filePath("report.xlsx").toLocal8Bit();
    lxw_workbook* workbook = workbook_new(file.constData());
    require(workbook != nullptr);
    // A null worksheet is not reported at once: `workbook_close()` must still run, since it also
    // frees the workbook.
    lxw_worksheet* worksheet = workbook_add_worksheet(workbook, nullptr);
    int firstRow = 0;
    for (const Sheet& sheet : sheets) {
        QSet<int> tops;
        for (const Object& object : sheet.objects) {
            if (object.kind == Object::Kind::Text && !object.text.isEmpty())
                tops.insert(step(object.rect.top()));
        }
        QList<int> rows(tops.begin(), tops.end());
        std::ranges::sort(rows);
        for (const Object& object : sheet.objects) {
            if (object.kind != Object::Kind::Text || object.text.isEmpty())
                continue;
            // Each edge is in the sorted list, so `lower_bound` finds its exact index. With `rows`
            // 10, 16, 30 and `firstRow` 4, a text at 16 goes to row 5, counted from 0.
            const auto row =
                lxw_row_t(firstRow + std::ranges::lower_bound(rows, step(object.rect.top())) - rows.begin());
            const auto column =
                lxw_col_t(std::ranges::lower_bound(columns, step(object.rect.left())) - columns.begin());
            const QString text = object.text.trimmed();
            bool isNumber = false;
            const double number = text.toDouble(&isNumber);
            if (worksheet) {
                if (isNumber)
                    worksheet_write_number(worksheet, row, column, number, nullptr);
                else
                    worksheet_write_string(worksheet, row, column, text.toUtf8().constData(), nullptr);
            }
        }
        // The extra 1 leaves an empty row between two sheets.
        firstRow += int(rows.size()) + 1;
    }
    const bool closed = workbook_close(workbook) == LXW_NO_ERROR;
    require(worksheet != nullptr && closed);
    writeFile(path, readFile(scratch.filePath("report.xlsx")));
}

} // namespace kovra::report
