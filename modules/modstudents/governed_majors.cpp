#include "modules/modstudents/governed_majors.h"

namespace kovra::students {
namespace {

/// "60人，通过校验50人，绑定30人", or "0人" for none.
QString studentFigures(qint64 records, qint64 passed, qint64 bound)
{
    if (records < 1)
        return concat(records, "人");
    return concat(records, "人，", tools::constStr(tools::kArchiveStateNames, 10), passed, "人，绑定", bound,
                  "人");
}

} // namespace

qint64 GovernedMajors::sum(const RowSet& ofMajors, const QString& count) const
{
    const QStringList keys = ofMajors.texts("yxzy_h");
    return counts.where([&](const Row& row) { return keys.contains(row.text("yxzy_h1")); }).sum(count);
}

std::optional<GovernedMajors> loadGovernedMajors(const Scope& scope, const Sql& countQuery,
                                                 const QString& countFailure)
{
    GovernedMajors loaded;
    if (!attempt("获取管辖专业失败！", [&] { loaded.majors = svr->execQuery(governedMajors(scope)); })
        || !attempt(countFailure, [&] { loaded.counts = svr->execQuery(countQuery); }))
        return std::nullopt;
    return loaded;
}

Sql studentCounts(const Scope& scope)
{
    return {"select t1.cnt,t1.cnt1,t2.cnt2,t1.yxzy_h1 from"
            " (select count(p.xsda_h) cnt,count(x.da_h) cnt1,p.yxzy_h1 from p_pq p"
            " left join y_user_zy y on y.yx_h=p.yx_h1 and y.yxzy_h=p.yxzy_h1 and y.yxzy_nf=p.yxzy_nf1"
            " left join xs_xsda x on x.da_h=p.xsda_h and x.xshy_h is not null"
            " where p.yx_h1=? and p.yxzy_nf1=? and y.yx_uid=? group by p.yxzy_h1) t1"
            " left join (select count(*) cnt2,yxzy_h1 from p_pq where yx_h1=? and yxzy_nf1=? and dazt_h>=10"
            " group by yxzy_h1) t2 on t1.yxzy_h1=t2.yxzy_h1",
            {scope.institution, scope.year, scope.user, scope.institution, scope.year}};
}

void showStudentMajors(TreeNode* root, int year, const std::optional<GovernedMajors>& loaded)
{
    if (!loaded)
        return;
    if (loaded->majors.isEmpty()) {
        removeChildren(root);
        root->setText(0, concat(year, "年管辖专业(0个专业)"));
        return;
    }
    const auto figures = [&](const RowSet& majors) {
        return studentFigures(loaded->sum(majors, "cnt"), loaded->sum(majors, "cnt2"),
                              loaded->sum(majors, "cnt1"));
    };
    BuildGovernedMajorTree(root, loaded->majors, figures);
    root->setText(
        0, concat(year, "年管辖专业(", loaded->majors.size(), "个专业，", figures(loaded->majors), ")"));
}

} // namespace kovra::students
