/*
 * Builds the SQL of the opt-out and freelance lists. listBody makes everything from "from" on;
 * listOf and exportOf put different columns in front of the same body, so a list and its export
 * follow the same conditions. The columns depend on the aliases given in listBody.
 */
#include "modules/modoptout/optout_queries.h"

namespace kovra::optout {

using pub::Sql;

Sql workStage(int authority)
{
    return {"select to_bin(cfg_workjd) jd from x_gsgxjg where gxjg_h=?", {authority}};
}

// The text ends inside the where clause, so each part added later must start with " and". The
// inner joins and the bdz_h test narrow the list; the left joins only look up names and leave them
// null without a match.
Sql listBody(const Scope& scope, const ListSearch& search)
{
    Sql body(" from p_cgsq q join p_pq p on p.xsda_h=q.xsda_h and p.bdz_h is not null"
             " join y_yxzy y on y.yx_h=p.yx_h1 and y.yxzy_h=p.yxzy_h1 and y.yxzy_nf=p.yxzy_nf1"
             " join y_yx x on x.yx_h=p.yx_h1"
             " join y_user_zy u on u.yx_h=y.yx_h and u.yxzy_nf=y.yxzy_nf and u.yxzy_h=y.yxzy_h"
             " join c_bxcc b on b.bxcc_h=y.bxcc_h left join c_dq aa on aa.dq_h=q.dq_jyldw"
             " left join c_yrdw bb on bb.yrdw_h=q.yrdw_h left join c_hy_pq cc on cc.pqhy_h=q.pqhy_h"
             " left join c_zylx dd on dd.zylx_h=q.zylx_h left join c_syyt ee on ee.syyt_h=q.syyt_h"
             " where p.yx_h1=? and p.yxzy_nf1=? and u.yx_uid=?",
             {scope.institution, scope.year, scope.user});
    // Typed texts are bound as values and match anywhere in the field: "12" finds each number that
    // contains 12.
    if (const QString name = search.name.trimmed(); !name.isEmpty())
        body += Sql(" and p.xm like ?", {"%" + name + "%"});
    if (const QString number = search.idNumber.trimmed(); !number.isEmpty())
        body += Sql(" and p.sfz_h like ?", {"%" + number + "%"});
    // These two are pasted in as SQL, so they must come from fixed lists, not from typed text.
    return body + Sql(search.kindCondition) + Sql(search.stateCondition);
}

// Some columns serve the form's code and not the grid: cgsq_h is the key for hand-in and pictures,
// and bxcc_h gives printRows the study type.
Sql listOf(const Sql& body)
{
    return Sql("select 0 xz,q.sqzt,q.cgsq_h,x.yx_mc,p.xm,p.xh,decode(p.xb,1,'男 ',2,'女 ') xbmc,p.sfz_h,"
               "y.yxzy_mc,b.bxcc_mc,y.yxzy_nf,q.lxdh,q.jtlxdh,q.jjlxr,q.jjlxrdh,q.jtlxdz,q.pqlx,q.cg_zl,"
               "q.cg_dwmc,q.cg_lxr,q.cg_lxdh,q.sx_xx,q.sx_zy,q.sx_lxr,q.sx_lxdh,y.bxcc_h,p.bdz_h,bb.yrdw_mc,"
               "cc.pqhy_mc,aa.dq_mc,dd.zylx_mc,ee.syyt_mc,q.xc")
           + body;
}

Sql exportOf(Kinds kinds, const Sql& body)
{
    const bool optOut = kinds == Kinds::OptOut;
    // The codes become words here, in SQL, since the export does not use the grid's display
    // functions; a code missing from a decode gives null.
    const QString subKinds =
        optOut ? "decode(q.cg_zl,20,'出国（出境）读书',30,'移民',40,'其他')"
               : "decode(q.cg_zl,50,'家教',60,'网站',71,'无就业意愿',72,'拟升学',73,'拟出国出境')";
    const QString further = optOut ? "q.cg_dwmc \"用人单位名称或国家\",q.cg_lxr \"单位或移民联系人\","
                                     "q.cg_lxdh \"单位或移民联系电话\",q.sx_xx \"学校\",q.sx_zy \"专业\","
                                   : "q.sx_xx \"具体单位名称\",";
    return Sql("select decode(q.sqzt,0,'学生申请',10,'中心审核',20,'中心同意',11,'中心不同意') \"审核状态\","
               "p.xm \"姓名\",p.xh \"学号\",decode(p.xb,1,'男 ',2,'女 ') \"性别\",p.sfz_h \"身份证号\","
               "y.yxzy_mc \"毕业专业\",b.bxcc_mc \"学历\",y.yxzy_nf \"毕业年份\",q.lxdh \"联系电话\","
               "q.jtlxdh \"家庭联系电话\",q.jtlxdz \"家庭联系地址\",q.jjlxr \"紧急联系人\","
               "q.jjlxrdh \"紧急联系电话\","
               "decode(q.pqlx,1,'出国',10,'升学',20,'暂缓',30,'不列入就业方案',40,'自由职业',50,'就业率上报'"
               + QString(optOut ? "" : ",70,'暂不就业'") + ") \"申请项目\"," + subKinds + " \"种类\","
               + further
               + "q.sx_lxr \"学校联系人\",q.sx_lxdh \"学校联系电话\",bb.yrdw_mc \"用人单位\","
                 "cc.pqhy_mc \"单位所属行业\",aa.dq_mc \"单位所属地区\",dd.zylx_mc \"职业类型\","
                 "ee.syyt_mc \"使用意图\",q.xc \"薪酬\"")
           + body;
}

} // namespace kovra::optout
