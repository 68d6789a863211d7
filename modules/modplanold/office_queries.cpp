/*
 * Builds the two application lists of the earlier plan form from shared column and join fragments.
 * Both queries join applications (pq) to student records (t), one through the record's current
 * application and the other through the student. waitingApplications leaves room for conditions at
 * its end, while submittedApplications takes them and adds its own order.
 */
#include "modules/modplanold/office_queries.h"

namespace kovra::planold {

using namespace planning;
using namespace planning::earlier;

namespace {

constexpr char kStudentColumns[] =
    "t.xsda_h,t.xh,d.dq_mc dq_syd_hz,t.xm,t.xb,t.pyfs_h,py.pyfs_mc pyfs_hz,t.sfs,"
    "t.sfz_h,pq.bdz_comm,zy.yxzy_mc,zy.xz x_z";
constexpr char kUnitColumns[] = "zy.bxcc_h,zy.xq_x,zy.x,pq.jtdwmc,pq.dwlxr,pq.dwlxdh,pq.dwxz_h,dw.dwxz_mc";

/// `agreement` is the alias of the table that gives the agreement's number.
QString detailColumns(const QString& agreement)
{
    // The alias lands right before ".jy_xysbh", so "t" gives "t.jy_xysbh" and "pq" gives
    // "pq.jy_xysbh".
    return concat("pq.dq_dwszd,dq.dq_mc,pq.qysj,pq.jtlxdz,pq.jtlxdh,pq.jtyzbm,pq.zhjyly_h,zh.zhjyly_mc,",
                  agreement,
                  ".jy_xysbh,pq.daqx,pq.daqxyjdz,pq.daqxyzbm,pq.jyfa_lx,t.jyfa_hc,t.sfdy_bdz,pq.tjjtdw");
}

// Needs t and pq in the "from" already. The aliases dw, sy, zg and dq that the selects use come
// from kCodeNameJoins.
QString detailJoins()
{
    return concat(
        " join c_dq d on t.dq_syd=d.dq_h"
        " join y_yxzy zy on zy.yx_h=t.yx_h1 and zy.yxzy_h=t.yxzy_h1 and zy.yxzy_nf=t.yxzy_nf1"
        " join c_pyfs py on t.pyfs_h=py.pyfs_h",
        kCodeNameJoins,
        " left join c_zhjyly zh on zh.zhjyly_h=pq.zhjyly_h left join p_dadt dt on t.dadt_h=dt.dadt_h");
}

} // namespace

Sql waitingApplications(const PlanScope& scope, ListSource source)
{
    // For the tree the agreement number is read from the student's record and the join on the
    // user's students is left out; any other source reads it from the application and adds that
    // join.
    const bool isFromTree = source == ListSource::Tree;
    return concat(
               "select 0 xz,pq.bty_yy_yx btyyy,pq.sqzt,pq.sqzt_xs,pq.bty_yy,", kStudentColumns,
               ",pq.pqsq_h sq_h,", kUnitColumns,
               ",dw_zs.dwxz_mc dwxz_mc_zs,pq.syyt_h,sy.syyt_mc,pq.zgdw_h,zg.zgdw_mc,zg_zs.zgdw_mc zgdw_mc_zs,",
               detailColumns(isFromTree ? "t" : "pq"),
               ",dw.xzgl,t.sqxs_h,dt.dzlb from p_pq t join p_sqpq pq on pq.pqsq_h=t.pqsq_h")
           + (isFromTree ? Sql() : governedJoin("t", scope)) + detailJoins()
           + " left join c_dwxz dw_zs on dw_zs.dwxz_h=t.dwxz_h left join c_zgdw zg_zs on zg_zs.zgdw_h=t.zgdw_h";
}

Sql submittedApplications(const PlanScope& scope, const Sql& conditions, bool)
{
    // The join is on the student, so each application has its own row, ordered by name and then
    // application. The last parameter has no effect here.
    return concat("select ", blankStateColumn(), ",", kStudentColumns,
                  ",pq.sqzt,pq.sqzt_xs,pq.bty_yy,pq.bty_yy_yx,", kUnitColumns,
                  ",pq.syyt_h,sy.syyt_mc,pq.zgdw_h,zg.zgdw_mc,", detailColumns("pq"),
                  ",t.sqxs_h,dt.dzlb from p_sqpq pq join p_pq t on pq.xsda_h=t.xsda_h")
           + governedJoin("t", scope) + detailJoins() + conditions + " order by t.xm,pq.pqsq_h";
}

} // namespace kovra::planold
