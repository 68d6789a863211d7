/*
 * Builds the SELECT statements for the position forms and pairs each with its values in the order
 * of its question marks; nothing is run here. Dates are compared with the database's clock through
 * sysdate, so a row drops out once its date has passed.
 */
#include "modules/modjobs/position_queries.h"

namespace kovra::jobs {

Sql authorisingCompanies(int user)
{
    return {"select q.qyhy_h,q.qy_mc,q.email,q.http,q.lxdh,q.lxr,q.lxdz,q.dqsj from q_fbzwsq a"
            " join q_qyhy q on q.qyhy_h=a.qyhy_h where a.yx_uid=? and a.sqqx>sysdate and q.active=1",
            {user}};
}

Sql publishedPositions(int user)
{
    return {
        "select z.zpzw_h,z.zylb_h,z.dq_syd,z.yxzy_h,z.yxzy_nf,z.bxcc_h,z.qyhy_h,z.wyyz_h,z.wysp_h,z.dq_gzdd,"
        "z.jsjsp_h,z.zwlb_h,z.zwxz_h,z.zwmc,z.zprs,z.xb,z.yxyq,z.fbsj,z.dqsj,z.sjjp,z.zwyq,z.zwms,z.ypyq,z.fl,"
        "z.zxnl,z.zdnl,z.qyzwbm,z.active,z.sfsx,q.qy_mc,q.dqsj qydqsj from q_zpzw z"
        " join q_qyhy q on q.qyhy_h=z.qyhy_h join q_fbzwsq a on a.qyhy_h=z.qyhy_h and a.yx_uid=z.yx_uid"
        " where z.yx_uid=? and a.sqqx>sysdate",
        {user}};
}

Sql openPositions(int institution)
{
    // The left join keeps a position that has no matching major, with a null yxzy_mc.
    return {"select z.zprs,q.qy_mc,z.zpzw_h,z.zylb_h,z.dq_syd,z.bxcc_h,z.qyhy_h,z.wyyz_h,z.wysp_h,z.dq_gzdd,"
            "z.jsjsp_h,z.zwlb_h,z.zwxz_h,z.zwmc,z.xb,z.yxyq,z.fl,z.yxzy_h,y.yxzy_mc from q_zpzw z"
            " join q_qyhy q on q.qyhy_h=z.qyhy_h"
            " left join y_yxzy y on y.yxzy_h=z.yxzy_h and y.yxzy_nf=z.yxzy_nf and y.yx_h=z.yx_h"
            " where z.active=1 and z.yx_h=? and z.dqsj>sysdate",
            {institution}};
}

Sql majorResumes(const Scope& scope, qint64 major, std::optional<qint64> position)
{
    // Both branches yield the same column names, so tj_h can be read either way.
    const QString columns = "select j.xsjl_h,j.xsjl_mc,m.xm,m.lxdh,j.mobile,m.sfz_h,";
    const QString from = " from xs_xsjl j join xs_xshy m on m.xshy_h=j.xshy_h";
    const QString where = " where j.yx_h=? and j.yxzy_h=? and j.yxzy_nf=? and j.active=1";
    if (!position)
        return {columns + "'' tj_h" + from + where, {scope.institution, major, scope.year}};
    // The join's question mark comes before those of the condition, so the position goes first.
    // Testing tj_zt in the join keeps résumés without such a recommendation; in the condition it
    // would drop them.
    return {columns + "t.tj_h" + from
                + " left join q_tjjl t on t.xsjl_h=j.xsjl_h and t.zpzw_h=? and t.tj_zt=401" + where,
            {*position, scope.institution, major, scope.year}};
}

} // namespace kovra::jobs
