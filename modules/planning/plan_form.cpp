#include "modules/planning/plan_form.h"

#include "modules/planning/report_tab.h"
#include "modules/planning/review_tab.h"
#include "modules/planning/submitted_tab.h"

namespace kovra::planning {

PlanForm::PlanForm(PlanProfile profile)
    : desk_(this, std::move(profile))
    , hint_(note({}, "Panel5"))
{
    using namespace layout;
    if (desk_.profile.side == Side::Department) {
        QLabel* header = alertLabel("各系向校就业指导中心上报就业方案", "Panel3");
        showCaption_ = [header](const QString& text) { header->setText(text); };
        report_ = new ReportTab(desk_, header);
        Column{grow(report_), hint_}.attachTo(this);
        return;
    }

    auto* tabs = named<QTabWidget>("PageControl1");
    showCaption_ = [tabs](const QString& text) { tabs->setTabText(0, text); };
    report_ = new ReportTab(desk_);
    review_ = new ReviewTab(desk_);
    Column{
        grow(Tabs{tabs,
                  {
                      {"上报就业方案", report_, "TabSheet1"},
                      {"审核二级用户申请", review_, "TabSheet2"},
                      {"修改报批信息", new SubmittedTab(desk_), "TabSheet3"},
                  }}),
        hint_,
    }
        .attachTo(this);
}

void PlanForm::FormCreate()
{
    const char* failure =
        desk_.profile.side == Side::Office ? "获取当前年份失败！" : "获取当前工作年份失败！";
    started_ = attempt(failure, [this] { desk_.start(); }) && report_->refreshTree();
}

void PlanForm::FormPaint()
{
    if (std::exchange(painted_, true))
        return;
    showCaption_(caption());
    const bool ready = chooseKind() && (!review_ || review_->FillReviewMajorTree());
    if (!ready || !started_)
        closeSoon();
}

bool PlanForm::chooseKind()
{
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

} // namespace kovra::planning
