#include "modules/modredispatch/redispatch_queries.h"

#include "modules/modredispatch/redispatch_rules.h"

namespace kovra::redispatch {
namespace {

using pub::Sql;

/// The contains matches on the student's name and number, name first.
Sql narrowed(const Search& search)
{
    Sql conditions;
    if (const QString name = search.name.trimmed(); !name.isEmpty())
        conditions += Sql(" and b.xm like ?", {"%" + name + "%"});
    if (const QString number = search.number.trimmed(); !number.isEmpty())
        conditions += Sql(" and b.xh like ?", {"%" + number + "%"});
    return conditions;
}

constexpr char kHandOverList[] =
    "select a.*,b.xm,b.yxzy_nf1,c.yxzy_mc,c.xz,c.xq_x,c.x,d.bxcc_mc,b.bdz_h bdz from p_xssqpq a"
    " join p_pq b on b.xsda_h=a.xsda_h"
    " join y_yxzy c on c.yx_h=b.yx_h1 and c.yxzy_h=b.yxzy_h1 and c.yxzy_nf=b.yxzy_nf1"
    " join c_bxcc d on d.bxcc_h=c.bxcc_h where b.yx_h1=?";

} // namespace

Sql applications(int institution, int filter, const Search& search)
{
    return Sql("select a.*,zg.zgdw_mc,dq.dq_mc dwszd,xz.pqxz_mc,b.xm,b.xb,b.sfz_h,b.xh,b.sfs,b.yxzy_nf1,"
               "to_char(b.rxsj,'yyyy') rxnf,py.pyfs_mc,y.yxzy_mc,y.xz,y.xq_x,y.x,cc.bxcc_mc,sy.dq_mc syd,"
               "yz.zgdw_mc yzgdw_mc,b.jtdwmc yjtdwmc,yd.dq_mc ydq_dwszd,yp.pqxz_mc ypqxz_mc,bq.byqx_mc,"
               "yr.yrdw_mc,hy.pqhy_mc,jd.dq_mc jyldw,zl.zylx_mc,st.syyt_mc"
               " from p_xssqpq a join p_pq b on b.xsda_h=a.xsda_h"
               " left join c_zgdw zg on zg.zgdw_h=a.zgdw_h left join c_dq dq on dq.dq_h=a.bddz"
               " left join c_pqxz xz on xz.pqxz_h=a.pqxz_h left join c_pyfs py on py.pyfs_h=b.pyfs_h"
               " left join y_yxzy y on y.yx_h=b.yx_h1 and y.yxzy_h=b.yxzy_h1 and y.yxzy_nf=b.yxzy_nf1"
               " left join c_bxcc cc on cc.bxcc_h=y.bxcc_h left join c_dq sy on sy.dq_h=b.dq_syd"
               " left join c_zgdw yz on yz.zgdw_h=b.zgdw_h left join c_dq yd on yd.dq_h=b.dq_dwszd"
               " left join c_pqxz yp on yp.pqxz_h=b.pqxz_h left join c_byqx bq on bq.byqx_h=a.byqx_h"
               " left join c_yrdw yr on yr.yrdw_h=a.yrdw_h left join c_hy_pq hy on hy.pqhy_h=a.pqhy_h"
               " left join c_dq jd on jd.dq_h=a.dq_dwszd left join c_zylx zl on zl.zylx_h=a.zylx_h"
               " left join c_syyt st on st.syyt_h=a.syyt_h where b.yx_h1=?",
               {institution})
           + Sql(stateCondition(filter)) + narrowed(search);
}

Sql attachmentsOf(const QString& application)
{
    return {"select f.* from in_file f join p_xssqpq_file a on a.file_h=f.file_h where a.xssqpq_h=?"
            " order by a.pxh",
            {application}};
}

Sql handOvers(int institution, int filter, const Search& search)
{
    return Sql(kHandOverList, {institution}) + Sql(handOverCondition(filter)) + narrowed(search)
           + " order by a.smbdzsj,a.sqsj";
}

Sql handOversOfCertificate(int institution, const QString& certificate)
{
    return Sql(kHandOverList, {institution}) + Sql(" and b.bdz_h=?", {certificate});
}

Sql collectionAddress(int institution)
{
    return {"select xssqtzgp_qzdz from y_yx where yx_h=?", {institution}};
}

} // namespace kovra::redispatch
