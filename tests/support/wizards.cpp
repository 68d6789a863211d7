/*
 * Steers the export and import wizards page by page, and reads or writes the same files directly
 * so that tests can prepare and compare their content. willExport() and willImport() register a
 * handler for the dialog, so call them before the step that opens it. The handler chooses adapter
 * and file, sets up the fields and confirms. readExported() and writeForImport() go around the
 * wizards and use the program's sources and targets, addressed by connectionTo() and tableIn().
 */
#include "tests/support/wizards.h"

#include "framework/exchange/field_types.h"
#include "framework/exchange/transfer.h"
#include "platform/sources/connection_string.h"
#include "platform/widgets/layout.h"

#include <QComboBox>
#include <QListWidget>
#include <QTest>

namespace kovra::test {
namespace {

bool isDbase(const QString& file)
{
    // The comparison is case-sensitive, so test files need the ending in lower case. For a dbf
    // file the folder is the data source and the file is a table in it.
    return file.endsWith(".dbf");
}

QComboBox& openList(Grid& grid, int row, const QString& title)
{
    clickCell(grid, row, title);
    // The click makes the cell current, and the list is expected as the widget the grid sets on
    // that cell.
    auto* list = qobject_cast<QComboBox*>(grid.indexWidget(grid.currentIndex()));
    if (!list || !list->view()->isVisible())
        throw Error("no list opened in " + title);
    return *list;
}

FieldType fieldTypeFor(sources::DataType type)
{
    // The first type that accepts the source's type wins, so the order decides where several
    // would. Memo takes whatever is left.
    for (const FieldType field :
         {FieldType::LargeInt, FieldType::Float, FieldType::Boolean, FieldType::Time, FieldType::DateTime}) {
        if (pub::fieldtype::accepts(int(field), type))
            return field;
    }
    return FieldType::Memo;
}

} // namespace

void willExport(DesktopTest& test, const QString& file, std::function<void(Grid&)> onFieldPage)
{
    // File and callback are captured by value, so the handler does not depend on the caller's
    // arguments still existing when it runs.
    test.onDialog("导出数据", [file, onFieldPage](QWidget& wizard) {
        chooseExportFile(wizard, file);
        click(wizard, "btnNext");
        if (onFieldPage)
            onFieldPage(find<Grid>(wizard, "dgDataItems"));
        click(wizard, "btnNext");
        click(wizard, "btnOK");
    });
}

void willImport(DesktopTest& test, const QString& file, const QMap<QString, QString>& columnOfItem)
{
    test.onDialog("导入数据", [file, columnOfItem](QWidget& wizard) {
        chooseImportFile(wizard, file);
        click(wizard, "btnNext");
        Grid& grid = find<Grid>(wizard, "dgSelectField");
        // A given map sets just the items it names. An empty one pairs each row with the source
        // column named like its item, and leaves rows without such a column as they are.
        for (const QString& caption : columnOfItem.keys())
            pickInCell(grid, rowOf(grid, "导入目标项", caption), "源列名称", columnOfItem[caption]);
        for (int row = 1; columnOfItem.isEmpty() && row <= grid.table().recordCount(); ++row) {
            const QString field = grid.table().record(row).text("item");
            if (cellChoices(grid, row, "源列名称").contains(field))
                pickInCell(grid, row, "源列名称", field);
        }
        click(wizard, "btnNext");
        click(wizard, "btnOK");
    });
}

RowSet readExported(const QString& file)
{
    const sources::SourceTable table = sources::openSource(connectionTo(file))->read(tableIn(file));
    QList<Field> fields;
    QList<pub::ColumnMapping> mappings;
    for (const sources::SourceColumn& column : table.columns) {
        fields.append({column.name, fieldTypeFor(column.type)});
        mappings.append({column.name, column.name});
    }
    // Each column is mapped to a field of its own name, so the rows carry the file's column names.
    return pub::importRows(table, mappings, fields).rows;
}

void writeForImport(const QString& file, const RowSet& rows)
{
    sources::NewColumns columns;
    QStringList names;
    for (const auto& [name, type, size] : rows.fields()) {
        columns.append({name, pub::fieldtype::fileWord(int(type), size)});
        names.append(name);
    }
    const auto target = sources::openTarget(connectionTo(file));
    target->createTable(tableIn(file), columns);
    // The table must exist before rows go in. A refused row throws with the first reason, and
    // finish() is then not reached.
    if (const pub::RowFailures refused = pub::exportRows(rows, names, *target); refused.count > 0)
        throw Error(refused.firstReason);
    target->finish();
}

QWidget& chooseAdapter(QWidget& wizard, const QString& caption)
{
    // The wizard is told apart by its list of adapters, since the two name their widgets
    // differently.
    const bool isExport = wizard.findChild<QWidget*>("lbxExportAdapter") != nullptr;
    clickEntry(wizard, isExport ? "lbxExportAdapter" : "lbxAdoDB", caption);
    const QWidget& panel = find(wizard, isExport ? "pnEASetupContainer" : "pnAdoDB");
    auto shown = panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    shown.removeIf([](const QWidget* setup) { return !setup->isVisible(); });
    // Exactly one setup must be visible; none or several means that the adapter's choice did not
    // take effect as expected.
    if (shown.size() != 1)
        throw Error(concat(shown.size(), " setups are shown"));
    return *shown.first();
}

void chooseExportFile(QWidget& wizard, const QString& file)
{
    QWidget& setup = chooseAdapter(wizard, isDbase(file) ? "dBASE IV (*.dbf)" : "Excel");
    type(setup, "txtFile", file);
    // A click toggles the box, so it has to be off beforehand.
    if (file.endsWith(".xls"))
        click(setup, "chkOffice2003");
}

void chooseImportFile(QWidget& wizard, const QString& file)
{
    // A dbf source asks for the folder, and its table is chosen on the next page: "/tmp/marks.dbf"
    // means folder "/tmp" and table "marks".
    if (isDbase(file))
        type(chooseAdapter(wizard, "dBASE IV(dbf)"), "txtFolder", QFileInfo(file).path());
    else
        type(chooseAdapter(wizard, "Excel电子表格"), "txtFile", file);
    click(wizard, "btnNext");
    if (isDbase(file))
        clickEntry(wizard, "lbxTables", tableIn(file));
}

void clickEntry(QWidget& scope, const QString& list, const QString& text)
{
    auto& widget = find<QListWidget>(scope, list);
    reveal(&widget);
    const auto entries = widget.findItems(text, Qt::MatchExactly);
    if (entries.isEmpty())
        throw Error(list + " does not offer " + text);
    // Scrolling comes before visualItemRect(), whose result depends on the scroll position.
    widget.scrollToItem(entries.first());
    QTest::mouseClick(widget.viewport(), Qt::LeftButton, {}, widget.visualItemRect(entries.first()).center());
}

QStringList cellChoices(Grid& grid, int row, const QString& title)
{
    QComboBox& list = openList(grid, row, title);
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts.append(list.itemText(i));
    list.hidePopup();
    // Escape leaves the cell's editor without picking anything, so the cell can be opened again.
    press(list, Qt::Key_Escape);
    return texts;
}

void pickInCell(Grid& grid, int row, const QString& title, const QString& text)
{
    QComboBox& list = openList(grid, row, title);
    const int index = list.findText(text);
    if (index < 0)
        throw Error(title + " does not offer " + text);
    // The entry is marked in the pop-up and confirmed with Return, so the choice takes the same
    // path as a user's.
    list.view()->setCurrentIndex(list.model()->index(index, 0));
    press(*list.view(), Qt::Key_Return);
}

QString connectionTo(const QString& file)
{
    const QFileInfo info(file);
    const QHash<QString, QString> formats{
        {"xlsx", "Excel 12.0 Xml"}, {"xls", "Excel 8.0"}, {"dbf", "dBASE IV"}};
    // The suffix selects the format; one that is not in the table leaves the properties empty.
    return "Provider=Microsoft.ACE.OLEDB.12.0;Data Source="
           + sources::connectionValue(isDbase(file) ? info.path() : file)
           + ";Extended Properties=" + formats[info.suffix()];
}

QString tableIn(const QString& file)
{
    // Just the last suffix is cut, so "a.b.dbf" is table "a.b". Workbooks are read and written
    // through the one sheet name.
    return isDbase(file) ? QFileInfo(file).completeBaseName() : "Sheet1";
}

} // namespace kovra::test
