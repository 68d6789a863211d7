/*
 * Assembles the plan form for the office or a department and runs its start-up in two stages.
 * FormCreate() starts the shared desk and fills the report tab. The first FormPaint() shows the
 * caption, derives the plan kind from it and fills the review tab, if there is one. A failure in
 * either stage closes the form at that first paint.
 */
#include "modules/planning/plan_form.h"

#include "modules/planning/plan_desk.h"
#include "modules/planning/report_tab.h"
#include "modules/planning/review_tab.h"
#include "modules/planning/submitted_tab.h"

namespace kovra::planning {
namespace {

/// The form on which plans are reported. One form serves three menu entries: the caption that it is first
/// opened with fixes its plan kind. The office has three tabs; a department has the first one alone.
class PlanForm : public TbaseModuleForm
{
public:
    explicit PlanForm(PlanProfile profile);

    void FormCreate() override;
    void FormPaint() override;

private:
    bool chooseKind();

    PlanDesk desk_;
    QLabel* const hint_;
    std::function<bool()> fillReport_;
    std::function<bool()> fillReview_; ///< The office's alone.
    // Writes the caption into the header label for a department, or into the first tab's title for
    // the office.
    std::function<void(const QString&)> showCaption_;
    // Carries the outcome of FormCreate() over to the first paint, which acts on it.
    bool started_ = false;
    bool painted_ = false;
};

PlanForm::PlanForm(PlanProfile profile)
    : desk_(this, std::move(profile))
    , hint_(note({}, "Panel5"))
{
    using namespace layout;
    // The side is read from desk_ because the parameter has already been moved from.
    if (desk_.profile.side == Side::Department) {
        QLabel* header = alertLabel("各系向校就业指导中心上报就业方案", "Panel3");
        showCaption_ = [header](const QString& text) { header->setText(text); };
        const PlanTab report = newReportTab(desk_, header);
        fillReport_ = report.fill;
        Column{grow(report.widget), hint_}.attachTo(this);
        return;
    }

    auto* tabs = named<QTabWidget>("PageControl1");
    showCaption_ = [tabs](const QString& text) { tabs->setTabText(0, text); };
    const PlanTab report = newReportTab(desk_);
    const PlanTab review = newReviewTab(desk_);
    fillReport_ = report.fill;
    fillReview_ = review.fill;
    // The tab of submitted applications comes as a bare widget, with no fill function to run when
    // the form opens.
    Column{
        grow(Tabs{tabs,
                  {
                      {"上报就业方案", report.widget, "TabSheet1"},
                      {"审核二级用户申请", review.widget, "TabSheet2"},
                      {"修改报批信息", newSubmittedTab(desk_), "TabSheet3"},
                  }}),
        hint_,
    }
        .attachTo(this);
}

void PlanForm::FormCreate()
{
    const char* failure =
        desk_.profile.side == Side::Office ? "获取当前年份失败！" : "获取当前工作年份失败！";
    // The && keeps the report tab from being filled when start() failed and the scope may be
    // incomplete.
    started_ = attempt(failure, [this] { desk_.start(); }) && fillReport_();
}

void PlanForm::FormPaint()
{
    // exchange() gives the old value: false at the first paint, true at later ones, which stop
    // here.
    if (std::exchange(painted_, true))
        return;
    showCaption_(caption());
    // chooseKind() goes first because it stores the kind in the shared scope; if it fails, the
    // review is not filled. A department has no fillReview_, and calling the empty function would
    // throw.
    const bool ready = chooseKind() && (!fillReview_ || fillReview_());
    if (!ready || !started_)
        closeSoon();
}

bool PlanForm::chooseKind()
{
    // Stored in the desk's scope, from which PlanDesk::edit() passes it to the editor.
    const PlanKind kind = desk_.scope.kind = planKindOf(desk_.profile.side, caption());
    if (kind == NoPlanKind) {
        showWarning("获取信息失败！");
        return false;
    }
    hint_->setText(planKindHint(desk_.profile.side, kind));
    if (kind == Rate) {
        showInfo("提示：上报就业率时，单位可填写单位的具体部门，\n"
                 "如某公司某部门；单位联系人及联系电话可填写单位\n"
                 "内能确认该学生就业情况的人，如部门同事、部门主管。\n"
                 "修改相对应的单位性质。");
    }
    return true;
}

} // namespace

QWidget* newPlanForm(PlanProfile profile)
{
    return new PlanForm(std::move(profile));
}

} // namespace kovra::planning
