/*
 * Leads the user through an export: choose a target, choose and edit the fields, confirm, run. The
 * constructor fills choices_ with a row for each field of the data set, and the grid edits those
 * rows. An adapter whose settings pass on entry to the second page becomes accepted_, which the
 * later steps use. They check again what was settled before and send the user back to the page
 * where something is lacking. After a successful export the choices are saved, to be restored for
 * the same owner, target and data set.
 */
#include "framework/exchange/export_dialog.h"

#include "framework/core/tools.h"
#include "framework/exchange/drop_down_column.h"
#include "framework/exchange/export_adapters.h"

#include <QHeaderView>

namespace kovra::pub {

using namespace layout;

namespace {

// goTo() and refuseAt() take these numbers, which follow the order of the pages in the
// constructor, counted from 1.
enum Page { TargetPage = 1, FieldPage };
// Counts the columns listed in makeGrid() from 0, so it must follow type_mc when they are
// rearranged.
constexpr int kTypeColumn = 4;

// defaultChoices() fills its rows by position, so both must keep the same order.
const Fields kChoiceFields{
    {"toexport", FieldType::Boolean},      {"field_desc", FieldType::String, 100},
    {"fieldmc_s", FieldType::String, 100}, {"fieldmc_t", FieldType::String, 100},
    {"length", FieldType::SmallInt},       {"type_mc", FieldType::String, 20},
    {"type_t", FieldType::SmallInt},       {"type_s", FieldType::SmallInt},
};
// What the user can edit in the grid, and type_t, the code that belongs to type_mc.
const QStringList kRememberedFields{"toexport", "fieldmc_t", "length", "type_t", "type_mc"};

RowSet defaultChoices(const Fields& fields, const QStringList& descriptions)
{
    QList<QVariantList> rows;
    for (const auto& [name, type, size] : fields) {
        // rows.size() is still the number of fields before this one, which is its place in
        // `descriptions`. With two descriptions for three fields, the third field is described by
        // its own name.
        rows.append({true, descriptions.value(rows.size(), name), name, name, size,
                     ExportAdapterBase::GetFieldTypeName(int(type)), int(type), int(type)});
    }
    return RowSet(kChoiceFields, rows);
}

QString keyOf(const Row& choice, const QString& field)
{
    // Built on the source name, because the user can rename the target column.
    return choice.text("fieldmc_s") + '.' + field;
}

QString describe(const Row& choice)
{
    const int length = choice.integer("length");
    return concat("    ", choice.text("field_desc"), "\t\t目标列名:", choice.text("fieldmc_t"),
                  "\t类型:", choice.text("type_mc"), length != 0 ? concat("(", length, ")") : QString());
}

} // namespace

TdataExportDlg::TdataExportDlg(QWidget* owner, MemTable* dataSet, QProgressBar* progress,
                               const QStringList& descriptions)
    : Wizard(owner, "dataExportDlg", "导出数据", "dataexp10.ini", "lbxExportAdapter", "pnEASetupContainer")
    , dataSetName_(dataSet ? dataSet->objectName() : QString())
{
    offer(new TAdoExtAdapter(this, progress, dataSet, setupPanel()));
    offer(new TDBFExtAdapter(this, progress, dataSet, setupPanel()));
    offer(new TExpExcelAdapter(this, progress, dataSet, setupPanel()));
    // Without a data set there are no rows, so nothing can be ticked and the wizard does not get
    // as far as an export.
    choices_.load(defaultChoices(dataSet ? dataSet->fields() : Fields(), descriptions));
    layOut(
        {
            {"第一步：选择导出目标", Line{adapterList(), setups()}},
            {"第二步：选择需要导出的数据项", makeGrid(), [this] { enterFieldPage(); }},
        },
        [this] { enterConfirmation(); }, [this] { finish(); });
}

QWidget* TdataExportDlg::makeGrid()
{
    auto* grid = new Grid("dgDataItems", choices_,
                          {
                              tickColumn("toexport", "是否导出"),
                              {"field_desc", "字段含义"},
                              editableColumn("fieldmc_t", "目标列名称"),
                              editableColumn("length", "数据长度"),
                              editableColumn("type_mc", "导出类型"),
                          });
    for (const int column : {1, 2})
        grid->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);

