#include "modules/planning/pq2009/plan_dialog.h"

#include "framework/core/home_region.h"
#include "modules/planning/dialog_frame.h"
#include "modules/planning/plan_columns.h"
#include "modules/planning/pq2009/check_rules.h"
#include "modules/planning/pq2009/plan_pages.h"
#include "modules/planning/pq2009/plan_queries.h"
#include "modules/planning/pq2009/record_rules.h"

namespace kovra::planning::pq2009 {
namespace {

const Columns kHistoryColumns = Columns{{"yrdw_mc", "单位类型"}} + columns::unit() + columns::unitPlace()
                                + columns::filingTimes() + columns::unitContact()
                                + Columns{{"qysj", "签约时间"}} + columns::remarkAndArchive()
                                + Columns{
                                    {"pqxz_mc", "派遣性质"},
                                    {"pqhy_mc", "单位所属行业"},
                                    {"jyl_dq_mc", "单位所属地区"},
                                    {"zylx_mc", "职业类型"},
                                    {"xc", "薪酬"},
                                };

/// From this employer type on, the student's record says why it was changed.
constexpr int kFirstTypeWithReason = 90000;

/// The buttons are captioned as the question names them.
bool wantsToOmit(const QStringList& missing)
{
    const Prompt question{Prompt::Kind::Information,
                          missingItemsQuestion(missing),
                          {},
                          {{Answer::Yes, "是(&Yes)"}, {Answer::No, "否(&NO)"}}};
    return desktop().show(question) == Answer::Yes;
}

class PlanDialog : public DialogFrame
{
public:
    PlanDialog(QWidget* owner, Side side, const Lookups& lookups);

private:
    Opening openOn(const Row& student, OpenMode mode, PlanKind kind) override;
    QString action() const;
    void submit() override;

    PlanCase plan_;
    OpenMode mode_ = OpenMode::Report;
    const QDate serverDate_;
    QList<QLabel*> reason_;
    PlanPages* const pages_;
};

PlanDialog::PlanDialog(QWidget* owner, Side side, const Lookups& lookups)
    : DialogFrame(owner, side == Side::Office ? "pqzh_fa_yForm" : "pqzh_fa_pqshForm", side, "提交(&S)")
    , plan_{side}
    , serverDate_(lookups.serverDate)
    , reason_{label("修改原因：", isOffice() ? "Label26" : "Label19"),
              fact("KZFIELD7", isOffice() ? "DBText13" : "DBText12")}
    , pages_(new PlanPages(side, lookups))
{
    build(pages_, {kHistoryColumns, historyQuery, [this](const Row& past) { pages_->copy(past); }},
          {reason_[0], layout::wide(reason_[1])});
}

DialogFrame::Opening PlanDialog::openOn(const Row& student, OpenMode mode, PlanKind kind)
{
    mode_ = mode;
    plan_.kind = kind;
    plan_.student = student;
    const Locks locks = locksFor(plan_);
    for (QLabel* label : reason_)
        label->setVisible(student.integer("yrdw_h1") >= kFirstTypeWithReason);
    pages_->open(plan_, locks);
    return {locks.status, locks.canSubmit};
}

QString PlanDialog::action() const
{
    const bool isRate = plan_.kind == Rate;
    if (!isOffice())
        return isRate ? "pqzh/pq2009/sq_x_jyl" : "pqzh/pq2009/sq_x_fa";
    if (mode_ == OpenMode::Review)
        return isRate ? "pqzh/pq2009/sh_jyl" : "pqzh/pq2009/sh_fa";
    return isRate ? "pqzh/pq2009/sq_jyl" : "pqzh/pq2009/sq_fa";
}

void PlanDialog::submit()
{
    const PlanEntry entry = pages_->entry();
    const auto [refusal, missing] = checkPlan(plan_, entry, serverDate_, kHomeCapital.text());
    if (!refusal.isEmpty())
        return showWarning(refusal);
    if (!missing.isEmpty() && !wantsToOmit(missing))
        return;

    const FieldValues values = enteredValues(plan_, entry, missing.isEmpty());
    Row entered = plan_.student;
    entered.set(values);
    if (!isChanged(plan_, entered, entry.signedAt.date()) && !wantsToSendUnchanged())
        return;

    RequestFields fields = planRecord(plan_, entered);
    if (mode_ == OpenMode::Review)
        fields.add({{"sq_h0", entered.text("sq_h")}, {"sq_hCnt", 1}, {"agree0", 10}, {"agreeCnt", 1}});
    send(action(), fields, values);
}

} // namespace

PlanEditor* makePlanDialog(QWidget* owner, Side side)
{
    const auto lookups = attempt("构建树失败！", Lookups::fetch);
    return lookups ? new PlanDialog(owner, side, *lookups) : nullptr;
}

} // namespace kovra::planning::pq2009
