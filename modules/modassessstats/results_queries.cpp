#include "modules/modassessstats/results_queries.h"

namespace kovra::assessstats {

Sql projectsOf(const QString& centre)
{
    return {"select item_h,item_mc from cp_item where yx_h=?", {centre}};
}

Sql modulesOf(const QString& centre)
{
    return {"select m_h,title from cp_module where m_h in (select m_h from cp_yxmodule where yx_h=?)",
            {centre}};
}

Sql assessmentsOf(const QString& centre)
{
    // The module goes along as the order among one member's rows, so that a page may end inside them.
    return {
        "select x.xshy_h,x.act_zt,h.xm,h.xb,m.title,m.id,x.result_url,m.urlbase,h.rxnf,b.bxcc_mc,z.zylb_mc,x.m_h"
        " from cp_xsaction x left outer join xs_xshy h on x.xshy_h=h.xshy_h left outer join cp_module m"
        " on x.m_h=m.m_h left outer join c_bxcc b on b.bxcc_h=h.bxcc_h left outer join y_zylb z"
        " on z.zylb_h=h.zylb_h where h.yx_h=?",
        {centre}};
}

Sql usageOf(const QString& centre)
{
    return {"select m.title,xs.m_h,xs.num,xs.act_zt,y.cnt,y.usecnt,y.cnt-y.usecnt cycs from cp_module m join"
            " (select count(*) num,a.act_zt,a.m_h from cp_xsaction a where a.xshy_h in"
            " (select xshy_h from xs_xshy where yx_h=?) group by a.act_zt,a.m_h) xs on xs.m_h=m.m_h"
            " left outer join cp_yxgmmod y on y.m_h=xs.m_h and y.yx_h=?"
            " where m.m_h in (select m_h from cp_yxmodule where yx_h=?) order by m.m_h",
            {centre, centre, centre}};
}

} // namespace kovra::assessstats
