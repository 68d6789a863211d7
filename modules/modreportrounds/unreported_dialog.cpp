/*
 * Shows, in a modal dialog, the majors for which unreportedMajors() finds no row in the given
 * round, and exports them on request. The constructor binds a grid to an in-memory table and then
 * fills that table with one query. The export button writes out the same table, so it runs no
 * query of its own.
 */
#include "modules/modreportrounds/unreported_dialog.h"

#include "framework/module.h"
#include "modules/common/export.h"
#include "modules/modreportrounds/round.h"
#include "modules/modreportrounds/round_lists.h"

namespace kovra::rounds {
namespace {

/// The majors that have no figures in a round yet.
class UnreportedDialog : public TbaseDialogForm
{
public:
    UnreportedDialog(const Reporter& who, const Round& round, QWidget* owner);

private:
    MemTable majors_{"kbmMemTable1"};
};

UnreportedDialog::UnreportedDialog(const Reporter& who, const Round& round, QWidget* owner)
    : TbaseDialogForm(owner, "sbsj_wsbzy", "未上报专业列表")
{
    using namespace layout;
    Column{
        grow(new Grid("DBAdvStringGrid1", majors_)),
        Buttons{
            button("TeButton2", "导出数据", [this] { exportRows(this, majors_, {.done = "导出完毕！"}); }),
            cancelButton(this, "TeButton1", "关闭")},
    }
        .attachTo(this);
    setFixedSize(em(100), em(36));
    // Fills the table that the grid and the export button already refer to.
    fetchInto(majors_, unreportedMajors(who, round));
}

} // namespace

void listUnreported(const Reporter& who, const Round& round, QWidget* owner)
{
    // Lives on the stack, so the dialog and its rows are gone once the modal run returns.
    UnreportedDialog dialog(who, round, owner);
    runModal(dialog);
}

} // namespace kovra::rounds
