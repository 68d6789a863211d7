/*
 * Builds the SQL for the office's plan lists, joining applications (p_sqpq, alias pq) to student
 * records (p_pq, alias t). In each query governedBy limits the rows to the majors assigned to the
 * user, and shared join fragments add the readable names of the codes. reviewQuery stops before
 * the "where", so that its caller can add conditions, while the two submitted queries take their
 * conditions and end with an "order by". The fragments rely on aliases set by earlier ones, so
 * their order matters.
 */
#include "modules/modplan/office_queries.h"

namespace kovra::plan {
namespace {

using planning::PlanScope;

// Names for the codes on the application's side. They are left joins, so an application with an
// empty or unknown code keeps its row and only lacks the name.
constexpr char kAppliedNames[] = " left join c_yrdw dw on dw.yrdw_h=pq.yrdw_h"
                                 " left join c_syyt sy on sy.syyt_h=pq.syyt_h"
                                 " left join c_zgdw zg on zg.zgdw_h=pq.zgdw_h";

// c_pqxz is joined twice: pqxz names the nature applied for, pqxz1 the one on the student's
// record. Likewise jyl_dq is a separate use of c_dq, beside the origin d and the address dq.
constexpr char kFurtherNames[] = " left join p_dadt dt on t.dadt_h=dt.dadt_h"
                                 " left join c_pqxz pqxz on pqxz.pqxz_h=pq.pqxz_h"
                                 " left join c_pqxz pqxz1 on pqxz1.pqxz_h=t.pqxz_h"
                                 " left join c_hy_pq hy on hy.pqhy_h=pq.pqhy_h"
                                 " left join c_dq jyl_dq on jyl_dq.dq_h=pq.dq_jyldw"
                                 " left join c_zylx zylx on zylx.zylx_h=pq.zylx_h";

// Inner joins: a student whose origin or major is not found drops out of the list. The major is
// matched on institution, code and year together.
constexpr char kOriginAndMajor[] =
    " join c_dq d on t.dq_syd=d.dq_h"
    " join y_yxzy zy on zy.yx_h=t.yx_h1 and zy.yxzy_h=t.yxzy_h1 and zy.yxzy_nf=t.yxzy_nf1";

// Needs t in the "from" before it. Its parameter stands in a join, so it must precede the
// parameters of conditions appended later.
Sql governedBy(int user)
{
    return {" join y_user_zy uz on uz.yx_h=t.yx_h1 and uz.yxzy_nf=t.yxzy_nf1 and uz.yxzy_h=t.yxzy_h1"
            " and uz.yx_uid=?",
            {user}};
}

// The common tail of both submitted queries. studentCondition extends the "on" of the first join,
// so it starts with " and". levelJoin comes right after the major because it may refer to zy. The
// conditions follow the last join and have to bring their own "where".
Sql submitted(const PlanScope& scope, const QString& studentCondition, const QString& levelJoin,
              const Sql& conditions)
{
    return " from p_sqpq pq join p_pq t on pq.xsda_h=t.xsda_h" + studentCondition + governedBy(scope.user)
           + concat(kOriginAndMajor, levelJoin, " join c_pyfs py on t.pyfs_h=py.pyfs_h", kAppliedNames,
                    " left join c_zgdw zg1 on zg1.zgdw_h=t.zgdw_h left join c_dq dq on dq.dq_h=pq.dq_dwszd",
                    kFurtherNames)
           + conditions + " order by t.bdz_h";
}

} // namespace

Sql reviewQuery(const PlanScope& scope)
{
    // Picks the recorded value for kind 8 and the applied one for the others. dispatch("t", "pq",
    // "zgdw_h") gives "case when pq.jyfa_lx=8 then t.zgdw_h else pq.zgdw_h end zgdw_h,". The comma
    // at the end means that another column has to follow.
    const auto dispatch = [](const char* recorded, const char* applied, const char* name) {
        return concat("case when pq.jyfa_lx=8 then ", recorded, ".", name, " else ", applied, ".", name,
                      " end ", name, ",");
    };
    // azt reads 就业率 when department, nature and unit name are the same on both sides, and 改派
    // otherwise. Two empty unit names need their own test, as null = null is not true in SQL. The
    // join on pqsq_h takes just the application that the student's record points to.
    return concat(
               "select 0 xz,pq.bty_yy_yx btyyy,pq.sqzt,pq.sqzt_xs,pq.bty_yy,t.xsda_h,t.xh,d.dq_mc dq_syd_hz,t.xm,t.xb,"
               "t.pyfs_h,py.pyfs_mc pyfs_hz,t.sfs,t.sfz_h,t.KZFIELD7,t.yrdw_h yrdw_h1,pq.bdz_comm,zy.yxzy_mc,"
               "zy.xz x_z,pq.pqsq_h sq_h,zy.bxcc_h,zy.xq_x,zy.x,t.dq_syd,t.yxzy_nf1,pq.dwlxr,pq.dwlxdh,pq.yrdw_h,"
               "dw.yrdw_mc,pq.syyt_h,sy.syyt_mc,pq.qysj,pq.jy_xysbh,zg_zs.zgdw_mc y_zgdw_mc,t.jtdwmc y_jtdwmc,"
               "pqxz1.pqxz_mc y_pqxz_mc,"
               "case when pq.zgdw_h=t.zgdw_h and  pq.pqxz_h=t.pqxz_h and ( pq.jtdwmc=t.jtdwmc or"
               " (pq.jtdwmc is null and t.jtdwmc is null) ) then '就业率   ' else '改派  ' end azt,"
               "pq.daqx,pq.daqxyjdz,pq.daqxyzbm,pq.jyfa_lx,t.jyfa_hc,t.sfdy_bdz,pq.tjjtdw,pq.sqsj_xs,t.sqxs_h,"
               "dt.dzlb,pq.pqhy_h,hy.pqhy_mc,t.fasj,pq.dq_jyldw,jyl_dq.dq_mc jyl_dq_mc,pq.zylx_h,zylx.zylx_mc,pq.xc,",
               dispatch("t", "pq", "zgdw_h"), dispatch("zg_zs", "zg", "zgdw_mc"),
               dispatch("t", "pq", "dq_dwszd"), dispatch("dq_szd", "dq", "dq_mc"),
               dispatch("t", "pq", "jtdwmc"), dispatch("t", "pq", "pqxz_h"),
               dispatch("pqxz1", "pqxz", "pqxz_mc"),
               "pq.sfjykn,pq.zysfdk,pq.byqx_h,pq.dwzzjgdm,pq.yrdwlxyx,t.pqxz_h y_pqxz_h"
               " from p_pq t join p_sqpq pq on pq.pqsq_h=t.pqsq_h",
               kOriginAndMajor)
           + governedBy(scope.user)
           + concat(" join c_pyfs py on t.pyfs_h=py.pyfs_h", kAppliedNames,
                    " left join c_dq dq on dq.dq_h=pq.dq_dwszd"
                    " left join c_dq dq_szd on dq_szd.dq_h=t.dq_dwszd"
                    " left join c_zgdw zg_zs on zg_zs.zgdw_h=t.zgdw_h",
                    kFurtherNames);
}

Sql submittedQuery(const PlanScope& scope, const Sql& conditions, bool currentOnly)
{
    // zt is a constant of 43 blanks, not a table column. bdz_h_xh is characters 8 to 12 of bdz_h.
    // Without currentOnly the join is on the student alone, so a student with several applications
    // gets a row for each.
    return concat(
               "select '", QString(43, ' '),
               "' zt,t.xh,t.xb,t.pyfs_h,py.pyfs_mc pyfs_hz,t.sfs,t.sfz_h,t.bdz_h,substr(t.bdz_h,8,5) bdz_h_xh,"
               "t.xsda_h,t.xm,zy.yxzy_mc,d.dq_mc dq_syd_hz,zg.zgdw_mc,zg1.zgdw_mc y_zgdw_mc,"
               "t.jtdwmc y_jtdwmc,pq.jtdwmc,pqxz.pqxz_mc,pqxz1.pqxz_mc y_pqxz_mc,"
               "pq.bdz_comm,zy.xz x_z,pq.sqzt,pq.sqzt_xs,pq.bty_yy,zy.bxcc_h,zy.xq_x,zy.x,"
               "pq.dwlxr,pq.dwlxdh,pq.yrdw_h,dw.yrdw_mc,pq.syyt_h,sy.syyt_mc,pq.zgdw_h,"
               "pq.dq_dwszd,dq.dq_mc,pq.qysj,pq.jy_xysbh,t.fasj,pq.bty_yy_yx,"
               "pq.daqx,pq.daqxyjdz,pq.daqxyzbm,pq.jyfa_lx,t.jyfa_hc,t.sfdy_bdz,pq.tjjtdw,"
               "t.sqxs_h,dt.dzlb,pq.pqxz_h,pq.pqhy_h,hy.pqhy_mc,"
               "pq.dq_jyldw,jyl_dq.dq_mc jyl_dq_mc,pq.zylx_h,zylx.zylx_mc,pq.xc,t.KZFIELD7,"
               "pq.sfjykn,pq.zysfdk,pq.byqx_h,pq.yrdwlxyx,pq.dwzzjgdm, t.YRDW_H YRDW_H1,"
               "t.dq_syd,t.yxzy_nf1,t.pqxz_h y_pqxz_h")
           + submitted(scope, currentOnly ? " and pq.pqsq_h=t.pqsq_h" : "", {}, conditions);
}

Sql redispatchQuery(const PlanScope& scope, const Sql& conditions)
{
    // With no studentCondition, earlier applications of a student are listed as well. The level's
    // name needs the extra join on bx, which reads zy.bxcc_h.
    return "select  t.bdz_h 报到证号,t.xm 姓名,zy.xq_x 校区,zy.x 学院,zy.yxzy_mc 专业名称,bx.bxcc_mc 学历,"
           "d.dq_mc 生源地,zg.zgdw_mc 主管名称,zg1.zgdw_mc 原主管名称,pq.jtdwmc 现单位名称,t.jtdwmc 原单位名称,"
           "pqxz.pqxz_mc 派遣性质,pqxz1.pqxz_mc 原派遣性质 "
           + submitted(scope, {}, " join c_bxcc bx on zy.bxcc_h=bx.bxcc_h", conditions);
}

} // namespace kovra::plan
