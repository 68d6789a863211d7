#include "modules/moddeptplan/department_form.h"

#include "modules/planning/plan_form.h"
#include "modules/planning/pq2009/report_profile.h"

namespace kovra::deptplan {
namespace {

using namespace planning;

PlanProfile profile()
{
    PlanProfile profile = pq2009::commonProfile(Side::Department);
    profile.historyDialog = "sqjl_fa_Form";
    profile.report.keepsFilter = true;
    profile.report.treeMenu = {{"N1", "刷新", Action::Refresh}, {"N11", "隐藏", Action::HideTree}};
    profile.report.listMenu = reportListMenu(Side::Department, {},
                                             {
                                                 {"N8", "显示所有未打印报到证", Action::ListUnprinted},
                                                 {"N15", "显示所有已打印报到证", Action::ListPrinted},
                                             });
    return profile;
}

} // namespace

QWidget* newDepartmentForm()
{
    return newPlanForm(profile());
}

} // namespace kovra::deptplan
