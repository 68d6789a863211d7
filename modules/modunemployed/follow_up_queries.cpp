#include "modules/modunemployed/follow_up_queries.h"

namespace kovra::unemployed {

using pub::Sql;

Sql reasonCodes()
{
    return "select wjyyylx_h,wjyyylx_mc from c_wjyyylx order by wjyyylx_h";
}

Sql followUpCounts(const Scope& scope)
{
    return {"select p.yxzy_h1,count(*) cnt,sum(case when p.gzzt=10 then 1 else 0 end) cnt1,"
            "sum(case when p.gzzt>=20 then 1 else 0 end) cnt2 from p_pq p"
            " join y_user_zy u on u.yx_h=p.yx_h1 and u.yxzy_h=p.yxzy_h1 and u.yxzy_nf=p.yxzy_nf1"
            " where p.yx_h1=? and p.yxzy_nf1=? and u.yx_uid=? group by p.yxzy_h1",
            {scope.institution, scope.year, scope.user}};
}

Sql followedStudents(const Scope& scope, qint64 major)
{
    return {
        "select p.xsda_h,p.xm,p.sfz_h,p.xh,p.yxzy_nf1,p.sfs,p.gzzt,p.gzxx,p.gzsbsj,p.gzztsj,p.dazt_h,p.tjjtdw,"
        "p.dwlxr,p.dwlxdh,p.xc,p.qysj,p.wjyyylx_h,yx.yx_mc,z.yxzy_mc,bx.bxcc_mc,dq.dq_mc,py.pyfs_mc,xb.xbmc,"
        "yr.yrdw_mc,hy.pqhy_mc,dw.dq_mc hydq,zl.zylx_mc,sy.syyt_mc,wj.wjyyylx_mc from p_pq p"
        " join y_yx yx on yx.yx_h=p.yx_h1"
        " join y_yxzy z on z.yx_h=p.yx_h1 and z.yxzy_h=p.yxzy_h1 and z.yxzy_nf=p.yxzy_nf1"
        " join c_bxcc bx on bx.bxcc_h=z.bxcc_h join c_dq dq on dq.dq_h=p.dq_syd"
        " join c_pyfs py on py.pyfs_h=p.pyfs_h join c_xb xb on xb.xbdm=p.xb"
        " left join c_yrdw yr on yr.yrdw_h=p.yrdw_h left join c_hy_pq hy on hy.pqhy_h=p.pqhy_h"
        " left join c_dq dw on dw.dq_h=p.dq_dwszd left join c_zylx zl on zl.zylx_h=p.zylx_h"
        " left join c_syyt sy on sy.syyt_h=p.syyt_h left join c_wjyyylx wj on wj.wjyyylx_h=p.wjyyylx_h"
        " where p.yx_h1=? and p.yxzy_nf1=? and p.yxzy_h1=? and p.gzzt>0 order by p.xsda_h",
        {scope.institution, scope.year, major}};
}

} // namespace kovra::unemployed
