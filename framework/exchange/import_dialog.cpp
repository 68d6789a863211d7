/*
 * Runs the import wizard: choose a source, pick one of its tables, map its columns to the fields,
 * confirm, and load. The second and third pages are filled on entry, and listed_, mapped_ and
 * mappedTable_ record what they were filled for. missingStep() compares these with the current
 * selections to tell whether a page is out of date. finish() repeats the checks, reads the whole
 * source into memory and only then replaces the rows of the target table, so a failed read leaves
 * that table as it was.
 */
#include "framework/exchange/import_dialog.h"

#include "framework/core/tools.h"
#include "framework/exchange/drop_down_column.h"
#include "framework/exchange/import_adapters.h"
#include "platform/widgets/commands.h"

#include <QHeaderView>
#include <QListWidget>

namespace kovra::pub {

using namespace layout;

namespace {

// The numbers follow the order in which the constructor lays out the pages, and finish() uses them
// to send the user back.
enum Page { SourcePage = 1, TablePage, MappingPage };
constexpr char kNoTable[] = "必须先指定源数据表！";

/// Runs `action` under the hourglass. A failure is shown below `headline`, and gives false.
bool succeeds(const QString& headline, const Handler& action)
{
    try {
        // Lives inside the try block, so the hourglass is gone before a failure is shown.
        const WaitCursor wait;
        action();
        return true;
    } catch (const Error& failure) {
        showMessage(headline.isEmpty() ? failure.message() : headline + '\n' + failure.message());
        return false;
    }
}

/// Null after a failure.
std::unique_ptr<sources::Source> connectTo(const ImportAdapterBase& adapter, const QString& headline)
{
    std::unique_ptr<sources::Source> source;
    succeeds(headline, [&] { source = sources::openSource(adapter.GetConnectionString()); });
    return source;
}

} // namespace

TdataImportDlg::TdataImportDlg(QWidget* owner, MemTable* dataSet, QProgressBar* progress,
                               const QStringList& captions)
    : Wizard(owner, "dataImportDlg", "导入数据", "dataimp10.ini", "lbxAdoDB", "pnAdoDB")
    , dataSet_(dataSet)
    , progress_(progress)
    , tables_(named<QListWidget>("lbxTables"))
    , mapping_(dataSet->fields(), captions)
{
    offer(new TImpAccessAdapter(this, setupPanel()));
    offer(new TImpDBFAdapter(this, setupPanel()));
    offer(new TImpExcelAdapter(this, setupPanel()));
    offer(new TImpSQLAdapter(this, setupPanel()));
    offer(new TImpCommonAdoAdapter(this, setupPanel()));
    QPushButton* test = button("btnTest", "测试连接", [this] { testConnection(); });
    // The functions beside the pages run on entry. Each checks its own preconditions, because a
    // page may be entered before the earlier ones are complete.
    layOut(
        {
            {"第一步：指定源数据库", Line{adapterList(), grow(Column{setups(), Buttons{test}})}},
            {"第二步：选择数据库表或视图", tables_, [this] { enterTablePage(); }},
            {"第三步：对应字段", makeGrid(), [this] { enterMappingPage(); }},
        },
        [this] { enterConfirmation(); }, [this] { finish(); });
}

QWidget* TdataImportDlg::makeGrid()
{
    auto* grid = new Grid("dgSelectField", mapping_.table(),
                          {
                              editableColumn("COLUMN_NAME", "源列名称"),
                              {"item_mc", "导入目标项"},
                              {"type_mc", "目标项类型"},
                              {"size", "目标项文本长度"},
                          });
    for (const int column : {0, 1})
        grid->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
    // Column 0 is the source column, the one that can be edited. The item numbers passed on here
    // count from 1, as ImportMapping expects.
    makeDropDown(
        *grid, 0, [this](int item) { return mapping_.choicesFor(item, longTexts()); },
        [this](int item, const QString& column) { mapping_.choose(item, column); });
    return grid;
}

void TdataImportDlg::testConnection()
{
    // The conditions run from left to right, and each failing check or connection reports itself.
    // The connection is only a temporary and is closed before the message appears.
    if (adapter() && adapter()->CheckParams() && connectTo(*adapter(), {}))
        showMessage("连接成功！");
}

void TdataImportDlg::enterTablePage()
{
    if (!adapter())
        return showMessage("必须先指定导入数据源！");
    // The list is kept while the adapter is the one it was filled for.
    if (adapter() == listed_ || !adapter()->CheckParams())
        return;

    // Read before clear() drops the selection, so that a table of the same name can be selected
    // again below.
    const QString selected = selectedTable();
    tables_->clear();
    // Reset before connecting: after a failure no adapter counts as listed, so missingStep() asks
    // for a table and the next entry tries again.
    listed_ = nullptr;
    QStringList names;
    if (!succeeds("连接数据库失败！请确认您指定数据源正确！",
                  [&] { names = sources::openSource(adapter()->GetConnectionString())->tables(); }))
        return;
    listed_ = adapter();
    tables_->addItems(names);
    // A name that is not found gives -1, which becomes row 0, the first table.
    tables_->setCurrentRow(std::max(0, int(names.indexOf(selected))));
}

void TdataImportDlg::enterMappingPage()
{
    if (!adapter())
        return showMessage("必须先指定导入数据源！");
    const QString table = selectedTable();
    if (adapter() != listed_ || table.isEmpty())
        return showMessage(kNoTable);
    // Returning with the same adapter and table keeps the choices made in the grid; a change of
    // either refills it.
    if ((mapped_ == listed_ && mappedTable_ == table) || !adapter()->CheckParams())
        return;

    const auto source = connectTo(*adapter(), "获取数据库类型定义失败！");
    sources::SourceColumns columns;
    if (!source || !succeeds("获取数据库字段信息失败！", [&] { columns = source->columns(table); }))
        return;
    // Without a readable file each field gets an empty remembered name and starts unmapped.
    const std::optional<IniFile> file = remembered();
    mapping_.reset(columns, [&](const QString& field) {
        return file ? file->text(section(), adapter()->GetId() + '_' + field) : QString();
    });
    // Set only after everything was read. If table B fails after A was mapped, mappedTable_ still
    // says A, and missingStep() refuses B.
    mapped_ = listed_;
    mappedTable_ = table;
}

void TdataImportDlg::enterConfirmation()
{
    // Cleared first, so that a refusal below does not leave an earlier summary on the page.
    setConfirmation({});
    if (const QString message = missingStep(); !message.isEmpty())
        return showMessage(message);
    if (!adapter()->CheckParams())
        return;
    QStringList lines{"源数据库："};
    adapter()->Describe(lines);
    setConfirmation(lines << QString() << "源数据表：" + mappedTable_ << mapping_.describe());
}

void TdataImportDlg::finish()
{
    if (const QString message = missingStep(); !message.isEmpty())
        return refuseAt(SourcePage, message);
    // CheckParams() has already told the user what is missing, so this only changes the page.
    if (!adapter()->CheckParams())
        return goTo(SourcePage);
    if (mapping_.chosen().isEmpty())
        return refuseAt(MappingPage, "在第三步中，必须将至少一个导入目标项对应到源列");
    if (const int missing = mapping_.missingRequired(); missing > 0)
        return refuseAt(MappingPage, concat("在第三步中，还有", missing, "个必填的导入目标项需要指定源列"));

    // The mapping is saved before the read, so it is remembered even if the import fails. A failed
    // save does not stop the import; it is reported at the end.
    const std::optional<QString> saveFailure = saveMapping();
    const std::optional<Imported> imported = readSource();
    if (!imported)
        return;
    // Reached only with a complete result. After a failed read the wizard stays open and the table
    // is untouched.
    dataSet_->load(imported->rows);

    // What was cut to fit follows whichever message ends the import.
    const QString cut = cutNote(imported->cut);
    const auto withCut = [&](const QString& text) { return cut.isEmpty() ? text : text + '\n' + cut; };
    const RowFailures& failed = imported->failures;
    if (failed.count > 0) {
        showWarning(concat("导入已结束，但有", failed.count, "行数据未能导入！"),
                    withCut(concat("第", failed.firstRow, "行：", failed.firstReason)));
    }
    // The plain success message appears only when the save succeeded and no row failed.
    if (saveFailure)
        showWarning("导入数据完成！但是保存本次操作字段映射关系失败：", withCut(*saveFailure));
    else if (failed.count == 0)
        showMessage(withCut("导入数据完成！"));
    // Failed rows do not prevent acceptance, because the table already holds the rows that were
    // imported.
    accept();
}

QString TdataImportDlg::cutNote(const QList<int>& cut) const
{
    // Positions in `cut` are those of the fields: {0, 3} gives one line, for the second field,
    // with 3 texts cut.
    QStringList lines;
    for (int field = 0; field < cut.size(); ++field) {
        if (cut[field] > 0) {
            lines << concat("“", mapping_.captionOf(field), "”有", cut[field], "项文字超过",
                            dataSet_->fields()[field].size, "字节，只导入了前",
                            dataSet_->fields()[field].size, "字节。");
        }
    }
    return lines.join('\n');
}

ImportAdapterBase* TdataImportDlg::adapter() const
{
    // The cast holds because the constructor offers only import adapters; null stays null while
    // none is chosen.
    return static_cast<ImportAdapterBase*>(chosenAdapter());
}

LongTexts TdataImportDlg::longTexts() const
{
    // Needs a chosen adapter. None of the five offered overrides CheckStrLen(), so long texts are
    // cut.
    return adapter()->CheckStrLen() ? LongTexts::Keep : LongTexts::Cut;
}

QString TdataImportDlg::selectedTable() const
{
    return tables_->currentItem() ? tables_->currentItem()->text() : QString();
}

QString TdataImportDlg::missingStep() const
{
    // Checked in the order of the pages, so a changed source asks for a table before it asks for a
    // mapping.
    if (!adapter())
        return "必须先指定导入的数据源！";
    if (listed_ != adapter())
        return kNoTable;
    if (mapped_ != listed_ || mappedTable_ != selectedTable())
        return "必须先指定导入源数据列与各目标导入项目的对应关系！";
    return {};
}

QString TdataImportDlg::section() const
{
    return ownerName() + '_' + dataSet_->objectName();
}

std::optional<QString> TdataImportDlg::saveMapping() const
{
    return remember([this](IniFile& file) {
        // Old keys go first, since only mapped fields are written below; otherwise a mapping that
        // the user had cleared would come back next time.
        file.removeKeys(section(), adapter()->GetId());
        for (const auto& [field, sourceColumn] : mapping_.chosen())
            file.set(section(), adapter()->GetId() + '_' + field, sourceColumn);
    });
}

std::optional<Imported> TdataImportDlg::readSource() const
{
    // Stays empty if either connecting or reading fails; both show their own message.
    std::optional<Imported> imported;
    if (const auto source = connectTo(*adapter(), "打开源数据连接失败！")) {
        succeeds("打开源数据表失败！", [&] {
            imported = importRows(source->read(mappedTable_), mapping_.chosen(), dataSet_->fields(),
                                  longTexts(), progressIn(progress_));
        });
    }
    return imported;
}

} // namespace kovra::pub
