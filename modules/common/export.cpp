/*
 * Guards the modal export wizard over a table; an empty table that is turned away and a wizard
 * that was not completed both give false alike.
 */
#include "modules/common/export.h"

#include "framework/core/tools.h"
#include "framework/exchange/export_dialog.h"
#include "platform/widgets/desktop.h"

namespace kovra {

bool exportRows(QWidget* form, MemTable& table, const ExportWay& way)
{
    if (table.isEmpty() && !way.evenWhenEmpty)
        return false;
    pub::TdataExportDlg wizard(form, &table, nullptr, way.descriptions);
    if (!runModal(wizard))
        return false;
    if (!way.done.isEmpty())
        pub::showInfo(way.done);
    return true;
}

} // namespace kovra
