/*
 * Builds the one select behind both national exports. nationalGraduates picks the layout from the
 * scope's year, takes its columns from basicColumns and, on request, employmentColumns, and adds
 * the joins and conditions. The column texts rely on the table aliases of that join list, such as
 * pq, zy and gb, so an alias must be changed in both places.
 */
#include "modules/modnatexport/national_queries.h"

namespace kovra::natexport {

using pub::Sql;

// 2018 itself still has the earlier layout; 2019 is the first year with the later one.
bool isLaterLayout(int year)
{
    return year > 2018;
}

namespace {

const QString kEnrolmentYear = "to_number(to_char(pq.rxsj,'yyyy'))";
const QString kFirstLevelGroup = "cc.jxldm<20";

QString basicColumns(bool later)
{
    QStringList columns{"yx.jyxdm yxdm", "pq.zkz_h ksh", "pq.sfz_h sfzh", "pq.xm xm"};
    if (later)
        columns << "pq.qq qq"
                << "pq.MOBILE mobilePhone"
                << "pq.email email"
                << "pq.JTLXDZ jtdz"
                << "pq.JTLXDH jtdh"
                << "zy.XQ_X fxmc"
                << "zy.x szyx";
    const QString specialistYears = later ? kEnrolmentYear + "<2016" : kEnrolmentYear + ">=2016";
    // In zydm the first matching branch wins: levels 1125 to 1131 take gb.jybdm for an enrolment
    // up to 2012, otherwise the first six characters of zy.zygbm. A null jybdm fails its
    // comparison and falls through to zygbm. zyfx is filled only when zy.yxzy_mc differs from
    // gb.zygbmc. knslbdm packs two values into one, nulls counting as 0: knslb_h 1 and sfjykn 1
    // give 3.
    columns << "to_char(pq.xb) xbdm"
            << "lpad(pq.mz_h,2,'0') mzdm"
            << "lpad(pq.zzmm_h,2,'0') zzmmdm"
            << "cc.jxldm xldm"
            << "case when gb.jybdm>'000000' and " + kEnrolmentYear
                   + "<=2012 and zy.bxcc_h between 1125 and 1131 then gb.jybdm"
                     " when zy.bxcc_h between 1125 and 1131 then substr(zy.zygbm,1,6)"
                     " when gb.jybdm>'000000' and zy.bxcc_h=1141 and "
                   + specialistYears + " then gb.jybdm else substr(zy.zygbm,3,6) end zydm"
            << "gb.zygbmc zy"
            << "case when zy.yxzy_mc<>gb.zygbmc then zy.yxzy_mc end zyfx"
            << "py.jpyfsdm pyfsdm"
            << "dq.jxzqhdm syszddm"
            << "case when py.jpyfsdm in ('2','4') then case when " + kFirstLevelGroup
                   + " then nvl(zg.zgdw_mc,nvl(pq.jtdwmc,pq.tjjtdw)) else zg.zgdw_mc end end dxhwpdw"
            << "to_char(zy.xz) xz"
            << "to_char(pq.rxsj,'yyyyMM') rxsj" << (later ? "jyb.bysj bysj" : "pq.yxzy_nf1||'07' bysj")
            << "2*nvl(pq.knslb_h,0)+nvl(pq.sfjykn,0) knslbdm"
            << "case when pq.sfs=0 then '2' else to_char(pq.sfs) end sfslbdm";
    return columns.join(',');
}

QString employmentColumns(bool later)
{
    // Holds a bare "or", which works only as the whole condition of a "when"; joined with "and" it
    // would need parentheses.
    const QString seeking = "pq.byqx_h is null or pq.byqx_h<0";
    const QString addressee =
        later ? "case when pq.zgdw_h='040201001107' then pq.jtdwmc else zg.zgdw_mc end" : "zg.zgdw_mc";
    // A byqx_h of 1 to 3 becomes '10' to '12' by adding 9. For pqxz_h 6, bdzqflbdm compares the
    // first four characters of the two region codes: 3301 against 3302 gives '1', an equal start
    // '2'. Any other pqxz_h gives '6'.
    return QStringList{
        // The destination codes are two-digit text, as the employer types' own codes are.
        "case when " + seeking
            + " then '70' when pq.byqx_h in (1,2,3) then to_char(pq.byqx_h+9) else yr.jbyqxdm end byqxdm",
        "pq.dwzzjgdm dwzzjgdm",
        "case when " + seeking
            + " then '求职中' when pq.yrdw_h>90102 and pq.yrdw_h<90400 then yr.yrdw_mc"
              " else pq.tjjtdw end dwmc",
        "yr.jdwxzdm dwxzdm",
        "hp.jhydm dwhydm",
        "jyldq.jxzqhdm dwszddm",
        "zylx.jzwlbdm gzzwlbdm",
        "case when pq.pqxz_h=6 then case when substr(pq.dq_syd,1,4)=substr(pq.dq_dwszd,1,4) then '2' else '1' end"
        " else '6' end bdzqflbdm",
        "case when " + kFirstLevelGroup + " then nvl(pq.jtdwmc,nvl(zg.zgdw_mc,'未派遣')) else " + addressee
            + " end bdzqwdwmc",
        "dwdq.jxzqhdm qwdwszddm",
        "case when pq.bdz_h is null or pq.bdz_h='' then '' else pq.yxzy_nf1||yx.jyxdm||substr(cc.gb,1,1)"
        "||substr(pq.bdz_h,8,5) end bdzbh",
        "case when pq.pqxz_h in (7,5) then '' else to_char(pq.bdz_qxks,'yyyyMMdd') end bdqssj",
    }
        .join(',');
}

} // namespace

Sql nationalGraduates(const Scope& scope, bool withEmployment)
{
    const bool later = isLaterLayout(scope.year);
    QString columns = basicColumns(later);
    if (withEmployment)
        columns += "," + employmentColumns(later);
    // The inner joins drop a graduate without a match, for instance one whose dq_syd is not in
    // c_dq; the left joins keep the row and leave their columns null. The placeholders are bound
    // in the order institution, year, user.
    Sql sql =
        Sql("select " + columns
            + " from p_pq pq"
              " join y_user_zy u on u.yx_h=pq.yx_h1 and u.yxzy_h=pq.yxzy_h1 and u.yxzy_nf=pq.yxzy_nf1"
              " join y_yx yx on yx.yx_h=pq.yx_h1"
              " join y_yxzy zy on zy.yx_h=pq.yx_h1 and zy.yxzy_h=pq.yxzy_h1 and zy.yxzy_nf=pq.yxzy_nf1"
              " join c_bxcc cc on cc.bxcc_h=zy.bxcc_h"
              " join y_yxzy_gb gb on gb.zygbm=zy.zygbm and gb.nf=zy.nf"
              " join c_pyfs py on py.pyfs_h=pq.pyfs_h join c_dq dq on dq.dq_h=pq.dq_syd"
              " left join xs_jyb jyb on jyb.sfzh=pq.sfz_h and jyb.bynf=pq.yxzy_nf1"
              " left join c_zgdw zg on zg.ZGDW_H=pq.zgdw_h left join c_yrdw yr on yr.yrdw_h=pq.yrdw_h"
              " left join c_hy_pq hp on hp.pqhy_h=pq.pqhy_h left join c_dq dwdq on dwdq.dq_h=pq.dq_dwszd"
              " left join c_dq jyldq on jyldq.dq_h=pq.dq_jyldw left join c_zylx zylx on zylx.zylx_h=pq.zylx_h")
        + Sql(" where pq.dazt_h>=10 and pq.yx_h1=? and pq.yxzy_nf1=? and u.yx_uid=?",
              {scope.institution, scope.year, scope.user});
    // A null pqxz_h fails both <>9 and <9, so the employment export leaves such graduates out. The
    // basic export keeps them: by the explicit null test in the later layout, by having no
    // condition in the earlier.
    if (withEmployment)
        sql += later ? " and pq.pqxz_h<>9" : " and pq.pqxz_h<9";
    else if (later)
        sql += " and (pq.pqxz_h<9 or pq.pqxz_h is null)";
    return sql;
}

} // namespace kovra::natexport