    const auto offered = [this](int recNo) {
        return accepted_ ? accepted_->SupportFieldTypes(choices_.record(recNo).integer("type_s"))
                         : QList<int>();
    };
    const auto names = [offered](int recNo) {
        QStringList result;
        std::ranges::transform(offered(recNo), std::back_inserter(result),
                               ExportAdapterBase::GetFieldTypeName);
        return result;
    };
    makeDropDown(*grid, kTypeColumn, names, [this, offered, names](int recNo, const QString& name) {
        // names() keeps the order of offered(), so the place of the picked name finds its code:
        // the second name goes with the second code. Name and code are stored together so that
        // they describe the same type.
        const FieldValues type{{"type_mc", name},
                               {"type_t", offered(recNo).value(names(recNo).indexOf(name))}};
        choices_.updateRange(recNo, recNo, [&](Row& choice) { choice.set(type); });
    });
    return grid;
}

void TdataExportDlg::enterFieldPage()
{
    // The cast holds because the constructor offers nothing but export adapters.
    auto* adapter = static_cast<ExportAdapterBase*>(chosenAdapter());
    if (!adapter)
        showMessage("必须先指定导出目标！");
    if (!adapter || !adapter->CheckParams())
        return goTo(TargetPage);
    // Must come before restoreChoices(), because section() takes the adapter's id from accepted_.
    accepted_ = adapter;
    restoreChoices();
    choices_.setRecNo(1);
}

void TdataExportDlg::enterConfirmation()
{
    if (!accepted_) {
        showMessage("必须先指定导出目标！");
        return goTo(TargetPage);
    }
    if (ticked().isEmpty()) {
        showMessage("必须指定需要导出的数据项！");
        return goTo(FieldPage);
    }
    // Asked again, because the settings or the target may have changed since the field page was
    // entered.
    if (!accepted_->CheckParams())
        return goTo(TargetPage);

    QStringList lines{"即将导出的数据项："};
    std::ranges::transform(ticked(), std::back_inserter(lines), describe);
    lines << QString() << "导出目标：";
    accepted_->Describe(lines);
    setConfirmation(lines);
}

void TdataExportDlg::finish()
{
    if (!accepted_)
        return refuseAt(TargetPage, "必须先选择导出目标！");
    // Only ticked rows are tested; the length of a field that is not exported does not matter.
    if (std::ranges::any_of(ticked(), [](const Row& choice) { return choice.integer("length") < 0; }))
        return refuseAt(FieldPage, "数据项长度必须大于等于0！");
    if (ticked().isEmpty())
        return refuseAt(FieldPage, "必须指定需要导出的数据项！");
    if (!accepted_->CheckParams())
        return goTo(TargetPage);
    // The user has already been told of the failure, and the dialog stays open for another try.
    if (!accepted_->DoExport(choices_))
        return;
    saveChoices();
    accept();
}

QString TdataExportDlg::section() const
{
    return ownerName() + '.' + accepted_->GetId() + '.' + dataSetName_;
}

void TdataExportDlg::restoreChoices()
{
    const std::optional<IniFile> file = remembered();
    if (!file)
        return;
    choices_.updateAll([&](Row& choice) {
        // The present value is the fallback for each field, so a key that the file lacks changes
        // nothing.
        for (const QString& field : kRememberedFields) {
            const QString key = keyOf(choice, field);
            const FieldType type = kChoiceFields[kChoiceFields.indexOf(field)].type;
            // `number` serves both branches that follow: a numeric field takes it as it is, and
            // toexport takes 0 as false and any other number as true.
            if (type == FieldType::String)
                choice.set(field, file->text(section(), key, choice.text(field)));
            else if (const int number = file->integer(section(), key, choice.integer(field)); isNumber(type))
                choice.set(field, number);
            else
                choice.set(field, number != 0);
        }
    });
}

void TdataExportDlg::saveChoices()
{
    const auto failure = remember([this](IniFile& file) {
        // Clears the old entries first, so that fields the data set no longer has leave no keys
        // behind.
        file.removeSection(section());
        for (const Row& choice : choices_.rows()) {
            for (const QString& field : kRememberedFields)
                file.set(section(), keyOf(choice, field), choice.text(field));
        }
    });
    // The export itself is done, so a failure here only warns, and finish() still closes the
    // dialog.
    if (failure)
        showWarning("导出数据完成！但是保存本次操作字段映射关系失败：", *failure);
}

} // namespace kovra::pub
