/*
 * Runs an export by a procedure common to its targets: plan() of the derived adapter says where
 * and how, and DoExport() opens the target, creates the table, writes the records and finishes. An
 * optional text file describing the columns is written first. An Error from the target ends the
 * export with a message, while refused records or a failed format file only lead to warnings at
 * the end.
 */
#include "framework/exchange/export_adapter.h"

#include "framework/core/tools.h"
#include "framework/exchange/field_types.h"
#include "framework/exchange/transfer.h"
#include "platform/data/files.h"
#include "platform/data/text.h"

#include <QFileInfo>

namespace kovra::pub {

ExportAdapterBase::ExportAdapterBase(QWidget* wizard, QProgressBar* progressBar, MemTable* dataSet,
                                     QWidget* setupPanel, Names names)
    : WizardAdapter(wizard, setupPanel, std::move(names))
    , progressBar_(progressBar)
    , dataSet_(dataSet)
{}

bool ExportAdapterBase::DoExport(const MemTable& choices)
{
    const Plan steps = plan();
    // The new columns and the source names given to exportRows() both come from this set, so they
    // agree in number and order.
    const RowSet ticked = choices.rows().where("toexport", 1);
    sources::NewColumns columns;
    for (const Row& row : ticked)
        columns.append({row.text("fieldmc_t"), steps.typeWord(row.integer("type_t"), row.integer("length"))});
    // Kept for the end, because a failed format file does not stop the export.
    const std::optional<QString> formatFileFailure = writeFormatFile(ticked);

    RowFailures refused;
    // Tells the handler which message fits: the target could not be opened, or something failed
    // once it was open.
    bool isCreating = false;
    try {
        // The wait cursor and `target` end with the try block, before the handler or the warnings
        // below show a box.
        const WaitCursor wait;
        const auto target = sources::openTarget(steps.connectionString);
        isCreating = true;
        if (!steps.replacesTable && target->hasTable(steps.table))
            throw Error("表“" + steps.table + "”已经存在！");
        target->createTable(steps.table, columns);
        dataSet_->post();
        refused = exportRows(dataSet_->rows(), ticked.texts("fieldmc_s"), *target, progressIn(progressBar_));
        target->finish();
    } catch (const Error& failure) {
        return isCreating ? refuse(steps.createFailure(failure.message()))
                          : refuse(steps.openFailure, failure.message());
    }
    dataSet_->setRecNo(dataSet_->recordCount());

    if (refused.count > 0) {
        showWarning(concat("导出已结束，但有", refused.count, "条记录未能写入！"),
                    concat("第", refused.firstRow, "条记录：", refused.firstReason));
    }
    if (formatFileFailure)
        showWarning("导出已结束，但未能生成格式说明文件！", *formatFileFailure);
    return true;
}

QList<int> ExportAdapterBase::SupportFieldTypes(int sourceType) const
{
    return fieldtype::exportTypes(sourceType);
}

QString ExportAdapterBase::GetFieldTypeName(int type)
{
    return fieldtype::name(type);
}

layout::Item ExportAdapterBase::formatFileLine() const
{
    return withBrowser(formatFile_, "btnFormatFile",
                       FileChoice{FileChoice::Kind::Save, "文本文件 (*.txt)|*.txt"});
}

QString ExportAdapterBase::describeFormatFile() const
{
    return formatFile_->text().isEmpty() ? "\t不生成格式说明文件"
                                         : "\t生成格式说明文件：" + formatFile_->text();
}

std::optional<QString> ExportAdapterBase::writeFormatFile(const RowSet& ticked) const
{
    const QString path = formatFile_->text();
    // No path means that no format file was asked for, which is not a failure.
    if (path.isEmpty())
        return std::nullopt;
    // This file is written before the target is opened, so with the same path it would overwrite
    // the database that is to receive the table.
    if (QFileInfo(path).absoluteFilePath() == QFileInfo(file_->text()).absoluteFilePath())
        return "格式说明文件不能与导出的文件同名！";

    QStringList lines{"数据项\t字段名\t类型\t长度"};
    for (const Row& row : ticked) {
        lines.append(concat(row.text("field_desc"), "\t", row.text("fieldmc_t"), "\t", row.text("type_mc"),
                            "\t", row.integer("length")));
    }
    try {
        writeLines(path, lines);
        return std::nullopt;
    } catch (const Error& failure) {
        return failure.message();
    }
}

} // namespace kovra::pub
