/*
 * Runs two commands on the list's current row: changing the student's plan and printing the
 * certificate. Each first checks the row's dazt_h, then works through a modal dialog made once in
 * the constructor, and writes the new state into the list only after success. The plan's result
 * comes back through PlanFrame's onSubmitted while its dialog is still open.
 */
#include "modules/modcentrestudents/plan_commands.h"

#include "framework/core/values.h"
#include "modules/common/list_screen.h"
#include "modules/modcentrestudents/plan_frames.h"

namespace kovra::centre {
namespace {

// The guards compare these values of dazt_h by order, so a row at 34 still passes the check for 32
// and can be printed again.
constexpr int kReviewPassed = 10;
constexpr int kPlanAgreed = 32;
constexpr int kPrinted = 34;

} // namespace

PlanCommands::PlanCommands(ListRows& list)
    : list_(list)
    , planDialog_(new QDialog(list.owner()))
    , planFrame_(new PlanFrame(planDialog_))
    , timeDialog_(new TimeDialog(list.owner()))
{
    planDialog_->setObjectName("PlanDialog");
    planDialog_->resize(700, 650);
    layout::Column{planFrame_}.attachTo(planDialog_);
    planFrame_->onSubmitted = [this] { planSubmitted(); };
}

void PlanCommands::openPlan(const QString& identifier)
{
    if (!list_.hasRows())
        return;
    const Row row = list_.current();
    if (row.integer("dazt_h") < kReviewPassed)
        return showInfo("该学生未通过校验，不能报就业方案！");
    // The student is loaded before the dialog opens, so a failed load shows its message and no
    // dialog.
    if (const std::optional<QString> failure =
            failureOf([&] { planFrame_->showStudent(row.integer("xsda_h"), identifier); }))
        return showFailure(*failure);
    runModal(*planDialog_);
}

void PlanCommands::planSubmitted()
{
    const int result = planFrame_->submitResult();
    if (result == 0) {
        showInfo("提交成功");
        list_.updateWhere("xsda_h", list_.current().integer("xsda_h"), {{"dazt_h", kPlanAgreed}});
    } else if (result < 0) {
        showFailure(tools::rvToString(result));
    }
    // The dialog closes whatever the server answered; a positive result closes it without a
    // message.
    planDialog_->accept();
}

void PlanCommands::printCertificate()
{
    if (!list_.hasRows())
        return;
    const Row row = list_.current();
    if (row.integer("dazt_h") < kPlanAgreed)
        return showInfo("中心未审核该学生就业方案，不能打印报到证！");
    if (!timeDialog_->ask())
        return;
    bool printed = false;
    if (const std::optional<QString> failure = failureOf([&] {
            printed = printForLevel(timeDialog_->frame(), row.integer("xsda_h"), row.integer("bxcc_h"));
        }))
        return showFailure(*failure);
    if (printed) // A level that has no certificate prints nothing and keeps its state.
        list_.updateWhere("xsda_h", row.integer("xsda_h"), {{"dazt_h", kPrinted}});
}

} // namespace kovra::centre
