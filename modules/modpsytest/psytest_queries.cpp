/*
 * Builds the SQL for the statistics, the member search and the personal report of the tests. The
 * statistics share commonConditions, which relies on the aliases rs1 and xshy. The report's chart
 * and comments share kMaximum to express scores as a percentage of what is reachable. Values go in
 * as parameters, and their order must follow the question marks in the text. Functions such as
 * trunc, rownum and sysdate tie the statements to Oracle.
 */
#include "modules/modpsytest/psytest_queries.h"

namespace kovra::psytest {

namespace {

// An Oracle format mask, in which MI is the minutes and MM the months. The text given to to_date
// must have the same layout.
constexpr char kMoment[] = "yyyy-MM-dd HH24:MI:SS";

/// The tests in the period, of the institution's members, in the category when one is given.
Sql commonConditions(const StatisticsScope& scope)
{
    // Starts with " and", so the statement before it must already have a "where" and use the
    // aliases rs1 and xshy.
    Sql sql(concat(" and rs1.wcsj>=to_date(?,'", kMoment, "') and rs1.wcsj<=to_date(?,'", kMoment,
                   "') and xshy.yx_h=?"),
            {scope.from.toString("yyyy-MM-dd 00:00:00"), scope.to.toString("yyyy-MM-dd 00:00:00"),
             scope.institution});
    // trunc(…,-4) clears the last four digits, so 120304 counts under category 120000. The
    // category given must therefore be a code ending in four zeros, as categoriesOf returns them.
    if (scope.category >= 0)
        sql += Sql(" and trunc(xshy.zylb_h,-4)=?", {scope.category});
    return sql;
}

/// The highest score that each sub-factor's questions can give together.
constexpr char kMaximum[] = "(select t.cfct_h,sum(o.top) maxscore from tm_slct t,(select tms_h,max(score) top"
                            " from tm_slct_xx group by tms_h) o where t.tms_h=o.tms_h group by t.cfct_h) mx";

} // namespace

// Lists just the top categories in which the institution has members. The columns are renamed to
// yxzy_h and yxzy_mc, the names under which the form builds its tree.
Sql categoriesOf(const QString& institution)
{
    return {"select zylb_h yxzy_h,zylb_mc yxzy_mc from y_zylb where zylb_h in"
            " (select distinct trunc(hy.zylb_h,-4) from xs_xshy hy where hy.yx_h=?)",
            {institution}};
}

Sql factorStatistics(const StatisticsScope& scope)
{
    // The average is cut to two decimals and stored times 100: 7 points from 3 tests give 2.33,
    // stored as 233, which averageShown turns back. Each group has at least one row, so the
    // division has no zero case. The conditions must stay inside the subquery, before its "group
    // by".
    return Sql("select a.cfct_h,c.cfct_mc,a.score,a.xshy_sum,trunc(a.score/a.xshy_sum,2)*100 average from"
               " (select rd.cfct_h,sum(rd.fctscore) score,count(rd.xshy_h) xshy_sum from result_detail rd,"
               "xs_xshy xshy,result rs1 where rd.xshy_h=xshy.xshy_h and rd.result_h=rs1.result_h")
           + commonConditions(scope)
           + " group by rd.cfct_h) a,cfactor c where a.cfct_h=c.cfct_h order by a.score desc";
}

Sql occupationStatistics(const StatisticsScope& scope)
{
    // The outer join keeps an occupation's count in the list even when cszy has no name for it.
    return Sql("select s.cszy_mc,a.cprs from (select rs1.cszy_h,count(rs1.xshy_h) cprs from result rs1,xs_xshy xshy"
               " where rs1.xshy_h=xshy.xshy_h")
           + commonConditions(scope)
           + " group by rs1.cszy_h) a left outer join cszy s on a.cszy_h=s.cszy_h order by a.cprs desc";
}

Sql membersFound(KeyType type, const QString& key, const QString& institution)
{
    const QString like = "%" + key + "%";
    Sql condition;
    // Each branch gives its values in the order of its question marks, which is why the occupation
    // has the pattern first. A type without a branch would leave the "where" empty and the
    // statement invalid.
    switch (type) {
    case KeyType::Name:
        condition = Sql("hy.yx_h=? and hy.xm like ?", {institution, like});
        break;
    case KeyType::IdCard:
        condition = Sql("hy.yx_h=? and hy.sfz_h like ?", {institution, like});
        break;
    case KeyType::Occupation:
        condition = Sql("hy.xshy_h in (select r2.xshy_h from result r2,cszy s2 where r2.cszy_h=s2.cszy_h"
                        " and s2.cszy_mc like ?) and hy.yx_h=?",
                        {like, institution});
        break;
    case KeyType::Category:
        condition = Sql("hy.yx_h=? and lb.zylb_mc like ?", {institution, like});
        break;
    }
    // Oracle counts rownum before "distinct", so at most 99 joined rows, one per test, are taken
    // and then merged into members. The inner join on result leaves out members without a test.
    return Sql("select distinct hy.sfz_h,hy.xm,hy.xshy_h,lb.zylb_mc yxzy_mc from xs_xshy hy join result r"
               " on r.xshy_h=hy.xshy_h left outer join y_zylb lb on lb.zylb_h=hy.zylb_h where ")
           + condition + " and rownum < 100";
}

Sql testsOf(const QString& member)
{
    return {"select s.cszy_mc,r.ljsj,r.tmcount,r.wcsj,r.result_h,r.xshy_h from result r,cszy s"
            " where r.cszy_h=s.cszy_h and r.xshy_h=?",
            {member}};
}

Sql comparison(const QString& authority, const QString& institution, const QString& test,
               const QString& member)
{
    // Puts one test beside two totals: q covers the authority's members, y those of one
    // institution under it, and d holds the test's own scores. The joins are inner, so a
    // sub-factor shows up only when all three have it. The authority is passed twice, once for
    // each subquery. Averages are stored times 100, as in factorStatistics.
    return {
        "select c.cfct_mc,q.qs_score,q.qs_xshy_sum,case when q.qs_xshy_sum=0 then 0 else"
        " trunc(q.qs_score/q.qs_xshy_sum,2)*100 end qs_average,y.qx_score,y.qx_xshy_sum,case when"
        " y.qx_xshy_sum=0 then 0 else trunc(y.qx_score/y.qx_xshy_sum,2)*100 end qx_average,d.fctscore xs_score"
        " from (select rd.cfct_h,sum(rd.fctscore) qs_score,count(rd.xshy_h) qs_xshy_sum from result_detail rd,"
        "xs_xshy h where rd.xshy_h=h.xshy_h and h.gxjg_h=? group by rd.cfct_h) q,"
        "(select rd.cfct_h,sum(rd.fctscore) qx_score,count(rd.xshy_h) qx_xshy_sum from result_detail rd,"
        "xs_xshy h where rd.xshy_h=h.xshy_h and h.gxjg_h=? and h.yx_h=? group by rd.cfct_h) y,"
        "result_detail d,cfactor c where q.cfct_h=y.cfct_h and d.cfct_h=q.cfct_h and d.result_h=?"
        " and d.xshy_h=? and c.cfct_h=d.cfct_h order by q.qs_score desc",
        {authority, authority, institution, test, member}};
}

Sql mainFactors(const QString& test)
{
    // gs is the number of sub-factors that the test scored under each main factor. The order by
    // fct_h also decides the row numbers that reportFactors gives.
    return {
        "select f.fct_h,f.fct_mc,count(d.cfct_h) gs from factor f,cfactor c,result_detail d"
        " where c.fct_h=f.fct_h and d.cfct_h=c.cfct_h and d.result_h=? group by f.fct_h,f.fct_mc order by f.fct_h",
        {test}};
}

Sql factorChart(const QString& authority, const QString& test)
{
    // Both scores are percentages of the sub-factor's maximum: a total of 30 over 4 results with a
    // maximum of 10 gives 0.75, so 75. nullif turns a maximum of 0 into null, which leaves the
    // percentage empty instead of raising a division error.
    return Sql(
        concat(
            "select c.fct_h,c.cfct_mc,c.cfct_h,case when q.cnt=0 then 0 else"
            " trunc(q.total/q.cnt/nullif(mx.maxscore,0),2)*100 end qs_avg,"
            "trunc(d.fctscore/nullif(mx.maxscore,0),2)*100 xs_score"
            " from result_detail d,cfactor c,",
            kMaximum,
            ",(select rd.cfct_h,sum(rd.fctscore) total,count(rd.xshy_h) cnt from result_detail rd,xs_xshy h"
            " where rd.xshy_h=h.xshy_h and h.gxjg_h=? group by rd.cfct_h) q where d.result_h=?"
            " and c.cfct_h=d.cfct_h and mx.cfct_h=d.cfct_h and q.cfct_h=d.cfct_h order by c.cfct_h desc"),
        {authority, test});
}

Sql factorComments(const QString& test)
{
    // Picks the comment with the lowest fzscore that still reaches the score: with limits 3, 6 and
    // 10, a score of 4 gets the comment at 6. A score above the highest limit finds none, and the
    // sub-factor is then left out. The grade becomes 10, 5 or 0, which reportFactors adds up.
    return Sql(
        concat(
            "select c.fct_h,c.cfct_mc,c.cfct_h,p.py,p.djmc,case when p.djmc in ('很好','较好') then 10"
            " when p.djmc='中等' then 5 else 0 end score,trunc(d.fctscore/nullif(mx.maxscore,0),2)*100 xs_score"
            " from result_detail d,cfactor c,cfactorpy p,",
            kMaximum,
            " where d.result_h=? and c.cfct_h=d.cfct_h and mx.cfct_h=d.cfct_h and p.cfct_h=d.cfct_h"
            " and p.fzscore=(select min(p2.fzscore) from cfactorpy p2 where p2.cfct_h=d.cfct_h"
            " and p2.fzscore>=d.fctscore) order by c.cfct_h"),
        {test});
}

Sql testedMember(const QString& test)
{
    // nl is the difference between the calendar years, whatever the birthday: someone born in
    // December 2000 counts as 20 from January 2020. The outer joins keep the person's row when a
    // name is not found.
    return {
        "select s.cszy_mc,h.xm,h.xb,r.wcsj,y.yx_mc,z.zylb_mc yxzy_mc,b.bxcc_mc,"
        "to_char(sysdate,'yyyy')-to_char(h.cssj,'yyyy') nl from result r join xs_xshy h on h.xshy_h=r.xshy_h"
        " left outer join cszy s on s.cszy_h=r.cszy_h left outer join y_yx y on y.yx_h=h.yx_h"
        " left outer join y_zylb z on z.zylb_h=h.zylb_h left outer join c_bxcc b on b.bxcc_h=h.bxcc_h"
        " where r.result_h=?",
        {test}};
}

} // namespace kovra::psytest
