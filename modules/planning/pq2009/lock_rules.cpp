#include "modules/planning/pq2009/lock_rules.h"

#include "platform/data/text.h"

namespace kovra::planning::pq2009 {
namespace {

/// The status line, when nothing at all may be changed.
std::optional<QString> lockedStatus(const PlanCase& plan)
{
    const Row& student = plan.student;
    const bool isOffice = plan.side == Side::Office;
    const QString status = stateWithReason(plan.side, student);

    if (!isOffice && student.text("sqzt") == "0")
        return stateOf(student) == State::WaitsForCentre ? "等待中心审核，您不能修改就业方案" : status;

    const bool isSponsored = QList{2, 11, 12}.contains(student.integer("pyfs_h"));
    if (plan.kind != Rate && !plan.isPostgraduate() && isSponsored)
        return concat(status, "。该生的培养方式为", student.text("pyfs_hz"), "，您不能修改就业方案。");
    if (plan.kind == Rate && student.integer("jyfa_hc") == 1)
        return concat(status, "。该生的就业方案已核查属实，您不能修改就业方案。", isOffice ? " " : "");
    return std::nullopt;
}

/// A rate cannot be reported while a dispatch waits for its decision.
void lockForPendingDispatch(const PlanCase& plan, Locks& locks)
{
    const Row& student = plan.student;
    const int kind = student.integer("jyfa_lx");
    if (plan.side == Side::Office && student.text("sqzt") == "0" && kind != Rate) {
        locks.employmentOpen = false;
        locks.status = "等待中心审核派遣信息，不允许上报就业信息。";
    }
    if (plan.side == Side::Department && student.text("sqzt_xs") == "0" && kind == Plan) {
        locks.employmentOpen = locks.canSubmit = false;
        locks.status = "等待一级审核派遣信息，不允许上报就业信息。";
    }
}

} // namespace

Locks locksFor(const PlanCase& plan)
{
    const Row& student = plan.student;
    Locks locks{.archiveNote = archiveNote(plan.kind, student)};
    if (const auto status = lockedStatus(plan)) {
        locks.status = *status;
        return locks;
    }

    const int nature = student.integer("pqxz_h");
    const bool natureIsFixed = plan.isNatureRestricted() && (nature == FurtherStudy || nature == Abroad);
    locks.status = stateWithReason(plan.side, student);
    locks.dispatchOpen = plan.kind != Rate && !natureIsFixed;
    locks.employmentOpen = locks.canSubmit = true;
    locks.archiveOpen = locks.archiveNote.isEmpty();
    if (plan.kind == Rate)
        lockForPendingDispatch(plan, locks);
    return locks;
}

} // namespace kovra::planning::pq2009
