/*
 * Builds the query behind the graduate search, or the fault that stops it. It starts from a select
 * bound to the authority, adds one condition with its bound value for each box that is filled in,
 * counts them, and refuses a search that has none. The caller gets either a GraduateFault to show
 * or the finished Sql.
 */
#include "modules/modcentrestudents/graduate_rules.h"

#include "platform/data/text.h"

namespace kovra::centre {

std::variant<GraduateFault, pub::Sql> graduateQuery(const GraduateSearch& search, int authority)
{
    using pub::Sql;
    // The inner joins drop a graduate with no matching row in their tables; only c_dwxz, joined
    // from the left, may lack one.
    Sql query(
        "select p.xm,p.sfz_h,z.yxzy_mc,k.byzk_mc,y.yx_mc,b.bxcc_mc,z.xq_x,z.x,d.dq_mc,w.dwxz_mc,p.jtlxdh,"
        "p.mobile from p_pq p join y_yx y on y.yx_h=p.yx_h1"
        " join y_yxzy z on z.yx_h=p.yx_h1 and z.yxzy_h=p.yxzy_h1 and z.yxzy_nf=p.yxzy_nf1"
        " join c_bxcc b on b.bxcc_h=z.bxcc_h join c_dq d on d.dq_h=p.dq_syd"
        " join c_byzk k on k.byzk_h=p.byzk_h left join c_dwxz w on w.dwxz_h=p.dwxz_h"
        " where p.gxjg_h=? and p.dazt_h>=10",
        {authority});
    int conditions = 0;
    if (!search.name.isEmpty()) {
        query += Sql(" and p.xm like ?", {"%" + search.name + "%"});
        ++conditions;
    }
    if (search.institution > 0) {
        query += Sql(" and p.yx_h1=?", {search.institution});
        ++conditions;
    }
    if (!search.major.isEmpty()) {
        query += Sql(" and z.yxzy_mc like ?", {"%" + search.major + "%"});
        ++conditions;
    }
    if (!trim(search.year).isEmpty()) {
        if (!toInteger(trim(search.year)))
            return GraduateFault{"毕业年份请输入整数！", "year"};
        if (search.year.size() != 4)
            return GraduateFault{"请输全毕业年份！", "year"};
        query += Sql(" and p.yxzy_nf1=?", {search.year});
        ++conditions;
    }
    if (conditions == 0)
        return GraduateFault{"请至少输入一个条件！", {}};
    return query + Sql(" order by y.px_h,z.bxcc_h,z.yxzy_mc");
}

} // namespace kovra::centre
