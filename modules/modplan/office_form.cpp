/*
 * Sets up the employment office's plan form as data: grid columns, menus, search items, queries
 * and request fields go into one PlanProfile, and newPlanForm builds the widget from it. The
 * profile starts from the common one for the office side and then gets its review and submitted
 * parts. The column keys must match the result columns of the queries in office_queries, and the
 * search items name table aliases that reviewQuery joins. A change to a query therefore has to be
 * checked against the lists here.
 */
#include "modules/modplan/office_form.h"

#include "modules/common/words.h"
#include "modules/modplan/office_queries.h"
#include "modules/planning/plan_columns.h"
#include "modules/planning/plan_form.h"
#include "modules/planning/pq2009/report_profile.h"

namespace kovra::plan {
namespace {

using namespace planning;

// The keys are result columns of reviewQuery, those from the shared column groups included. Where
// a third entry stands, it turns the stored code into the text shown, as byqx_h 2 becomes
// 签劳动合同形式就业. Keys with y_ hold what the student's record has now, next to what is applied for.
const Columns kReviewColumns = Columns{
    {"jyfa_hc", "核查情况", verificationName},
    {"sqsj_xs", "二级申请时间"},
    {"azt", "状态"},
    {"xm", "姓名"},
    {"yrdw_mc", "单位类型"},
    {"zgdw_mc", "主管单位"},
    {"y_zgdw_mc", "原主管单位"},
    {"pqxz_mc", "派遣性质"},
    {"y_pqxz_mc", "原派遣性质"},
    {"sfdy_bdz", "打印报到证次数"},
    {"pqhy_mc", "单位所属行业"},
    {"jyl_dq_mc", "单位所属地区"},
    {"zylx_mc", "职业类型"},
    {"xc", "薪酬"},
    {"dq_syd_hz", "生源地"},
    {"sfs", "师范生", yesNoName},
    {"jtdwmc", "具体派遣单位"},
    {"y_jtdwmc", "原具体派遣单位"},
    {"tjjtdw", "具体就业单位"},
    {"dq_mc", "报到地址"},
} + columns::unitContact() + Columns{{"syyt_mc", "使用意图"}} + columns::student() + Columns{
    {"yxzy_mc", "专业名称"},
    {"x_z", "学制"},
    {"pyfs_hz", "培养方式"},
    {"qysj", "签约时间"},
} + columns::remarkAndArchive() + Columns{
    {"jyfa_lx", "就业方案类型", reviewedKindName},
    {"byqx_h", "毕业去向",
     words({{1, "签就业协议形式就业"}, {2, "签劳动合同形式就业"}, {3, "其他录用形式就业"}, {4, "其他情况"}})},
    {"dwzzjgdm", "组织机构代码"},
    {"zysfdk", "是否专业对口", yesNoName},
    {"sfjykn", "是否就业困难", yesNoName},
    {"yrdwlxyx", "企业邮箱"},
};

// submittedQuery supplies these keys. It cuts bdz_h_xh out of bdz_h, so the two columns show the
// same number in full and in part.
const Columns kSubmittedColumns{
    {"bdz_h", "报到证号"},
    {"bdz_h_xh", "报到证序号"},
    {"xm", "姓名"},
    {"yxzy_mc", "专业名称"},
    {"sfdy_bdz", "打印报到证次数"},
    {"y_zgdw_mc", "原主管单位"},
    {"y_jtdwmc", "原具体派遣单位"},
    {"zgdw_mc", "主管单位"},
    {"jtdwmc", "具体派遣单位"},
    {"dq_mc", "报到地址"},
    {"yrdw_mc", "单位类型"},
    {"syyt_mc", "使用意图"},
    {"sqzt_xs", "高校确认", decisionName},
    {"sqzt", "中心确认", decisionName},
    {"y_pqxz_mc", "原派遣性质"},
    {"pqxz_mc", "派遣性质"},
    {"pqhy_mc", "单位所属行业"},
    {"jyl_dq_mc", "单位所属地区"},
    {"zylx_mc", "职业类型"},
    {"xc", "薪酬"},
};

const Menu kTreeMenu{
    {"N1", "刷新", Action::Refresh}, {"N8", "查看", Action::View}, {"N10", "隐藏", Action::HideTree}};

const Menu kSubmittedMenu{
    {"N26", "修改申请", Action::Edit},
    {},
    {"N29", "筛选学生", Action::Filter},
    {"N33", "导出查询结果", Action::Export},
    {"N27", "导出调整改派表", Action::ExportRedispatch},
};

// The prefixes t, pq, zg and zy are aliases in reviewQuery and must change with it. The recorded
// nature is filtered on y_pqxz_h because the query returns t.pqxz_h under that name, while its
// pqxz_h is a computed column.
QList<TSearchItem> applicationItems()
{
    return {
        textItem("姓名", "xm"),
        textItem("身份证号", "sfz_h"),
        TXbItem(),
        pq2009::teacherTrainingItem("t.sfs"),
        textItem("学号", "xh"),
        textItem("专业名称", "yxzy_mc"),
        textItem("主管单位", "zg.zgdw_mc"),
        textItem("具体接收单位", "pq.jtdwmc"),
        textItem("校区", "zy.xq_x"),
        textItem("系", "zy.x"),
        codeItem("原来派遣性质", "t.pqxz_h", pq2009::kNatures).filteredOn("y_pqxz_h"),
        codeItem("等待审核派遣性质", "pq.pqxz_h", pq2009::kNatures),
        textItem("具体就业单位", "pq.tjjtdw"),
    };
}

// Extra fields for closing a review: the count goes along only with a refusal, the kind only when
// it is not Rate. Agreeing to a Rate application thus sends neither field, and refusing one sends
// btyyy alone.
RequestFields closingFields(PlanKind kind, bool agree, int count)
{
    RequestFields fields;
    if (!agree)
        fields.addCount("btyyy", count);
    if (kind != Rate)
        fields.add("jyfa_lx", int(kind));
    return fields;
}

PlanProfile profile()
{
    PlanProfile profile = pq2009::commonProfile(Side::Office);
    profile.historyDialog = "sqjl_fa_yForm";
    profile.report.treeMenu = kTreeMenu;
    profile.report.listMenu = reportListMenu(Side::Office, {},
                                             {
                                                 {"N35", "显示所有未打印报到证", Action::ListUnprinted},
                                                 {"N36", "显示所有已打印报到证", Action::ListPrinted},
                                             });
    // The list source is dropped, since reviewQuery limits the rows to the user's students
    // wherever the list comes from. Rate applications are closed by another server action than the
    // remaining kinds.
    profile.review = {
        .treeByDepartment = true,
        .applications = [](const PlanScope& scope, ListSource) { return reviewQuery(scope); },
        .columns = kReviewColumns,
        .columnsMove = true,
        .searchItems = applicationItems,
        .action = [](PlanKind kind) { return kind == Rate ? "pqzh/pq2009/sh_jyl" : "pqzh/pq2009/sh_fa"; },
        .closingFields = closingFields,
    };
    profile.submitted = {
        .applications = submittedQuery,
        .redispatches = redispatchQuery,
        .columns = kSubmittedColumns,
        .menu = kSubmittedMenu,
        .modifiesRates = true,
    };
    return profile;
}

} // namespace

QWidget* newOfficeForm()
{
    return newPlanForm(profile());
}

} // namespace kovra::plan
