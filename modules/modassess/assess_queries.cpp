#include "modules/modassess/assess_queries.h"

namespace kovra::assess {

Sql projectsOf(const QString& institution)
{
    return {
        "select cp.item_h,cp.item_mc,cp.sj,cp.comm,cp.yx_uid,yx.xm from cp_item cp left outer join y_yxuser yx"
        " on cp.yx_h=yx.yx_h and cp.yx_uid=yx.yx_uid where cp.yx_h=?",
        {institution}};
}

Sql purchasedBatches(const QString& institution)
{
    return {
        "select c.p_h,c.m_h,m.title,m.describe from cp_yxgmmod c left outer join cp_module m on c.m_h=m.m_h"
        " where c.yx_h=?",
        {institution}};
}

Sql assignedBatches(const QString& project)
{
    return {"select c.p_h from cp_itemmod c where c.item_h=?", {project}};
}

Sql membersOutside(const QString& project, const QString& institution)
{
    return {"select 0 xz,x.xshy_h,x.xm,x.xb,x.lxdh,x.email,z.zylb_mc,b.bxcc_mc,x.rxnf from xs_xshy x"
            " left outer join y_zylb z on x.zylb_h=z.zylb_h left outer join c_bxcc b on x.bxcc_h=b.bxcc_h"
            " where x.xshy_h not in (select xshy_h from cp_xsitem where item_h=?) and x.yx_h=?",
            {project, institution}};
}

Sql participants(const QString& project, const QString& institution)
{
    return {"select 0 xz,c.xshy_h,x.xm,x.lxdh,x.email,z.zylb_mc,x.xb,x.rxnf,b.bxcc_mc from cp_xsitem c"
            " left outer join xs_xshy x on x.xshy_h=c.xshy_h left outer join y_zylb z on x.zylb_h=z.zylb_h"
            " left outer join c_bxcc b on x.bxcc_h=b.bxcc_h where c.item_h=? and x.yx_h=?",
            {project, institution}};
}

Sql waitingCards(const QString& institution)
{
    return {"select c.xscard_h,c.passwd from xs_card c,x_cardrw r where c.cardrw_h=r.cardrw_h and c.active=1"
            " and c.yx_h=? and r.active=1 and r.card_lx=11 and r.start_sj<sysdate and sysdate<r.end_sj",
            {institution}};
}

Sql registeredCards(const QString& institution)
{
    return {"select c.xscard_h,to_char(c.regtime,'yyyy-mm-dd') tm from xs_card c,x_cardrw r"
            " where c.cardrw_h=r.cardrw_h and c.active=0 and c.yx_h=?",
            {institution}};
}

Sql siteOf(const QString& institution)
{
    return {"select cp.yx_h,cp.dns,cp.copyright,cp.lm1title,cp.lm2title,cp.style_h,cp.lm3title,yx.yx_mc"
            " from cp_yxcpzx cp left outer join y_yx yx on cp.yx_h=yx.yx_h where cp.yx_h=?",
            {institution}};
}

} // namespace kovra::assess
