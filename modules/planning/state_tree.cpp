/*
 * Builds a tree of majors with a child node per application state, and turns the selected node
 * back into query conditions. The profile supplies two count queries, and belowMajor makes the
 * child nodes from their rows. A child is recognised later only by its position under the major,
 * so the order in which belowMajor adds nodes has to match the order that selectedConditions()
 * reads.
 */
#include "modules/planning/state_tree.h"

namespace kovra::planning {
namespace {

// A major's nodes are those of kStateRules, then these.
constexpr int kUnemployedNode = int(std::size(kStateRules));
// Last because belowMajor adds this node only when deferrals are counted; its absence shifts no
// other position.
constexpr int kDeferredNode = kUnemployedNode + 1;

Sql countedStudents(const PlanScope& scope, const QString& join)
{
    return {concat(" from p_pq p"
                   " join y_user_zy y on y.yx_h=p.yx_h1 and y.yxzy_h=p.yxzy_h1 and y.yxzy_nf=p.yxzy_nf1",
                   join, " where p.yxzy_nf1=? and p.yx_h1=? and y.yx_uid=? and p.dazt_h>?"),
            {scope.year, scope.institution, scope.user, 10}};
}

// The same column list serves the select and the "group by", so the two cannot differ. With
// withNature one state may be spread over several rows, which is why the nodes sum cnt instead of
// reading a single row.
Sql stateCounts(const PlanScope& scope, bool withNature)
{
    const QString groups = concat("p.yxzy_h1,s.sqzt_xs,s.sqzt", withNature ? ",s.pqxz_h" : "");
    return Sql("select count(*) cnt," + groups)
           + countedStudents(scope, " join p_sqpq s on p.pqsq_h=s.pqsq_h") + Sql(" group by " + groups);
}

// Leaves out the join to p_sqpq, so students without an application can be counted too. The
// unemployed piece follows a "where" and has to begin with its own " and".
Sql unemployedCounts(const PlanScope& scope, const Sql& unemployed)
{
    return Sql("select count(*) cnt,p.yxzy_h1,3 sqzt_xs,3 sqzt") + countedStudents(scope, {}) + unemployed
           + " group by p.yxzy_h1,3,3";
}

/// The governed majors that have students past the review, each with a node per state below it.
MajorTreeProfile stateProfile(const PlanDesk& desk)
{
    const PlanScope& scope = desk.scope;
    const ReportProfile& report = desk.profile.report;
    return {
        .names = {.panel = "Panel2",
                  .box = "Edit1",
                  .next = "BitBtn2",
                  .previous = "BitBtn1",
                  .tree = "TreeView1"},
        .majors = [&scope] { return governedMajors(scope, "z.bxcc_h,z.xq_x,z.x"); },
        .counts = {[&] { return stateCounts(scope, report.countsDeferrals); },
                   [&] { return unemployedCounts(scope, report.unemployed(scope)); }},
        .title = {.level = true, .places = {"xq_x"}},
        .figures = [](const MajorFigures& figures,
                      const RowSet& majors) { return concat(figures.sum(majors, "cnt"), "人"); },
        .shows =
            [](const MajorFigures& figures, const RowSet& major) {
                // The numbers follow the order of .counts: 0 for the states, 1 for the unemployed.
                // A major with rows in neither is not shown.
                return !figures.rowsOf(major, 0).isEmpty() || !figures.rowsOf(major, 1).isEmpty();
            },
        .belowMajor =
            [&desk](TreeNode* node, const RowSet& major, const MajorFigures& figures) {
                const RowSet applied = figures.rowsOf(major, 0);
                const auto addCount = [&](const QString& name, const RowSet& counts) {
                    // The child takes over its major's key, so selectedConditions() can read the
                    // major from either level.
                    addNode(node, concat(name, "（人数：", counts.sum("cnt"), "）"), nodeKey(node));
                };
                for (const StateRule& rule : kStateRules)
                    addCount(stateName(desk.profile.side, rule.state), applied.where(rule.field, rule.value));
                addCount("未就业", figures.rowsOf(major, 1));
                if (desk.profile.report.countsDeferrals)
                    addCount("暂缓就业", applied.where("pqxz_h", 7));
            },
        .rootText = [&scope](const MajorFigures&) { return concat("管辖专业(", scope.year, ")"); },
        .opensRoot = false,
    };
}

} // namespace

StateTree::StateTree(const PlanDesk& desk, QWidget* header)
    : MajorTree(stateProfile(desk), header)
    , desk_(desk)
{}

std::optional<Sql> StateTree::selectedConditions() const
{
    TreeNode* node = tree()->selectedNode();
    if (!node || node == root())
        return std::nullopt;
    const PlanScope& scope = desk_.scope;
    Sql where{" where p.yx_h1=? and p.yxzy_h1=? and p.yxzy_nf1=?",
              {scope.institution, nodeKey(node), scope.year}};
    // The same bound that countedStudents() binds as 10.
    if (desk_.profile.side == Side::Department)
        where += " and p.dazt_h>10";
    if (node->parent() == root())
        return where;

    const int position = node->parent()->indexOfChild(node);
    if (position == kUnemployedNode)
        return where + desk_.profile.report.unemployed(scope);
    if (position == kDeferredNode)
        return where + " and pq.pqxz_h=7";
    // The positions from kUnemployedNode on have returned above, so this one lies inside
    // kStateRules.
    const StateRule& rule = kStateRules[position];
    return where + Sql(concat(" and pq.", rule.field, "=?"), {rule.value});
}

} // namespace kovra::planning
