#include "modules/modrefdata/major_queries.h"

namespace kovra::refdata {
namespace {

const QString kLevel = " join c_bxcc b on b.bxcc_h=z.bxcc_h";
const QString kCategory = " join y_zylb l on l.zylb_h=z.zylb_h";
const QString kStandard = " join y_yxzy_gb g on g.zygbm=z.zygbm and g.nf=z.nf";

/// A major that lacks what a join asks for is left out, unless the join is optional().
Sql fromMajors(const QString& joins, const Scope& scope, const Text& year)
{
    return {" from y_yxzy z" + joins + " where z.yxzy_nf=? and z.yx_h=?", {year, scope.institution}};
}

QString optional(const QString& join)
{
    return " left" + join;
}

QString bandCondition(Band band, const QString& column, const QString& quote)
{
    const QString pattern = band == Undergraduate ? "%1<'98000000'"
                            : band == College     ? "%1>='98000000' and %1<'99000000'"
                                                  : "%1>='99000000'";
    return pattern.arg(column).replace('\'', quote);
}

} // namespace

Sql levelCounts(const Scope& scope)
{
    return "select count(z.bxcc_h) cnt,z.bxcc_h" + fromMajors({}, scope, scope.year) + " group by z.bxcc_h";
}

Sql majorsOfLevel(const Scope& scope, int level)
{
    return Sql(concat("select 0 st,z.yxzy_nf,z.yxzy_h,z.yxzy_mc,z.xz,z.zylb_h,l.zylb_mc,z.bxcc_h,b.bxcc_mc,"
                      "z.zygbm,g.zygbmc,z.xq_x,z.x,z.zyjj,case when z.sfsc='1' then '",
                      kOrganised, "' else '", kNotOrganised, "' end sfsc"))
           + fromMajors(kLevel + optional(kCategory) + optional(kStandard), scope, scope.year)
           + Sql(" and z.bxcc_h=? order by z.yxzy_mc,z.xq_x,z.x", {level});
}

Sql governedMajorsToExport(const Scope& scope)
{
    return "select z.yxzy_nf 专业年份,z.yxzy_mc 专业名称,z.xz 学制,l.zylb_mc 专业类别,b.bxcc_mc 学历,"
           "g.zygbmc 对应国标专业,z.xq_x 校区,z.x 系,z.zyjj 专业简介"
           + fromMajors(kLevel + kCategory + kStandard, scope, scope.year)
           + Sql(" and z.yxzy_h in (select yxzy_h from y_user_zy where yx_h=? and yxzy_nf=? and yx_uid=?)"
                 " order by z.yxzy_mc,z.xq_x,z.x",
                 {scope.institution, scope.year, scope.user});
}

Sql majorsWithCompositeKey(const Scope& scope)
{
    return "select z.yxzy_h,z.yxzy_mc,z.xz,z.xq_x,z.x,b.bxcc_mc,"
           "z.yxzy_mc||'['||nvl(z.xq_x,'')||']['||nvl(z.x,'')||']['||nvl(b.bxcc_mc,'')||']['||z.xz||'年]' zymc"
           + fromMajors(optional(kLevel), scope, scope.year);
}

Sql pastYearsWithMajors(const Scope& scope)
{
    return {"select distinct yxzy_nf from y_yxzy where yx_h=? and yxzy_nf<? order by yxzy_nf desc",
            {scope.institution, scope.year}};
}

Sql majorsOfPastYear(const Scope& scope, const QString& year)
{
    return "select z.yxzy_h,z.yxzy_mc,z.xz,l.zylb_mc,b.bxcc_mc,g.zygbmc,z.zyjj,z.xq_x,z.x"
           + fromMajors(kCategory + optional(kLevel) + optional(kStandard), scope, year)
           + " order by z.bxcc_h,z.xq_x,z.x,z.yxzy_mc";
}

Sql majorsToCopy(const Scope& scope)
{
    return "select 0 copy,z.yxzy_mc,z.yxzy_nf,b.bxcc_mc,z.xz,z.xq_x,z.x,l.zylb_mc,g.zygbmc,z.zyjj,z.bxcc_h,"
           "z.zylb_h,z.zygbm,z.yxzy_h"
           + fromMajors(kLevel + optional(kCategory) + optional(kStandard), scope, scope.year - 1)
           + " order by z.bxcc_h,z.xq_x,z.x,z.yxzy_mc,z.xz";
}

Sql categoriesOf(Band band)
{
    return "select zylb_h,zylb_mc from y_zylb where " + bandCondition(band, "zylb_h", "")
           + " order by zylb_h";
}

Sql standardMajorsOf(Band band, int year)
{
    return {"select zygbm,zygbmc,nf from y_yxzy_gb where " + bandCondition(band, "zygbm", "'")
                + " and nf=? and bj=0 order by zygbm",
            {year}};
}

} // namespace kovra::refdata
