#include "modules/modstudents/review_queries.h"

namespace kovra::students {
namespace {

/// 1 when the request asks for the column, else 0.
QString requestedFlag(const QString& column, const QString& name)
{
    return concat("case when p.", column, " is null then 0 else 1 end ", name);
}

} // namespace

Sql waitingRequestCounts(const Scope& scope)
{
    return {"select count(p.xsda_h) cnt,pq.yxzy_h1 from p_xssqxg p left join p_pq pq on pq.xsda_h=p.xsda_h"
            " left join y_user_zy y on y.yx_h=pq.yx_h1 and y.yxzy_nf=pq.yxzy_nf1 and y.yxzy_h=pq.yxzy_h1"
            " where p.sqxg_zt=10 and pq.yx_h1=? and pq.yxzy_nf1=? and y.yx_uid=? group by pq.yxzy_h1",
            {scope.institution, scope.year, scope.user}};
}

Sql waitingRequests(const Scope& scope, qint64 major)
{
    const QStringList flags{
        requestedFlag("yxzy_h1", "yxzy"), requestedFlag("pyfs_h", "pyfs"), requestedFlag("zzmm_h", "zzmm"),
        requestedFlag("yxzy_h2", "zy2"),  requestedFlag("yxbj_h", "bj"),   requestedFlag("jsjsp_h", "jsj"),
        requestedFlag("wyyz_h", "wy"),    requestedFlag("yxpy", "yxpy"),   requestedFlag("grpy", "grpy"),
        requestedFlag("jcqk", "jcqk"),    requestedFlag("zxcdrzw", "zw"),
    };
    Sql query =
        Sql("select 0 xz,p.xssqxg_h,p.xsda_h,pq.xm,pq.xb,pq.xh,p.sqxg_sj,zy.yxzy_mc," + flags.join(',')
                + " from p_xssqxg p join p_pq pq on pq.xsda_h=p.xsda_h"
                  " join y_yxzy zy on zy.yx_h=pq.yx_h1 and zy.yxzy_h=pq.yxzy_h1 and zy.yxzy_nf=pq.yxzy_nf1"
                  " join y_user_zy y on y.yx_h=pq.yx_h1 and y.yxzy_nf=pq.yxzy_nf1 and y.yxzy_h=pq.yxzy_h1"
                  " where pq.yx_h1=?",
            {scope.institution});
    if (major > 0)
        query += Sql(" and pq.yxzy_h1=?", {major});
    return query
           + Sql(" and pq.yxzy_nf1=? and p.sqxg_zt=10 and y.yx_uid=? order by p.sqxg_sj",
                 {scope.year, scope.user});
}

Sql requestComparison(const QString& student)
{
    return {"select distinct s.xssqxg_h,pq.xm,case pq.xb when 1 then '男' when 2 then '女' end xb,pq.sfz_h,"
            "dq.dq_mc,pq.xh,z1.yxzy_mc zymc,z2.yxzy_mc zy2mc,x1.yxzy_mc xgzymc,x2.yxzy_mc xgzy2mc,"
            "py.pyfs_mc,xpy.pyfs_mc xgpymc,zz.zzmm_mc,xzz.zzmm_mc xgzzmc,js.jsjsp_mc,xjs.jsjsp_mc xgjsjmc,"
            "yz.wyyz_mc,xyz.wyyz_mc xgyzmc,sp.wysp_mc,xsp.wysp_mc xgspmc,bj.yxbj_mc,xbj.yxbj_mc xgbjmc,"
            "pq.yxpy,s.yxpy xgyxpy,pq.grpy,s.grpy xggrpy,pq.jcqk,s.jcqk xgjcqk,pq.zxcdrzw,s.zxcdrzw xgzw"
            " from p_xssqxg s left join p_pq pq on pq.xsda_h=s.xsda_h"
            " left join y_yxzy z1 on z1.yx_h=pq.yx_h1 and z1.yxzy_h=pq.yxzy_h1 and z1.yxzy_nf=pq.yxzy_nf1"
            " left join y_yxzy z2 on z2.yx_h=pq.yx_h2 and z2.yxzy_h=pq.yxzy_h2 and z2.yxzy_nf=pq.yxzy_nf2"
            " left join y_yxzy x1 on x1.yx_h=s.yx_h1 and x1.yxzy_h=s.yxzy_h1 and x1.yxzy_nf=s.yxzy_nf1"
            " left join y_yxzy x2 on x2.yx_h=s.yx_h2 and x2.yxzy_h=s.yxzy_h2 and x2.yxzy_nf=s.yxzy_nf2"
            " left join c_pyfs py on py.pyfs_h=pq.pyfs_h left join c_pyfs xpy on xpy.pyfs_h=s.pyfs_h"
            " left join c_zzmm zz on zz.zzmm_h=pq.zzmm_h left join c_zzmm xzz on xzz.zzmm_h=s.zzmm_h"
            " left join c_jsjsp js on js.jsjsp_h=pq.jsjsp_h left join c_jsjsp xjs on xjs.jsjsp_h=s.jsjsp_h"
            " left join c_wyyz yz on yz.wyyz_h=pq.wyyz_h left join c_wyyz xyz on xyz.wyyz_h=s.wyyz_h"
            " left join c_wysp sp on sp.wysp_h=pq.wysp_h and sp.wyyz_h=pq.wyyz_h"
            " left join c_wysp xsp on xsp.wysp_h=s.wysp_h and xsp.wyyz_h=s.wyyz_h"
            " left join y_yxbj bj on bj.yx_h=pq.yx_h1 and bj.yxbj_h=pq.yxbj_h"
            " left join y_yxbj xbj on xbj.yx_h=pq.yx_h1 and xbj.yxbj_h=s.yxbj_h"
            " left join c_dq dq on dq.dq_h=pq.dq_syd"
            " where s.sqxg_zt=10 and s.xsda_h=? order by s.xssqxg_h",
            {student}};
}

} // namespace kovra::students
