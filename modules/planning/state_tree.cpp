#include "modules/planning/state_tree.h"

namespace kovra::planning {
namespace {

// A major's nodes are those of kStateRules, then these.
constexpr int kUnemployedNode = int(std::size(kStateRules));
constexpr int kDeferredNode = kUnemployedNode + 1;

Sql governedMajors(const PlanScope& scope)
{
    return {"select z.yxzy_h,z.yxzy_mc,bx.bxcc_mc,z.yxzy_nf,z.xz,z.xq_x,z.xy,z.x from y_yxzy z"
            " join y_user_zy uz on  uz.yx_h=z.yx_h and uz.yxzy_nf=z.yxzy_nf and uz.yxzy_h=z.yxzy_h"
            " left join c_bxcc bx on bx.bxcc_h=z.bxcc_h where z.yx_h=? and z.yxzy_nf=? and uz.yx_uid=?"
            " order by z.bxcc_h,z.xq_x,z.x",
            {scope.institution, scope.year, scope.user}};
}

Sql countedStudents(const PlanScope& scope, const QString& join)
{
    return {concat(" from p_pq p"
                   " join y_user_zy y on y.yx_h=p.yx_h1 and y.yxzy_h=p.yxzy_h1 and y.yxzy_nf=p.yxzy_nf1",
                   join, " where p.yxzy_nf1=? and p.yx_h1=? and y.yx_uid=? and p.dazt_h>?"),
            {scope.year, scope.institution, scope.user, 10}};
}

Sql stateCounts(const PlanScope& scope, bool withNature)
{
    const QString groups = concat("p.yxzy_h1,s.sqzt_xs,s.sqzt", withNature ? ",s.pqxz_h" : "");
    return Sql("select count(*) cnt," + groups)
           + countedStudents(scope, " join p_sqpq s on p.pqsq_h=s.pqsq_h") + Sql(" group by " + groups);
}

Sql unemployedCounts(const PlanScope& scope, const Sql& unemployed)
{
    return Sql("select count(*) cnt,p.yxzy_h1,3 sqzt_xs,3 sqzt") + countedStudents(scope, {}) + unemployed
           + " group by p.yxzy_h1,3,3";
}

} // namespace

StateTree::StateTree(const PlanDesk& desk, QWidget* header)
    : MajorPanel({"Panel2", "Edit1", "BitBtn2", "BitBtn1", "TreeView1"}, header)
    , desk_(desk)
{}

bool StateTree::refresh()
{
    return attempt("查询失败！", [this] {
        const ReportProfile& report = desk_.profile.report;
        const RowSet majors = svr->execQuery(governedMajors(desk_.scope));
        const RowSet states = svr->execQuery(stateCounts(desk_.scope, report.countsDeferrals));
        const RowSet unemployed =
            svr->execQuery(unemployedCounts(desk_.scope, report.unemployed(desk_.scope)));
        FillPlanStateTree(majors, states, unemployed);
    });
}

void StateTree::FillPlanStateTree(const RowSet& majors, const RowSet& states, const RowSet& unemployed)
{
    removeChildren(root());
    root()->setText(0, concat("管辖专业(", desk_.scope.year, ")"));
    for (const Row& major : majors) {
        const int key = major.integer("yxzy_h");
        const RowSet applied = states.where("yxzy_h1", key);
        const RowSet withoutWork = unemployed.where("yxzy_h1", key);
        if (applied.isEmpty() && withoutWork.isEmpty())
            continue;
        TreeNode* node =
            addNode(root(), concat(majorTitle(major, {"xq_x"}), "(", applied.sum("cnt"), "人)"), key);
        const auto addCount = [&](const QString& name, const RowSet& counts) {
            addNode(node, concat(name, "（人数：", counts.sum("cnt"), "）"), key);
        };
        for (const StateRule& rule : kStateRules)
            addCount(stateName(desk_.profile.side, rule.state), applied.where(rule.field, rule.value));
        addCount("未就业", withoutWork);
        if (desk_.profile.report.countsDeferrals)
            addCount("暂缓就业", applied.where("pqxz_h", 7));
    }
}

std::optional<Sql> StateTree::selectedConditions() const
{
    TreeNode* node = tree()->selectedNode();
    if (!node || node == root())
        return std::nullopt;
    const PlanScope& scope = desk_.scope;
    Sql where{" where p.yx_h1=? and p.yxzy_h1=? and p.yxzy_nf1=?",
              {scope.institution, nodeKey(node), scope.year}};
    if (desk_.profile.side == Side::Department)
        where += " and p.dazt_h>10";
    if (node->parent() == root())
        return where;

    const int position = node->parent()->indexOfChild(node);
    if (position == kUnemployedNode)
        return where + desk_.profile.report.unemployed(scope);
    if (position == kDeferredNode)
        return where + " and pq.pqxz_h=7";
    const StateRule& rule = kStateRules[position];
    return where + Sql(concat(" and pq.", rule.field, "=?"), {rule.value});
}

} // namespace kovra::planning
