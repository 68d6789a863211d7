/*
 * Times the export and import of a 20,000-row xlsx workbook against other libraries at the same
 * job. The export is set against bare libxlsxwriter calls that write the same cells, the import
 * against openpyxl reading the same file in a Python process. Both benchmarks start from a
 * Workbook, which holds the rows and the temporary file. A ratio above 1 means that our side took
 * longer.
 */
#include "bench/bench.h"
#include "framework/exchange/field_types.h"
#include "framework/exchange/transfer.h"

#include <QProcess>
#include <QTemporaryDir>

#include <xlsxwriter.h>

namespace kovra::bench {
namespace {

constexpr int kRows = 20'000;
constexpr int kTurns = 5;

// The members are initialised in the order of declaration, and each of the first three needs the
// one before: the file lies in the folder, and the connection names the file. The folder is
// deleted with the object, so the file must not be used after that.
struct Workbook
{
    QTemporaryDir folder;
    QString file = folder.filePath("students.xlsx");
    QString connection =
        "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + file + ";Extended Properties=Excel 12.0 Xml";
    RowSet rows = studentTable(kRows);

    void exportRows() const
    {
        sources::NewColumns columns;
        QStringList names;
        for (const auto& [name, type, size] : rows.fields()) {
            columns.append({name, pub::fieldtype::fileWord(int(type), size)});
            names.append(name);
        }
        const auto target = sources::openTarget(connection);
        target->createTable("Sheet1", columns);
        pub::exportRows(rows, names, *target);
        target->finish();
    }
};

/// Ready for the library: a text in UTF-8, or else a number.
struct Cell
{
    lxw_row_t row;
    lxw_col_t column;
    QByteArray text;
    double number = 0;
};

// Converts everything ahead of the timing, so that the library's side pays only for writing. The
// names of the fields take sheet row 0 and table row n goes to sheet row n + 1. A null gives no
// cell at all.
std::vector<Cell> cellsOf(const RowSet& rows)
{
    std::vector<Cell> cells;
    const Fields& fields = rows.fields();
    for (lxw_col_t column = 0; column < fields.size(); ++column)
        cells.push_back({0, column, fields[column].name.toUtf8()});
    // Row by row, not column by column: in constant-memory mode the library drops cells of a row
    // that it has already left.
    for (int row = 0; row < rows.size(); ++row) {
        for (lxw_col_t column = 0; column < fields.size(); ++column) {
            if (rows[row].isNull(column))
                continue;
            if (isNumber(fields[column].type))
                cells.push_back({lxw_row_t(row + 1), column, {}, rows[row].number(column)});
            else
                cells.push_back({lxw_row_t(row + 1), column, rows[row].text(column).toUtf8()});
        }
    }
    return cells;
}

void writeBare(const QString& file, const std::vector<Cell>& cells)
{
    // The library then keeps only the current row in memory and writes it out when the next one
    // starts.
    lxw_workbook_options options{.constant_memory = LXW_TRUE};
    lxw_workbook* workbook = workbook_new_opt(qUtf8Printable(file), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_format* asText = workbook_add_format(workbook);
    format_set_num_format(asText, "@");
    for (const auto& [row, column, text, number] : cells) {
        if (text.isEmpty())
            worksheet_write_number(sheet, row, column, number, nullptr);
        else
            worksheet_write_string(sheet, row, column, text, asText);
    }
    workbook_close(workbook);
}

double exportVsLibrary()
{
    const Workbook workbook;
    const std::vector<Cell> cells = cellsOf(workbook.rows);
    double ours = qInf();
    double bare = qInf();
    for (int turn = 0; turn < kTurns; ++turn) { // In turns, so that a busy spell slows both.
        // A single run per call, as the loop itself takes the minimum. Both sides write to the
        // same file, each replacing what the other left.
        ours = std::min(ours, seconds([&] { workbook.exportRows(); }, {}, 1));
        bare = std::min(bare, seconds([&] { writeBare(workbook.file, cells); }, {}, 1));
    }
    return ours / bare;
}

/// Without the start of Python.
double openpyxlSeconds(const QString& file)
{
    // timeit switches the garbage collector off while it measures. Passing gc.enable as the setup
    // turns it on again, so that Python is timed as it normally runs. The program prints the
    // shorter of two readings in seconds.
    const char* program = R"(
import gc, openpyxl, sys, timeit
def read():
    for row in openpyxl.load_workbook(sys.argv[1], read_only=True).active.iter_rows(values_only=True):
        pass
print(min(timeit.repeat(read, gc.enable, number=1, repeat=2))))";
    QProcess python;
    python.start("/usr/bin/python3", {"-c", program, file});
    // -1 waits without a time limit. The wait also fails when Python could not be started.
    if (!python.waitForFinished(-1) || python.exitCode() != 0)
        throw Error("Python failed: " + python.readAllStandardError());
    return python.readAllStandardOutput().trimmed().toDouble();
}

double importVsOpenpyxl()
{
    const Workbook workbook;
    workbook.exportRows();
    QList<pub::ColumnMapping> mappings;
    for (const Field& field : workbook.rows.fields())
        mappings.append({field.name, field.name});
    const double ours = seconds([&] {
        const sources::SourceTable sheet = sources::openSource(workbook.connection)->read("Sheet1");
        // A fast import that dropped rows would look like a good result, so a wrong count ends the
        // benchmark instead.
        if (pub::importRows(sheet, mappings, workbook.rows.fields()).rows.size() != kRows)
            throw Error("rows were lost");
    });
    return ours / openpyxlSeconds(workbook.file);
}

const Benchmark kBenchmarks[]{
    {"xlsx_export_vs_library", exportVsLibrary},
    {"xlsx_import_vs_openpyxl", importVsOpenpyxl},
};

} // namespace
} // namespace kovra::bench
