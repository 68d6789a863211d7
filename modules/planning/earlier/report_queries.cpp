/*
 * Builds SQL text together with its bound values for the student list, the agreed plans and a
 * student's past applications. Pieces are joined with +, and each brings its own values, so the
 * order of the pieces must match the order of the question marks. In the student list, p is the
 * dispatch record and pq the application it points to; the kind of plan decides which of the two
 * supplies a number of the columns.
 */
#include "modules/planning/earlier/report_queries.h"

namespace kovra::planning::earlier {
namespace {

/// The unit nature's code, name and group. A rate may only move within the group of the dispatch record,
/// so an application that is not in force gives way to the record when their groups differ.
QString rateNatureColumns(bool waitingIsInForce)
{
    // %1 and %2 are the aliases for the record and the application, %3 is the column: the first
    // use ends in "then p.dwxz_h else pq.dwxz_h end dwxz_h". All three columns share the
    // condition, so code, name and group come from the same side.
    const QString choice = concat("case when (pq.sqzt_xs=0 or pq.sqzt_xs=2 or pq.sqzt=2",
                                  waitingIsInForce ? "" : " or pq.sqzt=0",
                                  ") and dw1.xzgl<>dw2.xzgl then %1.%3 else %2.%3 end %3");
    return QStringList{choice.arg("p", "pq", "dwxz_h"), choice.arg("dw1", "dw2", "dwxz_mc"),
                       choice.arg("dw1", "dw2", "xzgl")}
        .join(',');
}

} // namespace

QString blankStateColumn()
{
    return concat("'", QString(43, ' '), "' zt");
}

Sql governedJoin(const QString& alias, const Scope& scope)
{
    // An inner join: rows whose major is not assigned to this user for that institution and year
    // drop out.
    return {QString(" join y_user_zy uz on uz.yx_h=%1.yx_h1 and uz.yxzy_nf=%1.yxzy_nf1"
                    " and uz.yxzy_h=%1.yxzy_h1 and uz.yx_uid=?")
                .arg(alias),
            {scope.user}};
}

Sql unemployed(const PlanScope& scope)
{
    const QString codes = scope.employedCodes.join(',');
    // Codes 11 and 12 add " and p.dwxz_h not in (11,12)"; an empty list adds nothing, because "not
    // in ()" is not valid SQL. The leading "and" needs a condition before it.
    return concat(" and p.dwxz_h<90", codes.isEmpty() ? codes : concat(" and p.dwxz_h not in (", codes, ")"));
}

Sql students(Side side, const PlanScope& scope, ListSource source)
{
    // A rate leaves the dispatch as it is, so its list shows the record's (%1, and the names %2 marks).
    const bool isRate = scope.kind == Rate;
    // For the office, a source other than Number treats sqzt 0 as not in force, so the record's
    // nature is shown when the groups differ.
    const QString nature = isRate
                               ? rateNatureColumns(side == Side::Department || source == ListSource::Number)
                               : "pq.dwxz_h,dw2.dwxz_mc,dw2.xzgl";
    // For a rate, %1 becomes p and %2 becomes 1, giving p.syyt_h with sy1.syyt_mc; otherwise it is
    // pq.syyt_h with sy.syyt_mc. The joins below carry both sets of aliases, so either choice
    // resolves.
    const QString columns =
        QString(
            ",pq.sqzt,pq.sqzt_xs,pq.bty_yy,pq.bty_yy_yx,p.xsda_h,p.xh,d.dq_mc dq_syd_hz,p.xm,p.xb,p.pyfs_h,"
            "py.pyfs_mc pyfs_hz,p.sfs,p.sfz_h,pq.bdz_comm,zy.yxzy_mc,zy.xz x_z,zy.bxcc_h,zy.xq_x,zy.x,"
            "%1.jtdwmc,pq.dwlxr,pq.dwlxdh,%3,%1.syyt_h,sy%2.syyt_mc,%1.zgdw_h,zg%2.zgdw_mc,pq.tjjtdw,"
            "p.sqxs_h,%1.dq_dwszd,dq%2.dq_mc,%1.qysj,%1.jtlxdz,%1.jtlxdh,%1.jtyzbm,"
            "pq.zhjyly_h,zh.zhjyly_mc,pq.jy_xysbh,dt.dzlb,pq.daqx,pq.daqxyjdz,pq.daqxyzbm,pq.jyfa_lx,"
            "p.jyfa_hc,p.sfdy_bdz")
            .arg(isRate ? "p" : "pq", isRate ? "1" : "", nature);

    // governedJoin() stands before the join on institution and year, so the user is bound first.
    // For Tree both its text and its value are left out.
    return concat("select ", blankStateColumn(), columns, " from p_pq p join p_sqpq pq on p.pqsq_h=pq.pqsq_h")
           + (source == ListSource::Tree ? Sql() : governedJoin("p", scope))
           + Sql(
               " join y_yxzy zy on zy.yx_h=? and zy.yxzy_nf=? and zy.yxzy_h=p.yxzy_h1"
               " join c_dq d on p.dq_syd=d.dq_h join c_pyfs py on p.pyfs_h=py.pyfs_h"
               " join c_dwxz dw1 on dw1.dwxz_h=p.dwxz_h join c_dwxz dw2 on dw2.dwxz_h=pq.dwxz_h"
               " left join c_syyt sy on sy.syyt_h=pq.syyt_h left join c_syyt sy1 on sy1.syyt_h=p.syyt_h"
               " left join c_zgdw zg on zg.zgdw_h=pq.zgdw_h left join c_zgdw zg1 on zg1.zgdw_h=p.zgdw_h"
               " left join c_dq dq on dq.dq_h=pq.dq_dwszd left join c_dq dq1 on dq1.dq_h=p.dq_dwszd"
               " left join c_zhjyly zh on zh.zhjyly_h=pq.zhjyly_h left join p_dadt dt on p.dadt_h=dt.dadt_h",
               {scope.institution, scope.year});
}

Sql agreedPlans(const PlanScope& scope)
{
    // The aliases serve as the headings of the result. The left joins keep a plan whose use,
    // nature, authority or place has no match.
    return Sql("select zy.xq_x 校区,zy.x 系,zy.yxzy_mc 专业名称,zy.xz 学制,bx.bxcc_mc 学历,t.xm 姓名,"
               "t.sfz_h 身份证号,t.xh 学号,decode(t.xb,1,'男',2,'女') 性别,sdq.dq_mc 生源地,py.pyfs_mc 培养方式,"
               "decode(t.sfs,0,'否',1,'是') 师范生,bj.yxbj_mc 班级,dz.dwxz_mc 单位性质,zg.zgdw_mc 主管单位,"
               "t.jtdwmc 具体接收单位,t.tjjtdw 统计就业率具体单位,dq.dq_mc 报到地址,yt.syyt_mc 使用意图,"
               "t.dwlxr 单位联系人,t.dwlxdh 单位联系电话,t.bdz_comm 备注,t.qysj 签约时间,"
               "t.jtlxdz 家庭联系地址,t.jtlxdh 家庭联系电话,t.jtyzbm 家庭邮政编码,"
               "t.daqx 档案去向单位,t.daqxyjdz 档案去向邮寄地址,t.daqxyzbm 档案去向邮政编码"
               " from p_pq t join y_yxzy zy on t.yx_h1=zy.yx_h and t.yxzy_h1=zy.yxzy_h and t.yxzy_nf1=zy.yxzy_nf"
               " join c_bxcc bx on bx.bxcc_h=zy.bxcc_h")
           + governedJoin("t", scope)
           + Sql(" left join c_syyt yt on yt.syyt_h=t.syyt_h left join c_dwxz dz on dz.dwxz_h=t.dwxz_h"
                 " left join c_zgdw zg on zg.zgdw_h=t.zgdw_h left join c_dq dq on dq.dq_h=t.dq_dwszd"
                 " left join c_dq sdq on sdq.dq_h=t.dq_syd left join y_yxbj bj on bj.yxbj_h=t.yxbj_h"
                 " left join c_pyfs py on py.pyfs_h=t.pyfs_h"
                 " where t.yx_h1=? and t.yxzy_nf1=? and t.dazt_h>10 order by zy.bxcc_h,zy.xq_x,zy.x",
                 {scope.institution, scope.year});
}

Sql pastApplications(int studentKey)
{
    // takeOver() reads these columns by name, so the keys of the four choices and each typed or
    // archive field have to be selected.
    return {
        concat(
            "select pq.jtdwmc,pq.dwlxr,pq.dwlxdh,pq.dwxz_h,dw.dwxz_mc,pq.syyt_h,sy.syyt_mc,pq.zgdw_h,"
            "zg.zgdw_mc,pq.bdz_comm,pq.sqzt_xs,pq.bty_yy_yx,pq.sqsj_xs,pq.sqzt,pq.bty_yy,pq.sqsj,pq.tjjtdw,"
            "pq.dq_dwszd,dq.dq_mc,pq.qysj,pq.jtlxdz,pq.jtlxdh,pq.jtyzbm,pq.daqx,pq.daqxyjdz,pq.daqxyzbm"
            " from p_sqpq pq",
            kCodeNameJoins, " where pq.xsda_h=? order by pq.pqsq_h desc"),
        {studentKey}};
}

} // namespace kovra::planning::earlier
