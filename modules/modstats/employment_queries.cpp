/*
 * Builds the two student statements, which share their columns, joins and scope condition. The
 * search inner-joins each student's latest approval, so students without one drop out, and then
 * adds the text conditions. The managed-majors export left-joins it, so they stay with an empty
 * approval time, and adds the nation and an order. Values are bound to question marks, so the
 * pieces must be joined in the order of their parameters.
 */
#include "modules/modstats/employment_queries.h"

namespace kovra::stats {
namespace {

// The major's code loses its first two characters when the level's last two digits are below 25:
// level 1121 gives 21 and shortens it, level 1131 gives 31 and keeps it whole. The trailing comma
// lets the nation's or the employment columns follow.
const QString kLeading =
    "select t.yxzy_nf1 毕业年份,zy.xq_x 校区,zy.x 系,zy.yxzy_mc 专业名称,"
    "case when mod(zy.bxcc_h,100)<25 then substr(to_char(zy.zylb_h),3) else to_char(zy.zylb_h) end 专业代码,"
    "zy.xz 学制,bx.bxcc_mc 学历,substr(to_char(zy.bxcc_h),3) 学历代码,t.xm 姓名,t.xsda_h 档案号,t.sfz_h 身份证号,"
    "t.xh 学号,t.zkz_h 准考证,decode(t.xb,1,'男 ',2,'女') 性别,t.xb 性别代码,syd.dq_mc 生源地,t.dq_syd 生源地代码,"
    "pyfs.pyfs_mc 培养方式,t.pyfs_h 培养方式代码,zzmm.zzmm_mc 政治面貌,t.zzmm_h 政治面貌代码,";

const QString kNation = "mz.mz_mc 民族,t.mz_h 民族代码,";

// Oracle joins null to text as if it were empty, so the decode on the salary keeps a missing one
// from showing as a bare unit. The approval time comes from `a`, the subquery that approvals()
// names.
const QString kEmployment =
    "sfs.sfsmc 师范生,bj.yxbj_mc 班级,pqxz.pqxz_mc 派遣性质,yrdw.yrdw_mc 单位类型,t.yrdw_h 单位类型代码,"
    "t.dwxz_h 单位性质代码,zgdw.zgdw_mc 主管单位,t.zgdw_h 主管单位代码,t.jtdwmc 具体接收单位,dwszd.dq_mc 报到地址,"
    "t.dq_dwszd 报到地址代码,t.tjjtdw 就业率统计具体单位,hy.pqhy_mc 单位所属行业,t.pqhy_h 单位所属行业代码,"
    "t.dq_jyldw 单位地区代码,jyldw.dq_mc 单位所属地区,syyt.syyt_mc 使用意图,t.syyt_h 使用意图代码,t.dwlxr 单位联系人,"
    "t.dwlxdh 单位联系电话,zylx.zylx_mc 职业类型,t.zylx_h 职业类型代码,"
    "decode(t.xc,null,null,t.xc||'元/月') 薪酬,t.bdz_h 报到证号,t.dabh 条形码,a.shsj 中心审批同意时间,"
    "t.bdz_comm 备注,t.kzfield7 中心整理数据原因,"
    "decode(t.jyfa_hc,0,'待核查',1,'属实',2,'不属实',3,'实习单位',4,'已离职',5,'电话不通',6,'电话不存在     ',"
    "7,'无法核实',8,'传真电话',9,'不算就业',11,'待核查',13,'无法判断',14,'亲友单位') 核查状态,"
    "to_char(t.qysj,'yyyy-MM-dd') 签约时间,t.jtlxdz 家庭联系地址,t.jtlxdh 家庭联系电话,t.jtyzbm 家庭邮政编码,"
    "t.mobile 移动电话,t.email 电子邮件,t.qq QQ,t.daqx 档案去向单位,t.daqxyjdz 档案去向邮寄地址,"
    "t.daqxyzbm 档案去向邮政编码,t.jyxys_tm 协议书条码,t.kzfield1 扩展字段1,t.kzfield2 扩展字段2,"
    "t.kzfield3 扩展字段3,t.kzfield4 扩展字段4,t.kzfield5 扩展字段5,t.kzfield6 扩展字段6,t.jyfa_sbh 派遣识别号,"
    "kns.knslb_mc 困难生类别,decode(t.zysfdk,1,'是  ',2,'否  ') 专业与就业是否对口,"
    "decode(t.sfjykn,0,'否  ',1,'是  ') 是否就业困难,byqx.byqx_mc 毕业去向,t.dwzzjgdm 单位组织机构代码,"
    "t.yrdwlxyx 用人单位邮箱";

// Left joins keep a student whose code is missing or unknown. `c_dq` is joined three times, under
// one alias for each of the student's fields that refer to it.
const QString kCodeJoins =
    " left join c_dq syd on syd.dq_h=t.dq_syd left join c_pyfs pyfs on pyfs.pyfs_h=t.pyfs_h"
    " left join c_zzmm zzmm on zzmm.zzmm_h=t.zzmm_h left join c_sfs sfs on sfs.sfsdm=t.sfs"
    " left join y_yxbj bj on bj.yxbj_h=t.yxbj_h left join c_pqxz pqxz on pqxz.pqxz_h=t.pqxz_h"
    " left join c_yrdw yrdw on yrdw.yrdw_h=t.yrdw_h left join c_zgdw zgdw on zgdw.zgdw_h=t.zgdw_h"
    " left join c_dq dwszd on dwszd.dq_h=t.dq_dwszd left join c_hy_pq hy on hy.pqhy_h=t.pqhy_h"
    " left join c_dq jyldw on jyldw.dq_h=t.dq_jyldw left join c_syyt syyt on syyt.syyt_h=t.syyt_h"
    " left join c_zylx zylx on zylx.zylx_h=t.zylx_h left join c_knslb kns on kns.knslb_h=t.knslb_h"
    " left join c_byqx byqx on byqx.byqx_h=t.byqx_h";

/// The latest approval of each student of the institution, within the days when they are given.
Sql approvals(const Scope& scope, const std::optional<ApprovalDays>& days)
{
    Sql sql("(select s.xsda_h,max(s.shsj) shsj from p_sqpq s join p_pq q on q.xsda_h=s.xsda_h"
            " where q.yx_h1=? and s.sqzt=1",
            {scope.institution});
    // The days limit the rows before the maximum is taken, so the result is the latest approval
    // inside them, not the latest of all.
    if (days)
        sql += Sql(
            " and s.shsj>=to_date(?,'yyyy-MM-dd HH24:MI:SS') and s.shsj<=to_date(?,'yyyy-MM-dd HH24:MI:SS')",
            {days->from.toString(kDateFormat) + " 00:00:00", days->to.toString(kDateFormat) + " 23:59:59"});
    return sql + Sql(" group by s.xsda_h) a on a.xsda_h=t.xsda_h");
}

Sql students(const Scope& scope, const std::optional<ApprovalDays>& days, bool withNation,
             const QString& approvalJoin)
{
    Sql sql(
        kLeading + (withNation ? kNation : QString()) + kEmployment
        + " from p_pq t join y_yxzy zy on zy.yx_h=t.yx_h1 and zy.yxzy_h=t.yxzy_h1 and zy.yxzy_nf=t.yxzy_nf1"
          " join c_bxcc bx on bx.bxcc_h=zy.bxcc_h"
        + kCodeJoins + (withNation ? " left join c_mz mz on mz.mz_h=t.mz_h" : "") + approvalJoin);
    // The approval's parameters stand before those of the where clause, as its join does in the
    // text.
    return sql + approvals(scope, days)
           + Sql(" where t.yx_h1=? and t.yxzy_nf1=? and t.yxzy_h1 in"
                 " (select yxzy_h from y_user_zy where yx_h=? and yxzy_nf=? and yx_uid=?)",
                 {scope.institution, scope.year, scope.institution, scope.year, scope.user});
}

} // namespace

Sql approvedStudents(const Scope& scope, const std::optional<ApprovalDays>& days, const MajorFilter& filter)
{
    Sql sql = students(scope, days, false, " join ");
    const std::pair<QString, QString> conditions[]{
        {"zy.xq_x", filter.campus}, {"zy.x", filter.department}, {"zy.yxzy_mc", filter.name}};
    // Each text is trimmed and matched anywhere in its column, so " 东 " looks for %东%.
    for (const auto& [field, text] : conditions)
        if (!isBlank(text))
            sql += Sql(" and " + field + " like ?", {"%" + trim(text) + "%"});
    return sql;
}

Sql managedMajorStudents(const Scope& scope, const std::optional<ApprovalDays>& days)
{
    return students(scope, days, true, " left join ")
           + Sql(" order by zy.bxcc_h,zy.xq_x,zy.x,zy.yxzy_mc,t.xh");
}

} // namespace kovra::stats
