/*
 * Composes the SQL for the student list and for the look-ups around it. `listSelect` is the common
 * trunk: it ends after its joins, and `emptyList`, `duplicateRecords` or `scopeWhere` with the
 * caller's conditions continue it. Those continuations rely on its aliases, such as p for the
 * record, yx for the institution and zy for the major, so renaming one means changing them too.
 * Values are bound in the order of their question marks.
 */
#include "modules/modcentrestudents/centre_queries.h"

namespace kovra::centre {

QString listSelect()
{
    // The leading 0 is the tick, named xz, which is why the major's own xz appears as xzh. The
    // plain joins drop a record without a matching region, institution or major; the left joins
    // keep it with empty names. A major is matched by institution, code and year together.
    return "select 0 xz,p.dazt_h,case when x.xshy_h is null then 0 else 1 end bdzt,p.xsda_h,p.bdz_h,p.xm,"
           "p.sfz_h,p.xb,p.dq_syd||'' dq_syd,p.yx_h1||'' yx_h1,p.yxzy_h1,p.yxzy_nf1,p.pyfs_h,p.zzmm_h,"
           "to_char(p.rxsj,'yyyy') rxnf,p.sfs,p.yxbys,p.wyyz_h,p.wysp_h,p.jsjsp_h,p.xh,p.zkz_h,p.yxpy,p.jcqk,"
           "p.zxcdrzw,p.comm,p.zgsc_comm,p.yx_h2,p.yxzy_h2,p.yxzy_nf2,dq.dq_mc,p.kzfield1,p.kzfield2,p.kzfield3,"
           "p.kzfield4,p.kzfield5,p.kzfield6,p.kzfield7,p.kzfield8,p.kzfield9,p.kzfield10,b.bxcc_mc,b.bxcc_h,"
           "yx.yx_mc yx1,zy.yxzy_mc zy1,zy.xz xzh,zy.xq_x,zy.x,py.pyfs_mc,zz.zzmm_mc,yz.wyyz_mc,sp.wysp_mc,"
           "jsj.jsjsp_mc,yx2.yx_mc yx2,zy2.yxzy_mc zy2,p.jtlxdh,p.jtlxdz,p.jtyzbm,p.mz_h,p.byzk_h,m.mz_mc,"
           "zk.byzk_mc,p.jyfa_sbh,p.mobile,p.email,p.qq,p.knslb_h,kn.knslb_mc,"
           "case when t.dzlb=20 then 0 else p.da_sfzk end da_sfzk"
           " from p_pq p join c_dq dq on p.dq_syd=dq.dq_h join y_yx yx on p.yx_h1=yx.yx_h"
           " join y_yxzy zy on p.yx_h1=zy.yx_h and p.yxzy_h1=zy.yxzy_h and p.yxzy_nf1=zy.yxzy_nf"
           " left join c_pyfs py on p.pyfs_h=py.pyfs_h left join c_zzmm zz on p.zzmm_h=zz.zzmm_h"
           " left join c_wyyz yz on p.wyyz_h=yz.wyyz_h"
           " left join c_wysp sp on p.wyyz_h=sp.wyyz_h and p.wysp_h=sp.wysp_h"
           " left join c_jsjsp jsj on p.jsjsp_h=jsj.jsjsp_h left join y_yx yx2 on p.yx_h2=yx2.yx_h"
           " left join y_yxzy zy2 on p.yx_h2=zy2.yx_h and p.yxzy_h2=zy2.yxzy_h and p.yxzy_nf2=zy2.yxzy_nf"
           " left join c_mz m on p.mz_h=m.mz_h left join c_byzk zk on p.byzk_h=zk.byzk_h"
           " left join c_bxcc b on b.bxcc_h=zy.bxcc_h left join xs_xsda x on x.da_h=p.xsda_h"
           " left join c_knslb kn on kn.knslb_h=p.knslb_h left join p_dadt t on t.dadt_h=p.dadt_h";
}

Sql scopeWhere(int authority, LevelBand band)
{
    // Opens the where clause, so whatever follows must start with " and ".
    return Sql(" where yx.gxjg_h=?" + bandCondition(band, "zy.bxcc_h"), {authority});
}

QString listOrder()
{
    return " order by yx.px_h,zy.bxcc_h,zy.xq_x,zy.x,zy.yxzy_mc,p.xm";
}

Sql emptyList()
{
    // Fetches the list's fields without rows, counting on no record having the key 0.
    return Sql(listSelect() + " where p.xsda_h=0");
}

Sql authorityRegion(int authority)
{
    return {"select dq_h from x_gsgxjg where gxjg_h=?", {authority}};
}

Sql majorsOfYear(int authority, const QString& year, LevelBand band)
{
    // Builds zymc from name, level and length, adding xq_x and x when they are not null: A, B, 4,
    // null and C give "A[B][4年][C]".
    return Sql("select y.yx_h,y.yxzy_h,y.bxcc_h,y.xq_x,y.x,"
               "y.yxzy_mc||'['||b.bxcc_mc||']'||'['||y.xz||'年]'"
               "||case when y.xq_x is null then '' else '['||y.xq_x||']' end"
               "||case when y.x is null then '' else '['||y.x||']' end zymc,y.yxzy_mc"
               " from y_yxzy y left join c_bxcc b on b.bxcc_h=y.bxcc_h left join y_yx x on x.yx_h=y.yx_h"
               " where y.yxzy_nf=? and x.gxjg_h=?"
                   + bandCondition(band, "y.bxcc_h") + " order by y.bxcc_h,y.xq_x,y.x,y.yxzy_mc",
               {year, authority});
}

Sql duplicateRecords(int authority, const QString& year, LevelBand band)
{
    // Groups records of one year and authority by name, identity and institution, and lists all
    // but the highest key: of 5, 8 and 12 it shows 5 and 8. The level band applies to the listed
    // records, not to the counting. The year is bound twice, inside the grouping and outside it.
    const QString grouped = " from p_pq where yxzy_nf1=? and gxjg_h=? group by xm,sfz_h,yx_h1";
    return Sql(listSelect() + " left join (select xm,sfz_h,yx_h1,count(*) n,max(xsda_h) latest" + grouped
                   + ") d on d.xm=p.xm and d.sfz_h=p.sfz_h and d.yx_h1=p.yx_h1"
                     " join y_yxzy z on z.yx_h=p.yx_h1 and z.yxzy_nf=p.yxzy_nf1 and z.yxzy_h=p.yxzy_h1"
                     " where d.n>1 and p.xsda_h<d.latest and p.yxzy_nf1=?"
                   + bandCondition(band, "z.bxcc_h") + " order by yx.px_h,p.xm,z.bxcc_h,z.xq_x,z.x,z.yxzy_mc",
               {year, authority, year});
}

Sql trajectoryOf(const QString& key)
{
    // Newest first; gj_h settles the order of entries with the same fssj.
    return {
        "select g.fssj,g.comm,g.dazt_h,w.dwxz_mc,z.zgdw_mc,d.dq_mc,s.syyt_mc,g.jtdwmc,g.dwlxr,g.dwlxdh,"
        "g.qysj,g.fasj,g.jy_xysbh,h.zhjyly_mc,g.dabh,g.da_sfzk,g.czr,g.czr_yhlb from p_gj g"
        " left join c_dwxz w on w.dwxz_h=g.dwxz_h left join c_zgdw z on z.zgdw_h=g.zgdw_h"
        " left join c_dq d on d.dq_h=g.dq_dwszd left join c_syyt s on s.syyt_h=g.syyt_h"
        " left join c_zhjyly h on h.zhjyly_h=g.zhjyly_h where g.xsda_h=? order by g.fssj desc,g.gj_h desc",
        {key}};
}

Sql recordsOfIdentity(const QString& identity)
{
    // Searches every authority and year, but the plain join leaves out a record whose pyfs_h has
    // no match.
    return {"select a.xm,a.sfz_h,a.yx_h1,a.yxzy_nf1,a.zkz_h,a.pqxz_h,c.pyfs_mc from p_pq a"
            " join c_pyfs c on c.pyfs_h=a.pyfs_h where a.sfz_h=?",
            {identity}};
}

Sql registryOfIdentity(const QString& identity)
{
    return {
        "select XM,SFZH,YXDM,KSH,BYNF,XLDM,PYFSDM,ZY,SFSLBDM,YXMC,XBDM,MZDM,ZZMMDM,ZYDM,SYSZDDM,XZ,RXSJ,BYSJ"
        " from xs_jyb where SFZH=?",
        {identity}};
}

Sql hardshipCategories()
{
    return "select * from c_knslb";
}

} // namespace kovra::centre
