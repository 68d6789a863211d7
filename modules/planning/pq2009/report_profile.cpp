#include "modules/planning/pq2009/report_profile.h"

#include "modules/common/words.h"
#include "modules/planning/plan_columns.h"
#include "modules/planning/pq2009/plan_dialog.h"
#include "modules/planning/pq2009/plan_queries.h"

namespace kovra::planning::pq2009 {
namespace {

Columns studentColumns(Side side)
{
    Columns list{
        {"xm", "姓名"},
        {"jyfa_hc", "核查情况", [](const QString& code) { return knownOnly(verificationName, code); }},
        {"yxzy_mc", "专业名称"},
        {"x_z", "学制"},
        {"zgdw_mc", "主管单位"},
        {"pqxz_mc", "派遣性质"},
        {"sfdy_bdz", "打印报到证次数"},
        {"jtdwmc", "具体派遣单位"},
        {"dq_mc", "报到地点"},
        {"yrdw_mc", "单位类型"},
        {"tjjtdw", "具体就业单位"},
        {"pqhy_mc", "单位所属行业"},
    };
    list += columns::unitContact();
    list += Columns{
        {"syyt_mc", "使用意图"}, {"jyl_dq_mc", "单位所在地区"}, {"zylx_mc", "职业类型"},
        {"xc", "薪酬"},          {"qysj", "签约时间"},          {"jyfa_lx", "就业方案类型", planKindName},
        {"zt", "状态"},
    };
    // The list shows the origin a second time, at its end.
    list += columns::student() + columns::background() + columns::remarkAndArchive()
            + Columns{{"dq_syd_hz", "生源地"}};
    if (side == Side::Office)
        list.append(GridColumn{"bdz_h", "报到证号"});
    return list;
}

QList<TSearchItem> studentItems(Side side)
{
    const bool isOffice = side == Side::Office;
    const TSearchItem authority = textItem("主管单位", "zg.zgdw_mc");
    QList<TSearchItem> items{
        textItem("姓名", "p.xm"),
        textItem("身份证号", "p.sfz_h"),
        codeItem("性别", "p.xb", kSexes),
        teacherTrainingItem("p.sfs"),
        textItem("学号", "p.xh"),
        textItem("专业名称", "zy.yxzy_mc"),
        isOffice ? authority : textItem("具体派遣单位", "pq.jtdwmc"),
        isOffice ? textItem("具体接收单位", "p.jtdwmc") : authority,
        textItem("校区", "zy.xq_x"),
        textItem("系", "zy.x"),
        textItem("生源地", "d.dq_mc").filteredOn("dq_syd_hz"),
        textItem("单位所属行业", "hy.pqhy_mc"),
        textItem("单位类型", "yrdw.yrdw_mc"),
        textItem("职业类型", "zylx.zylx_mc"),
        codeItem("派遣性质", "p.pqxz_h", kNatures),
    };
    if (isOffice)
        items.append(textItem("派遣识别号", "jyfa_sbh"));
    for (int number = 1; number <= 6; ++number)
        items.append(textItem(concat("扩展字段", number), concat("KZFIELD", number)));
    return items << textItem("具体就业单位", "p.tjjtdw");
}

} // namespace

const Choices kNatures{{5, "升学"}, {6, "正常派遣"}, {7, "暂缓就业"}, {8, "出国"}, {9, "不列入就业方案"}};

TSearchItem teacherTrainingItem(const QString& field)
{
    return codeItem("师范生", field, {{1, "是"}, {0, "否"}});
}

PlanProfile commonProfile(Side side)
{
    return {
        .side = side,
        .makeEditor = [side](QWidget* owner) { return makePlanDialog(owner, side); },
        .report = {
            .unemployed = unemployedCondition,
            .countsDeferrals = true,
            .students = [side](const PlanScope& scope, ListSource) { return studentsQuery(side, scope); },
            .columns = studentColumns(side),
            .searchItems = [side] { return studentItems(side); },
            .hasFurtherSearches = true,
            .agreedPlans = [side](const PlanScope& scope) { return agreedPlansQuery(side, scope); },
        },
    };
}

} // namespace kovra::planning::pq2009
