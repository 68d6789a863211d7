#include "modules/moddeptplanold/department_profile.h"

#include "modules/planning/earlier/report_profile.h"
#include "modules/planning/plan_form.h"

namespace kovra::deptplanold {

using namespace planning;
using namespace planning::earlier;

namespace {

PlanProfile profile()
{
    PlanProfile profile = baseProfile(Side::Department);
    profile.historyDialog = "sqjl_Form";

    ReportProfile& report = profile.report;
    std::ranges::find(report.columns, "dq_mc", &GridColumn::field)->title = "单位所在地";
    report.columns += columnsOf({"dq_syd_hz"});
    report.treeMenu = {
        {"N1", "刷新", Action::Refresh},
        {"N8", "查看", Action::View},
        {"N11", "隐藏", Action::HideTree},
    };
    report.listMenu = reportListMenu(Side::Department, {{"N3", "填写就业计划", Action::Edit}});
    return profile;
}

} // namespace

QWidget* newDepartmentForm()
{
    return newPlanForm(profile());
}

} // namespace kovra::deptplanold
