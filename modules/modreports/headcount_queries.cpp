/*
 * Builds the queries that count students (p_pq) by major, by origin or by archive state. All three
 * join the major and the user's majors, so students of a major that is not assigned to the user
 * are left out. Each returns its text with values in the order of the question marks, which
 * differs between the functions.
 */
#include "modules/modreports/headcount_queries.h"

namespace kovra::reports {
namespace {

// Goes by the last two digits of the level's key: 1131 gives 31, an undergraduate, and 1141 gives
// 41, college. Keys ending in 50 or more are counted under All alone. The text starts with " and
// ", so it has to follow an existing condition, and it needs the alias zy.
QString bandCondition(Band band)
{
    switch (band) {
    case Band::Postgraduate:
        return " and mod(zy.bxcc_h,100)<25";
    case Band::Undergraduate:
        return " and mod(zy.bxcc_h,100)>=25 and mod(zy.bxcc_h,100)<40";
    case Band::College:
        return " and mod(zy.bxcc_h,100)>=40 and mod(zy.bxcc_h,100)<50";
    case Band::All:
        break;
    }
    return {};
}

const QString kMajorJoins =
    " join y_yxzy zy on zy.yx_h=p.yx_h1 and zy.yxzy_h=p.yxzy_h1 and zy.yxzy_nf=p.yxzy_nf1"
    " join y_user_zy uz on uz.yx_h=p.yx_h1 and uz.yxzy_h=p.yxzy_h1 and uz.yxzy_nf=p.yxzy_nf1";

} // namespace

Sql headcountByMajor(const HeadcountTerms& terms)
{
    // The band's condition holds no question mark, so the three values are the same for every
    // band.
    return {"select count(*) cnt,p.yxzy_h1,zy.yxzy_mc,bx.bxcc_mc from p_pq p" + kMajorJoins
                + " join c_bxcc bx on bx.bxcc_h=zy.bxcc_h where p.yx_h1=? and p.yxzy_nf1=? and uz.yx_uid=?"
                + bandCondition(terms.band) + " group by p.yxzy_h1,zy.yxzy_mc,bx.bxcc_mc",
            {terms.institution, terms.year, terms.user}};
}

Sql headcountByOrigin(const HeadcountTerms& terms, const QString& province, bool home)
{
    // The same expression must stand in the select, the join and the group by. Padding makes a
    // six-digit key to look up in c_dq: 4201 becomes 420100 for a home city, 33 becomes 330000 for
    // another province. An origin missing there keeps its count and has a null name. A student
    // with a null origin appears in neither variant, as null passes neither "=" nor "<>".
    const QString region = home ? "substr(p.dq_syd,1,4)" : "substr(p.dq_syd,1,2)";
    const QString fill = home ? "'00'" : "'0000'";
    return {
        concat("select count(*) cnt,", region,
               " syd,p.yxzy_h1,d.dq_mc,zy.yxzy_mc,bx.bxcc_mc,zy.xz from p_pq p"
               " left join c_dq d on d.dq_h=",
               region, "||", fill, kMajorJoins,
               " left join c_bxcc bx on bx.bxcc_h=zy.bxcc_h where p.yx_h1=? and p.yxzy_nf1=? and uz.yx_uid=?"
               " and substr(p.dq_syd,1,2)",
               home ? "=" : "<>", "?", bandCondition(terms.band), " group by ", region,
               ",p.yxzy_h1,d.dq_mc,zy.yxzy_mc,bx.bxcc_mc,zy.xz order by syd,zy.yxzy_mc"),
        {terms.institution, terms.year, terms.user, province}};
}

Sql headcountByState(int institution, int user, const QString& year)
{
    // The year comes first among the values here. Sorting by major is needed by countsByState(),
    // which gathers neighbouring rows.
    return {"select count(*) cnt,p.yxzy_h1,p.dazt_h,zy.yxzy_mc,zy.x,zy.xq_x,bx.bxcc_mc,zy.xz from p_pq p"
            " join y_yxzy zy on zy.yx_h=p.yx_h1 and zy.yxzy_h=p.yxzy_h1 and zy.yxzy_nf=p.yxzy_nf1"
            " join y_user_zy uz on uz.yx_h=p.yx_h1 and uz.yxzy_h=p.yxzy_h1 and uz.yxzy_nf=p.yxzy_nf1"
            " join c_bxcc bx on bx.bxcc_h=zy.bxcc_h where p.yxzy_nf1=? and p.yx_h1=? and uz.yx_uid=?"
            " group by p.yxzy_h1,p.dazt_h,zy.yxzy_mc,zy.x,zy.xq_x,bx.bxcc_mc,zy.xz order by p.yxzy_h1",
            {year, institution, user}};
}

} // namespace kovra::reports
