#pragma once

#include "platform/sources/source.h"
#include "tests/support/wizards.h"

namespace kovra::test {

/// Rows of cells, each spelt with its kind: "null", "'text", "12.5", "True", "2026-05-18 09:30:00".
using Cells = QList<QStringList>;

/// The names, then the rows.
Cells cellsOf(const sources::SourceTable& table);
/// The same, as a Python library reads the file.
Cells readByOtherProgram(const QString& file);
/// See other_programs.py for the files.
void writeByOtherPrograms(const QString& folder);

/// The first sheet, or the table of the file's name.
sources::SourceTable readTable(const QString& file);
/// Returns the reasons for the records that were refused.
QStringList writeTable(const QString& file, const sources::NewColumns& columns,
                       const QList<QVariantList>& rows);

/// Lets the SQLite ODBC driver stand in for that of Access, in the settings of the program folder.
void useSqliteForAccess();
QString sqliteConnection(const QString& file);
/// Returns the rows of the last statement, their values joined by "|".
QStringList runInSqlite(const QString& file, const QString& sql);

/// What the ODBC driver says where it cannot be connected to, or nothing. Linux has the drivers that the
/// tests use and is never asked, so that their tests never skip there. Wine's ODBC hands each connection to
/// Linux's driver manager, which has no Access driver, and whose SQLite driver cannot open a file by its
/// Windows name.
QString odbcRefusal(const QString& connection);
/// The same for an SQLite database, named as the client names a file.
QString sqliteRefusal();

} // namespace kovra::test

/// Skips the test, with the reason, unless an SQLite database is reached through ODBC.
#define SKIP_UNLESS_SQLITE_THROUGH_ODBC()                                                                    \
    if (const QString refusal = kovra::test::sqliteRefusal(); !refusal.isEmpty())                            \
    GTEST_SKIP() << "The SQLite ODBC driver, which stands in for the others, cannot be reached here: "       \
                 << refusal.toStdString()
