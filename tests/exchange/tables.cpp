/*
 * Reads and writes exchange files from two sides, through the client's own sources and through
 * Python, and reduces both to the same spelling so that tests can compare them directly. Tables
 * from the client pass through spelt() cell by cell, while the Python script returns its cells as
 * JSON. The rest prepares databases: it runs SQL in SQLite, points the settings at the SQLite
 * driver, and probes whether ODBC can connect.
 */
#include "tests/exchange/tables.h"

#include "platform/data/files.h"
#include "platform/data/row.h"
#include "platform/data/settings.h"
#include "platform/sources/odbc.h"
#include "tests/support/folders.h"

#include <QDir>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

namespace kovra::test {
namespace {

QByteArray python(const QStringList& arguments)
{
    const HostRun run = runHostProgram("python3", arguments, 200'000);
    // A run that did not finish counts as a failure like a nonzero exit code, so callers never
    // parse output that was cut off.
    if (!run.finished || run.exitCode != 0)
        throw Error("Python failed: " + run.errors);
    return run.output;
}

QString script()
{
    return sourceFolder() + "tests/exchange/other_programs.py";
}

// The apostrophe keeps a text apart from a number: the text 12.5 becomes '12.5 and the number
// stays 12.5. An empty text is a lone apostrophe, whereas an invalid value is null.
QString spelt(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? "True" : "False";
    if (value.typeId() == QMetaType::QString)
        return '\'' + value.toString();
    return value.isValid() ? toText(value) : "null";
}

} // namespace

Cells cellsOf(const sources::SourceTable& table)
{
    // One row more than the table has, because row 0 takes the names; the value at row 0 of the
    // table therefore lands in cells[1].
    Cells cells(table.rowCount() + 1);
    for (int column = 0; column < table.columns.size(); ++column) {
        cells[0].append(spelt(table.columns[column].name));
        for (int row = 0; row < table.rowCount(); ++row)
            cells[row + 1].append(spelt(table.value(row, column)));
    }
    return cells;
}

Cells readByOtherProgram(const QString& file)
{
    Cells cells;
    for (const QVariant& row : QJsonDocument::fromJson(python({script(), "read", file})).toVariant().toList())
        cells.append(row.toStringList());
    return cells;
}

void writeByOtherPrograms(const QString& folder)
{
    python({script(), "write", folder});
}

sources::SourceTable readTable(const QString& file)
{
    const auto source = sources::openSource(connectionTo(file));
    // A source without tables gives an empty name here, as value(0) does not fail on an empty
    // list.
    return source->read(file.endsWith(".dbf") ? tableIn(file) : source->tables().value(0));
}

QStringList writeTable(const QString& file, const sources::NewColumns& columns,
                       const QList<QVariantList>& rows)
{
    const auto target = sources::openTarget(connectionTo(file));
    target->createTable(tableIn(file), columns);
    QStringList reasons;
    for (const QVariantList& row : rows) {
        // Caught inside the loop, so that one refused record does not keep the later ones from
        // being inserted.
        try {
            target->insert(row);
        } catch (const sources::RecordRefused& refusal) {
            reasons.append(refusal.message());
        }
    }
    target->finish();
    return reasons;
}

void useSqliteForAccess()
{
    writeLines(settingsFile(), {"[ODBC]", "AccessDriver=SQLite3", "AccessFileKeyword=Database"});
}

QString sqliteConnection(const QString& file)
{
    return "Driver=SQLite3;Database=" + file;
}

QString odbcRefusal([[maybe_unused]] const QString& connection)
{
#ifdef Q_OS_WIN
    try {
        const sources::odbc::Connection reached(connection);
    } catch (const Error& error) {
        return error.message();
    }
#endif
    return {};
}

QString sqliteRefusal()
{
    // An empty file is an empty database; the driver is told not to make one where it finds none.
    const QTemporaryDir folder;
    writeFile(folder.filePath("probe.db"), {});
    return odbcRefusal(sqliteConnection(QDir::toNativeSeparators(folder.filePath("probe.db")))
                       + ";NoCreat=1");
}

QStringList runInSqlite(const QString& file, const QString& sql)
{
    // The statements must be separated by a semicolon and a line break. Each is executed, but [-1]
    // keeps the rows of the last. With isolation_level=None SQLite commits each statement by
    // itself, so changes last without a commit.
    const char* program = R"(
import json, sqlite3, sys
database = sqlite3.connect(sys.argv[1], isolation_level=None)
rows = [database.execute(statement).fetchall() for statement in sys.argv[2].split(";\n")][-1]
print(json.dumps(["|".join(map(str, row)) for row in rows])))";
    return QJsonDocument::fromJson(python({"-c", program, file, sql})).toVariant().toStringList();
}

} // namespace kovra::test
