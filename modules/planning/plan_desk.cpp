/*
 * Keeps the state and the dialogs that the tabs of a plan form share. start() fills the scope and
 * the searchers and has to come before their use; it adds search items without removing old ones,
 * so it is meant to run once. The editor and the history dialog are built at first need and then
 * reused.
 */
#include "modules/planning/plan_desk.h"

#include "modules/common/export.h"
#include "modules/planning/history_dialog.h"

namespace kovra::planning {

PlanDesk::PlanDesk(QWidget* form, PlanProfile profile)
    : profile(std::move(profile))
    , studentSearcher(new TSearcher(form))
    , applicationSearcher(new TSearcher(form))
    , form_(form)
{}

void PlanDesk::start()
{
    // Assigns the Scope part alone; what PlanScope adds to it keeps its value.
    static_cast<Scope&>(scope) = Scope::current();
    const RowSet authority =
        svr->execQuery({"select cfg_jyl_fz from x_gsgxjg where gxjg_h=?", {scope.authority}});
    scope.employedCodes = parseCodeList(authority.first().text("cfg_jyl_fz"));

    for (const TSearchItem& item : profile.report.searchItems())
        studentSearcher->AddItem(item);
    if (profile.side == Side::Office) {
        for (const TSearchItem& item : profile.review.searchItems())
            applicationSearcher->AddItem(item);
    }
}

bool PlanDesk::edit(MemTable& list, OpenMode mode)
{
    if (list.isEmpty())
        return false;
    // When makeEditor() returns null, editor_ stays null, this call gives false and the next one
    // tries to build the dialog again.
    if (!editor_)
        editor_ = profile.makeEditor(form_);
    return editor_ && editor_->edit(list, mode, scope.kind);
}

void PlanDesk::showHistory(const MemTable& list)
{
    const bool isOffice = profile.side == Side::Office;
    // An empty list stops here because the code below needs a current record. The office's message
    // depends on whether the list was opened at all.
    if (list.isEmpty())
        return showWarning(!isOffice       ? "未选择学生！"
                           : list.isOpen() ? "无学生可供查看"
                                           : "无学生可供查看！");
    if (!history_)
        history_ = new HistoryDialog(form_, profile.historyDialog);
    const Row student = list.current();
    const QString who = concat("档案号：", student.text("xsda_h"), "  姓名：", student.text("xm"));
    history_->showFor(student.integer("xsda_h"), isOffice ? who : concat("申请记录（", who, "）"));
}

void PlanDesk::exportTable(MemTable& table) const
{
    kovra::exportRows(form_, table, {.evenWhenEmpty = true});
}

void PlanDesk::exportRows(MemTable& table) const
{
    // The qualifier is needed: inside the class the plain name finds this member instead of the
    // free function.
    kovra::exportRows(form_, table);
}

void attachMenu(QWidget* widget, const QString& name, const Menu& entries,
                const std::map<Action, Handler>& handlers)
{
    QList<Command> commands;
    // at() throws when an entry's action has no handler, so `handlers` must cover each action in
    // `entries` other than None.
    for (const auto& [entryName, text, action] : entries)
        commands.append(action == Action::None ? separator : Command{entryName, text, handlers.at(action)});
    popupMenu(widget, name, commands);
}

} // namespace kovra::planning
