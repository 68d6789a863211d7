#include "modules/modqualreview/review_queries.h"

namespace kovra::qualreview {

using pub::Sql;

Sql reviewSummary(const Reviewer& who)
{
    return Sql("select 0 xz,z.yxzy_h,z.yxzy_mc,s.wsh,s.wtg,s.ytg,s.zrs,bx.bxcc_mc,z.xz xzh,z.x,z.xq_x from"
               " (select p.yxzy_h1,sum(case when p.dazt_h=0 then 1 else 0 end) wsh,"
               "sum(case when p.dazt_h=1 then 1 else 0 end) wtg,sum(case when p.dazt_h>=10 then 1 else 0 end) ytg,"
               "count(p.dazt_h) zrs from p_pq p"
               " join y_user_zy u on u.yx_h=p.yx_h1 and u.yxzy_h=p.yxzy_h1 and u.yxzy_nf=p.yxzy_nf1"
               " where p.yx_h1=? and p.yxzy_nf1=? and u.yx_uid=? group by p.yxzy_h1) s",
               {who.institution, who.year, who.user})
           + Sql(" join y_yxzy z on z.yx_h=? and z.yxzy_nf=? and z.yxzy_h=s.yxzy_h1",
                 {who.institution, who.year})
           + " join c_bxcc bx on bx.bxcc_h=z.bxcc_h order by z.bxcc_h,z.yxzy_h";
}

Sql studentsIn(const Reviewer& who, ReviewState state, const QString& major)
{
    const bool ofOneMajor = !major.isEmpty();
    Sql sql =
        Sql("select p.zgsc_comm 备注,p.zgsc_comm2 备注2,p.xsda_h 档案号,p.xm 姓名,")
        + (ofOneMajor ? "decode(p.xb,1,'男 ',2,'女 ','') 性别," : "p.xb 性别,")
        + "p.sfz_h 身份证号,p.rxsj 入学时间,p.zkz_h 准考证号,p.xh 学号,z.yxzy_mc 专业名称,bx.bxcc_mc 学历,"
          "z.xz 学制,z.xq_x 校区,z.x 系,dq.dq_mc 生源地,mz.mz_mc 民族,zz.zzmm_mc 政治面貌,py.pyfs_mc 培养方式,"
          "p.jtlxdz 家庭联系地址,p.jtyzbm 家庭邮政编码,p.jtlxdh 家庭联系电话,p.sfs 师范生,p.mobile 手机,"
          "p.email 邮箱 from p_pq p"
          " join y_yxzy z on z.yx_h=p.yx_h1 and z.yxzy_h=p.yxzy_h1 and z.yxzy_nf=p.yxzy_nf1"
          " join c_bxcc bx on bx.bxcc_h=z.bxcc_h join c_dq dq on dq.dq_h=p.dq_syd"
          " join c_mz mz on mz.mz_h=p.mz_h join c_zzmm zz on zz.zzmm_h=p.zzmm_h"
          " join c_pyfs py on py.pyfs_h=p.pyfs_h"
          " join y_user_zy u on u.yx_h=p.yx_h1 and u.yxzy_h=p.yxzy_h1 and u.yxzy_nf=p.yxzy_nf1"
        + Sql(" where p.yx_h1=?", {who.institution});
    if (ofOneMajor)
        sql += Sql(" and p.yxzy_h1=?", {major});
    sql += Sql(" and p.yxzy_nf1=? and u.yx_uid=?", {who.year, who.user});
    sql += state == ReviewState::NotReviewed ? " and p.dazt_h=0"
           : state == ReviewState::Refused   ? " and p.dazt_h=1"
                                             : " and p.dazt_h>=10";
    return sql + " order by p.xsda_h";
}

namespace {

/// The region code of an enrolment row: the registered one where the identity number is shorter than 15
/// characters, else the number's first six.
const QString kRegion = "case when length(j.sfzh)<15 then j.syszddm else substr(j.sfzh,1,6) end";

/// Whether the code is one that the server can read as a number.
QString isDigits(const QString& code)
{
    return concat("regexp_like(", code, ",'", kDigitsOnly, "')");
}

/// `value` where the code is one that the server can read as a number, else null: compared with a number
/// column, a code that is no number would fail the whole statement.
QString ifDigits(const QString& code, const QString& value)
{
    return concat("case when ", isDigits(code), " then ", value, " end");
}

/// The enrolment rows of the year, of the sex chosen (0 for both).
Sql enrolmentRows(const Reviewer& who, int sex)
{
    Sql sql = Sql(" where j.yxdm=? and j.bynf=? and length(j.sfzh)>5", {who.institution, who.year});
    if (sex > 0)
        sql += Sql(" and j.xb=?", {sex});
    return sql;
}

} // namespace

Sql enrolmentData(const Reviewer& who, int sex)
{
    return Sql("select j.ksh 准考证号,j.xm 姓名,'' 学号,j.sfzh 身份证号,"
               "decode(j.xbdm,'1','男 ','2','女 ','') 性别,mz.mz_mc 民族,"
               + kRegion
               + " 生源地代码,dq.dq_mc 参考生源地,"
                 "decode(j.pyfsdm,'1','非定向   ','2','定向    ','3','在职    ','4','委培    ','5','自筹    ','')"
                 " 培养方式,'' 困难生类别,'' 校区,'' 系别,j.zy 专业名称,j.xz 学制,substr(j.rxsj,1,4) 入学年份,"
                 "j.bynf 毕业年份,bx.bxcc_mc 学历,'' 师范生,'' 家庭地址,'' 家庭邮编,'' 家庭电话,'' 政治面貌,"
                 "'' 移动电话,'' QQ,'' 邮箱,'' 扩展1,'' 扩展2,'' 扩展3,'' 扩展4,'' 扩展5,'' 扩展6 from xs_jyb j"
                 " left join c_dq dq on dq.dq_h="
               + ifDigits(kRegion, kRegion)
               + " left join c_mz mz on mz.jyb_mzh=j.mzdm left join c_bxcc bx on bx.bxcc_h="
               + ifDigits("j.xldm", "'11'||j.xldm"))
           + enrolmentRows(who, sex) + " order by j.zy,j.xm";
}

Sql enrolmentCodesNoNumber(const Reviewer& who, int sex)
{
    return Sql("select j.xm,j.sfzh," + kRegion + " dq_h,j.xldm from xs_jyb j") + enrolmentRows(who, sex)
           + concat(" and (not ", isDigits(kRegion), " or not ", isDigits("j.xldm"), ") order by j.zy,j.xm");
}

} // namespace kovra::qualreview
