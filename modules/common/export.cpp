#include "modules/common/export.h"

#include "framework/core/tools.h"
#include "framework/exchange/export_dialog.h"
#include "platform/widgets/desktop.h"

namespace kovra {

bool exportTable(QWidget* form, MemTable& table, const QStringList& descriptions)
{
    pub::TdataExportDlg wizard(form, &table, nullptr, descriptions);
    return runModal(wizard);
}

void exportAndTell(QWidget* form, MemTable& table)
{
    if (exportTable(form, table))
        pub::showInfo("导出完毕！");
}

void ExportGridTable(QWidget* form, MemTable& table)
{
    if (!table.isEmpty())
        exportAndTell(form, table);
}

void exportList(QWidget* form, MemTable& table, const QStringList& descriptions)
{
    if (!table.isEmpty() && exportTable(form, table, descriptions))
        pub::showInfo("导出完成！");
}

} // namespace kovra
