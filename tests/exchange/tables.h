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

} // namespace kovra::test
