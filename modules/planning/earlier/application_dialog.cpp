/*
 * Joins the form pages, the rule functions and the shared frame into one dialog. Opening keeps the
 * student's row as a baseline, derives the locks from it and hands both to the pages. Submitting
 * gathers the pages' input into one Application, which then passes through the checks, the
 * comparison with the baseline and the building of the request, in that order.
 */
#include "modules/planning/earlier/application_dialog.h"

#include "modules/planning/dialog_frame.h"
#include "modules/planning/earlier/application_pages.h"
#include "modules/planning/earlier/report_queries.h"
#include "modules/planning/plan_columns.h"

namespace kovra::planning::earlier {
namespace {

const Columns kHistoryColumns = Columns{{"dwxz_mc", "单位性质"}} + columns::unit() + columns::unitPlace()
                                + columns::filingTimes() + columns::unitContact() + columns::home()
                                + Columns{{"qysj", "签约时间", dateOnly}} + columns::remarkAndArchive();

class ApplicationDialog : public DialogFrame
{
public:
    ApplicationDialog(QWidget* owner, Side side)
        : DialogFrame(owner, side == Side::Office ? "pqzh_pqsh_yForm" : "pqzh_pqshForm", side, "提交")
    {
        // pages_ is usable here, since its initializer runs before the constructor's body.
        build(pages_,
              {kHistoryColumns, pastApplications, [this](const Row& past) { pages_->takeOver(past); }});
        pages_->buildTrees();
    }

private:
    Opening openOn(const Row& student, OpenMode, PlanKind kind) override
    {
        opened_ = student;
        const Locks locks = locksOf(side(), kind, student);
        pages_->open(student, kind, locks);
        return {locks.state, locks.isEditable};
    }

    void submit() override
    {
        const Application application = pages_->application();
        if (const QString fault = firstFault(application, pages_->natures()); !fault.isEmpty())
            return showWarning(fault);
        // The question is put only when nothing differs, since || stops at the first true operand.
        // Both sides send the same fields and differ only in the action.
        if (differsFrom(application, opened_) || wantsToSendUnchanged())
            send(isOffice() ? "pqzh/sq" : "pqzh/sq_x", requestOf(application), enteredValues(application));
    }

    ApplicationPages* const pages_ = new ApplicationPages;
    Row opened_;
};

} // namespace

PlanEditor* makeApplicationDialog(QWidget* owner, Side side)
{
    return attempt("构建树失败！", [=] { return new ApplicationDialog(owner, side); }).value_or(nullptr);
}

} // namespace kovra::planning::earlier
