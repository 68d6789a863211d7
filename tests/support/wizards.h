#pragma once

#include "tests/support/desktop_test.h"

#include <QMap>

/// The export and import wizards, worked as a user would. A file's extension gives its format:
/// .xlsx, .xls or .dbf. Link test_wizards.
namespace kovra::test {

/// The next dialog is the export wizard, and the user exports all that it offers to `file`.
/// `onFieldPage` may look at or change the list of fields first.
void willExport(DesktopTest& test, const QString& file, std::function<void(Grid&)> onFieldPage = {});

/// The next dialog is the import wizard, and the user imports `file`. `columnOfItem` goes from the
/// items' captions to the file's columns; without it each item takes the column of its field's name,
/// if there is one. The wizard ends with plain("导入数据完成！"), which the test must read.
void willImport(DesktopTest& test, const QString& file, const QMap<QString, QString>& columnOfItem = {});

/// What a file holds, under the names of its columns.
RowSet readExported(const QString& file);
/// Makes a file to import, with a column for each field.
void writeForImport(const QString& file, const RowSet& rows);

// Single steps.

/// Picks an entry of the list on the first page, and returns the controls that appear for it.
QWidget& chooseAdapter(QWidget& wizard, const QString& caption);
void chooseExportFile(QWidget& wizard, const QString& file);
/// Ends on the page of tables, with the file's table selected.
void chooseImportFile(QWidget& wizard, const QString& file);
void clickEntry(QWidget& scope, const QString& list, const QString& text);
/// What the drop-down list of a cell offers.
QStringList cellChoices(Grid& grid, int row, const QString& title);
void pickInCell(Grid& grid, int row, const QString& title, const QString& text);

/// The connection to a workbook, an Access database or the folder of a dBASE file.
QString connectionTo(const QString& file);
/// The name of the table that an export to `file` makes.
QString tableIn(const QString& file);

} // namespace kovra::test
