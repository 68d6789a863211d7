/*
 * Sets up the earlier generation's plan form for the employment office as one PlanProfile, which
 * newPlanForm turns into the widget. The profile starts from baseProfile for the office side, and
 * the review and submitted parts are then filled with the columns, search items and queries of
 * this module. The column keys must match what waitingApplications and submittedApplications
 * return.
 */
#include "modules/modplanold/office_profile.h"

#include "modules/modplanold/office_queries.h"
#include "modules/planning/earlier/report_profile.h"
#include "modules/planning/plan_form.h"

namespace kovra::planold {

using namespace planning;
using namespace planning::earlier;

namespace {

const Menu kTreeMenu{
    {"N1", "刷新", Action::Refresh},
    {"N8", "查看", Action::View},
    {"N10", "隐藏", Action::HideTree},
};

const Menu kSubmittedMenu{
    {"N26", "修改申请", Action::Edit},   {"N27", "刷新", Action::Refresh},        {},
    {"N29", "筛选学生", Action::Filter}, {"N33", "导出查询结果", Action::Export},
};

// The order of the appends is the order in the grid, which puts each recorded value right after
// the applied one. The keys ending in _zs come from the second joins that waitingApplications
// makes on the student's record.
Columns reviewColumns()
{
    Columns columns = columnsOf({"xm", "dwxz_mc"});
    columns << GridColumn{"dwxz_mc_zs", "原单位性质"};
    columns << columnsOf({"zgdw_mc"});
    columns << GridColumn{"zgdw_mc_zs", "原主管单位"};
    columns << columnsOf({"dq_syd_hz", "sfs",    "jtdwmc",   "tjjtdw",  "dq_mc",  "dwlxr",  "dwlxdh",
                          "syyt_mc",   "xsda_h", "sfz_h",    "xh",      "xq_x",   "x",      "xb",
                          "yxzy_mc",   "x_z",    "pyfs_hz",  "jtlxdz",  "jtyzbm", "jtlxdh", "qysj",
                          "bdz_comm",  "daqx",   "daqxyjdz", "daqxyzbm"});
    return columns << GridColumn{"jyfa_lx", "就业方案类型", reviewedKindName};
}

Columns submittedColumns()
{
    return columnsOf({"xm", "yxzy_mc", "zgdw_mc", "jtdwmc", "dq_mc", "dwxz_mc", "syyt_mc"})
           + Columns{{"sqzt_xs", "高校确认", decisionName}, {"sqzt", "中心确认", decisionName}};
}

// The prefixes zg, pq and zy are aliases of waitingApplications and have to change with it.
QList<TSearchItem> applicationItems()
{
    return studentItems({}, {})
           + QList{natureItem(), textItem("主管单位", "zg.zgdw_mc"), textItem("具体接收单位", "pq.jtdwmc"),
                   textItem("校区", "zy.xq_x"), textItem("系", "zy.x")};
}

/// The reasons are counted also when there are none.
RequestFields closingFields(PlanKind kind, bool, int count)
{
    // The kind is sent whatever it is, and the agreement is not looked at.
    return RequestFields().addCount("btyyy", count).add("jyfa_lx", int(kind));
}

PlanProfile profile()
{
    PlanProfile profile = baseProfile(Side::Office);
    profile.historyDialog = "sqjl_yForm";
    profile.report.treeMenu = kTreeMenu;
    profile.report.listMenu = reportListMenu(Side::Office, {{"N3", "填写就业方案", Action::Edit}});
    // One server action closes the review of each kind. waitingApplications takes the list source
    // itself, because its joins differ between tree and list.
    profile.review = {
        .applications = waitingApplications,
        .columns = reviewColumns(),
        .searchItems = applicationItems,
        .action = [](PlanKind) { return "pqzh/sh"; },
        .closingFields = closingFields,
    };
    profile.submitted = {
        .applications = submittedApplications,
        .columns = submittedColumns(),
        .menu = kSubmittedMenu,
        .showsYear = true,
    };
    return profile;
}

} // namespace

QWidget* newOfficeForm()
{
    return newPlanForm(profile());
}

} // namespace kovra::planold
