#include "modules/common/export.h"

#include "framework/exchange/export_dialog.h"
#include "platform/widgets/desktop.h"

namespace kovra {

bool exportTable(QWidget* form, MemTable& table, const QStringList& descriptions)
{
    pub::TdataExportDlg wizard(form, &table, nullptr, descriptions);
    return runModal(wizard);
}

} // namespace kovra
