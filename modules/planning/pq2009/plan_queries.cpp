#include "modules/planning/pq2009/plan_queries.h"

namespace kovra::planning::pq2009 {

Sql studentsQuery(Side side, const PlanScope& scope)
{
    const auto dispatch = [&](const char* applied, const char* recorded, const char* name) {
        return concat("case when 1!=", scope.kind == Rate ? 1 : 2, " then ", applied, ".", name, " else ",
                      recorded, ".", name, " end ", name, ",");
    };
    return Sql(
        concat(
            "select '", QString(43, ' '), "' zt,",
            "pq.sqzt,pq.sqzt_xs,pq.bty_yy,pq.bty_yy_yx,p.xsda_h,p.xh,d.dq_mc dq_syd_hz,p.xm,p.xb,p.pyfs_h,"
            "py.pyfs_mc pyfs_hz,p.sfs,p.sfz_h,p.zkz_h,pq.bdz_comm,zy.yxzy_mc,zy.xz x_z,zy.bxcc_h,zy.xq_x,zy.x,"
            "p.dq_syd,p.yxzy_nf1,",
            dispatch("pq", "p", "jtdwmc"), "pq.dwlxr,pq.dwlxdh,", dispatch("pq", "p", "zgdw_h"),
            dispatch("zg", "zg1", "zgdw_mc"), dispatch("pq", "p", "pqxz_h"),
            dispatch("pqxz", "pqxz1", "pqxz_mc"),
            "pq.tjjtdw,p.sqxs_h,pq.pqhy_h,hy.pqhy_mc,pq.dq_jyldw,jyl_dq.dq_mc jyl_dq_mc,pq.zylx_h,zylx.zylx_mc,"
            "pq.xc,pq.syyt_h,sy.syyt_mc,pq.qysj,",
            dispatch("pq", "p", "dq_dwszd"), dispatch("dq", "dq1", "dq_mc"),
            "pq.jy_xysbh,dt.dzlb,pq.yrdw_h,yrdw.yrdw_mc,p.fasj,pq.daqx,pq.daqxyjdz,pq.daqxyzbm,pq.jyfa_lx,"
            "p.jyfa_hc,p.sfdy_bdz,p.KZFIELD7,p.yrdw_h yrdw_h1,",
            side == Side::Office ? "p.bdz_h," : "",
            "pq.sfjykn,pq.zysfdk,pq.byqx_h,pq.dwzzjgdm,pq.yrdwlxyx"
            " from p_pq p join p_sqpq pq on p.pqsq_h=pq.pqsq_h"
            " join y_yxzy zy on zy.yx_h=p.yx_h1 and zy.yxzy_nf=p.yxzy_nf1 and zy.yxzy_h=p.yxzy_h1"
            " join c_dq d on p.dq_syd=d.dq_h"
            " join c_pyfs py on p.pyfs_h=py.pyfs_h"
            " left join c_syyt sy on sy.syyt_h=pq.syyt_h"
            " left join c_zgdw zg on zg.zgdw_h=pq.zgdw_h"
            " left join c_zgdw zg1 on zg1.zgdw_h=p.zgdw_h"
            " left join c_dq dq on dq.dq_h=pq.dq_dwszd"
            " left join c_dq dq1 on dq1.dq_h=p.dq_dwszd"
            " left join p_dadt dt on p.dadt_h=dt.dadt_h"
            " left join c_pqxz pqxz on pqxz.pqxz_h=pq.pqxz_h"
            " left join c_pqxz pqxz1 on pqxz1.pqxz_h=p.pqxz_h"
            " left join c_hy_pq hy on hy.pqhy_h=pq.pqhy_h"
            " left join c_dq jyl_dq on jyl_dq.dq_h=pq.dq_jyldw"
            " left join c_zylx zylx on zylx.zylx_h=pq.zylx_h"
            " left join c_yrdw yrdw on yrdw.yrdw_h=pq.yrdw_h"
            " join y_user_zy uz on uz.yx_h=p.yx_h1 and uz.yxzy_nf=p.yxzy_nf1 and uz.yxzy_h=p.yxzy_h1"
            " and uz.yx_uid=?"),
        {scope.user});
}

Sql unemployedCondition(const PlanScope& scope)
{
    const QString counted = " and p.dwxz_h<90";
    if (scope.employedCodes.isEmpty())
        return counted;
    return concat(counted, " and (p.yrdw_h not in (", scope.employedCodes.join(','),
                  ") or p.yrdw_h='' or p.yrdw_h is null)");
}

Sql agreedPlansQuery(Side side, const PlanScope& scope)
{
    const bool isOffice = side == Side::Office;
    return Sql(
        concat(
            "select zy.xq_x 校区,zy.x 系,zy.yxzy_mc 专业名称,zy.xz 学制,bx.bxcc_mc 学历,"
            "t.xm 姓名,t.sfz_h 身份证号,t.zkz_h 准考证号,t.xh 学号,",
            isOffice ? "decode(t.xb,1,'男　',2,'女　')" : "decode(t.xb,1,'男',2,'女')",
            " 性别,sdq.dq_mc 生源地,py.pyfs_mc 培养方式,",
            isOffice ? "decode(t.sfs,0,'否　',1,'是　')" : "decode(t.sfs,0,'否',1,'是')",
            " 师范生,bj.yxbj_mc 班级,dz.yrdw_mc ", isOffice ? "单位类型" : "单位性质",
            ",zg.zgdw_mc 主管单位,t.jtdwmc 具体接收单位,t.tjjtdw 统计就业率具体单位,dq.dq_mc 报到地址,"
            "yt.syyt_mc 使用意图,t.dwlxr 单位联系人,t.dwlxdh 单位联系电话,t.bdz_comm 备注,t.qysj 签约时间,"
            "t.jtlxdz 家庭联系地址,t.jtlxdh 家庭联系电话,t.jtyzbm 家庭邮政编码,"
            "t.daqx 档案去向单位,t.daqxyjdz 档案去向邮寄地址,t.daqxyzbm 档案去向邮政编码",
            isOffice
                ? ",t.kzfield1 扩展1,t.kzfield2 扩展2,t.kzfield3 扩展3,t.kzfield4 扩展4,t.kzfield5 扩展5,"
                  "t.kzfield6 扩展6"
                : "",
            " from p_pq t join y_yxzy zy on t.yx_h1=zy.yx_h and t.yxzy_h1=zy.yxzy_h and t.yxzy_nf1=zy.yxzy_nf"
            " join c_bxcc bx on zy.bxcc_h=bx.bxcc_h"
            " join y_user_zy uz on uz.yx_h=t.yx_h1 and uz.yxzy_nf=t.yxzy_nf1 and uz.yxzy_h=t.yxzy_h1"
            " and uz.yx_uid=?"
            " left join c_syyt yt on t.syyt_h=yt.syyt_h"
            " left join c_yrdw dz on t.yrdw_h=dz.yrdw_h"
            " left join c_zgdw zg on t.zgdw_h=zg.zgdw_h"
            " left join c_dq dq on t.dq_dwszd=dq.dq_h"
            " left join c_dq sdq on sdq.dq_h=t.dq_syd"
            " left join y_yxbj bj on t.yxbj_h=bj.yxbj_h"
            " left join c_pyfs py on py.pyfs_h=t.pyfs_h"
            " where t.yx_h1=? and t.yxzy_nf1=? and t.dazt_h>10 order by zy.bxcc_h,zy.xq_x,zy.x"),
        {scope.user, scope.institution, scope.year});
}

Sql historyQuery(int studentKey)
{
    return Sql(concat("select pq.jtdwmc,pq.dwlxr,pq.dwlxdh,pq.yrdw_h,dw.yrdw_mc,pq.syyt_h,sy.syyt_mc,"
                      "pq.zgdw_h,zg.zgdw_mc,pq.bdz_comm,pq.sqzt_xs,pq.bty_yy_yx,pq.sqsj_xs,pq.sqzt,pq.bty_yy,"
                      "pq.sqsj,pq.tjjtdw,pq.dq_dwszd,dq.dq_mc,pq.qysj,pq.daqx,pq.daqxyjdz,pq.daqxyzbm,"
                      "pq.pqxz_h,pqxz.pqxz_mc,pq.pqhy_h,hy.pqhy_mc,"
                      "pq.dq_jyldw,jyl_dq.dq_mc jyl_dq_mc,pq.zylx_h,zylx.zylx_mc,pq.xc,pq.dwzzjgdm"
                      " from p_sqpq pq"
                      " left join c_yrdw dw on dw.yrdw_h=pq.yrdw_h"
                      " left join c_syyt sy on sy.syyt_h=pq.syyt_h"
                      " left join c_zgdw zg on zg.zgdw_h=pq.zgdw_h"
                      " left join c_dq dq on dq.dq_h=pq.dq_dwszd"
                      " left join c_pqxz pqxz on pqxz.pqxz_h=pq.pqxz_h"
                      " left join c_hy_pq hy on hy.pqhy_h=pq.pqhy_h"
                      " left join c_dq jyl_dq on jyl_dq.dq_h=pq.dq_jyldw"
                      " left join c_zylx zylx on zylx.zylx_h=pq.zylx_h"
                      " where pq.xsda_h=? order by pq.pqsq_h desc"),
               {studentKey});
}

} // namespace kovra::planning::pq2009
