/*
 * Builds the SQL text and the bound values for the résumé review: the counts of the tree, the
 * student list, one résumé with its practice records, and the statistics. nodeCondition and
 * nameCondition return pieces that begin with " and "; resumeList appends them, so they rely on
 * its aliases p, s and l. The values stand in the order of the question marks in the finished
 * text, so whoever moves a piece of SQL must move its value too. The quoted column names are part
 * of the contract, since the state tree sums the counts by name.
 */
#include "modules/modresumereview/review_queries.h"

namespace kovra::resumes {
namespace {

/// A sum of the rows that meet `condition`, named `name`.
QString countOf(const QString& condition, const QString& name)
{
    // The leading comma lets the pieces be strung together after a first column. "s.active=1" and
    // "已激活" give ,sum(case when s.active=1 then 1 else 0 end) "已激活". A condition that is null for
    // a row counts as 0.
    return concat(",sum(case when ", condition, " then 1 else 0 end) \"", name, "\"");
}

// Three sums for one section: 10 is passed, 20 submitted again after a pass, -1 failed. With the
// section "在校情况" the first is named "在校情况通过", as the state tree expects.
QString sectionCounts(const QString& field, const QString& section)
{
    return countOf(concat("l.", field, "=10"), section + "通过")
           + countOf(concat("l.", field, "=20"), section + "再提交")
           + countOf(concat("l.", field, "=-1"), section + "不通过");
}

/// The counts of résumé states, from résumés `l` and member accounts `s`.
QString stateCounts(const QString& waiting, const QString& passed)
{
    // A student without a member account has a null s.active, which meets neither comparison and
    // so is counted neither as activated nor as not activated.
    return countOf("s.active=1", "已激活") + countOf("s.active<>1", "未激活") + countOf(waiting, "等待审核")
           + countOf("l.ZXQK_SH=10 and l.SJJL_SH=10 and l.YYNL_SH=10", passed);
}

// Each fragment starts with " and ", so that it can follow the condition of the major. None holds
// a question mark, which keeps the bound values in step.
const std::pair<int, const char*> kStateFragments[]{
    {100, " and s.active=1"},
    {105, " and s.active!=1"},
    {200, " and l.jllx in (1,2) and l.active=1 and ((l.ZXQK_SH = 0 or l.ZXQK_SH is null ) or (l.SJJL_SH=0 or "
          "l.SJJL_SH is null ) or (l.YYNL_SH=0  or l.YYNL_SH is null )) "},
    {300, " and l.ZXQK_SH=10 and l.SJJL_SH=10 and l.YYNL_SH=10 "},
    {305, " and l.ZXQK_SH=-1 and l.SJJL_SH=-1 and l.YYNL_SH=-1"},
    {310, " and l.ZXQK_SH=10 "},
    {320, " and l.SJJL_SH=10 "},
    {330, " and l.YYNL_SH=10"},
    {410, " and l.ZXQK_SH=20 "},
    {420, " and l.SJJL_SH=20 "},
    {430, " and l.YYNL_SH=20"},
    {510, " and l.ZXQK_SH=-1 "},
    {520, " and l.SJJL_SH=-1 "},
    {530, " and l.YYNL_SH=-1"},
};

} // namespace

Sql resumeCounts(const Scope& scope)
{
    // Null and 0 both mean that a section has not been decided, so each has to be tested; "=0"
    // alone would miss the nulls.
    const QString waiting =
        "l.active=1 and (l.ZXQK_SH=0 or l.ZXQK_SH is null or l.SJJL_SH=0 or l.SJJL_SH is null"
        " or l.YYNL_SH=0 or l.YYNL_SH is null)";
    // The test l.jllx=1 stands in the join and not in the where clause. There it would drop the
    // students without such a résumé, who must still count in rs.
    return {
        concat(
            // A student with two résumés of the kind has two rows: the headcount counts students.
            "select p.yxzy_h1,count(distinct p.xsda_h) rs", stateCounts(waiting, "审核通过"),
            countOf("l.ZXQK_SH=-1 and l.SJJL_SH=-1 and l.YYNL_SH=-1", "不通过"),
            sectionCounts("ZXQK_SH", "在校情况"), sectionCounts("SJJL_SH", "实践经历"),
            sectionCounts("YYNL_SH", "语言能力"),
            " from p_pq p join y_user_zy y on y.yx_h=p.yx_h1 and y.yxzy_h=p.yxzy_h1 and y.yxzy_nf=p.yxzy_nf1"
            " left join xs_xsda d on d.da_h=p.xsda_h left join xs_xshy s on s.xshy_h=d.xshy_h"
            " left join xs_xsjl l on l.xshy_h=s.xshy_h and l.jllx=1"
            " where p.yxzy_nf1=? and p.yx_h1=? and y.yx_uid=? and p.dazt_h>=10 group by p.yxzy_h1"),
        {scope.year, scope.institution, scope.user}};
}

Sql nodeCondition(const Scope& scope, qint64 major, int state)
{
    Sql condition{" and p.yx_h1=? and p.yxzy_h1=? and p.yxzy_nf1=?", {scope.institution, major, scope.year}};
    // A code that the list doesn't hold, such as the 0 of a major node, adds nothing, so the whole
    // major is listed.
    for (const auto& [code, fragment] : kStateFragments)
        if (code == state)
            condition += fragment;
    return condition;
}

Sql nameCondition(const Scope& scope, const QString& name)
{
    // The percent signs are put into the bound value, so the name may stand anywhere in p.xm. The
    // test on l.jllx also leaves out students without a résumé, as null is never in the list,
    // although resumeList joins the résumés with a left join.
    return {" and p.yx_h1=? and p.yxzy_nf1=? and p.dazt_h>=10 and p.xm like ? and l.jllx in (1,2)",
            {scope.institution, scope.year, concat("%", name, "%")}};
}

// The 43 blanks give the column zt room for the status text that the form writes into it later.
// "where 1=1" lets any condition start with " and ". The user is bound first, because its question
// mark stands in the join, ahead of those in the appended condition.
Sql resumeList(const Scope& scope, const Sql& condition)
{
    return Sql{"select '" + QString(43, ' ')
                   + "' zt,p.xm,zy.yxzy_mc,s.active sqzt,l.active sqzt1,l.ZXQK_SH,l.SJJL_SH,l.YYNL_SH,l.xsjl_h,"
                     "zy.xy,zy.x,zy.xz,b.bxcc_mc,p.xb,d.dq_mc,l.tj_bckcs from p_pq p"
                     " join y_yxzy zy on zy.yx_h=p.yx_h1 and zy.yxzy_nf=p.yxzy_nf1 and zy.yxzy_h=p.yxzy_h1"
                     " join c_bxcc b on b.bxcc_h=zy.bxcc_h join c_dq d on p.dq_syd=d.dq_h"
                     " join c_pyfs py on p.pyfs_h=py.pyfs_h join xs_xsda xd on xd.da_h=p.xsda_h"
                     " left join xs_xshy s on s.xshy_h=xd.xshy_h left join xs_xsjl l on l.xshy_h=s.xshy_h"
                     " join y_user_zy uz on uz.yx_h=p.yx_h1 and uz.yxzy_nf=p.yxzy_nf1 and uz.yxzy_h=p.yxzy_h1"
                     " and uz.yx_uid=? where 1=1",
               {scope.user}}
           + condition;
}

// Column names here are the keys by which the panel reads the row, among them the three section
// states, shyj for the opinion and xsly for the student's message.
Sql resumeDetail(qint64 resume)
{
    return {
        "select sign,xsjl_h,hy_mc,zwmc1,zwmc2,dqmc1,dqmc2,yxyq,xm,xb,zwxz_h,bynf,zylb_mc,yx_mc,shyj,xsly,"
        "ZXQK_SH,SJJL_SH,YYNL_SH,zzmm_mc,csny,bxcc_mc,mqdqmc,hkdqmc,email,mobile,lxdh,qq,bylxr,bylxrdh,sg,tz,"
        "yzbm,txdd,ahtc,hjqk,rzqk,zsqk,zxkc,jyjzl,yynl1,yysp1,yynl2,yysp2,yynl3,yysp3,yydj,yyky,itjn,llzwmc,"
        "llhymc,kssj,jssj,dwmc,xxgz,comm,ext_int1,ext_int2,ext_int3,ext_char1,ext_char2,zp_url,jllx"
        " from show_resume where xsjl_h=?",
        {resume}};
}

// The where clause admits just the four codes that decode knows, so xxgz always comes back as a
// word. The left join keeps records whose hy_h has no match in c_hy. The aliases llzwmc and llhymc
// repeat the names that resumeDetail uses.
Sql resumePractice(qint64 resume)
{
    return {
        "select 2 sign,l.xsjl_h,g.zwmc llzwmc,h.hy_mc llhymc,g.kssj,g.jssj,g.dwmc,"
        "decode(g.xxgz,1,'全职',2,'兼职',3,'实习',100,'农村基层') xxgz,g.comm,g.ext_int1,g.ext_int2,g.ext_int3,"
        "g.ext_char1,g.ext_char2 from xs_jlll l join xs_grllb g on g.grll_h=l.grll_h"
        " left join c_hy h on h.hy_h=g.hy_h where l.xsjl_h=? and g.xxgz in (1,2,3,100)",
        {resume}};
}

Sql resumeStatistics(const Scope& scope)
{
    // One row per student: the counts of the member's résumés and invitations are summed apart, so that
    // neither a second résumé nor a second invitation counts the student twice.
    const QString resumes = "(select count(*) from xs_xsjl l where l.xshy_h=s.xshy_h and l.jllx=1 and ";
    // Closes the bracket that `resumes` opens: "l.active=1" gives a complete subselect that counts
    // the member's résumés of kind 1 meeting it.
    const auto resumeCount = [&](const QString& condition) { return concat(resumes, condition, ")"); };
    const auto sections = [&](const QString& field, const QString& section) {
        return concat(",", resumeCount(concat("l.", field, "=10")), " \"", section, "通过\",",
                      resumeCount(concat("l.", field, "=20")), " \"", section, "再提交\",",
                      resumeCount(concat("l.", field, "=-1")), " \"", section, "不通过\"");
    };
    // Left without its closing bracket, so that the text serves twice: closed at once for a1, and
    // with " and m.hfzt=1" added for a2. Each use brings its own question mark.
    const QString invitations =
        "(select count(*) from tarvex.q_yyms m join tarvex.q_cpzy c on c.cpzy_h=m.zy_h"
        " where m.xshy_h=s.xshy_h and c.yxrq_start>to_date(?,'yyyy-mm-dd')";
    // The inner select, one row per student with the counts as plain columns. Its join to xs_xshy
    // is an inner one, so students without a member account are left out of the statistics, unlike
    // in resumeCounts.
    const QString perStudent = concat(
        "select p.yx_h1,y.yx_mc,z.yxzy_mc,s.active,", resumeCount("l.active=1"), " waiting,",
        resumeCount("l.ZXQK_SH=10 and l.SJJL_SH=10 and l.YYNL_SH=10"), " passed",
        sections("ZXQK_SH", "在校情况"), sections("SJJL_SH", "实践经历"), sections("YYNL_SH", "语言能力"),
        ",", invitations, ") a1,", invitations,
        " and m.hfzt=1) a2,(select sum(l.tj_bckcs) from xs_xsjl l where l.xshy_h=s.xshy_h and l.jllx=1) aa"
        " from p_pq p left join y_yx y on y.yx_h=p.yx_h1"
        " join y_yxzy z on z.yx_h=p.yx_h1 and z.yxzy_h=p.yxzy_h1 and z.yxzy_nf=p.yxzy_nf1"
        " join y_user_zy u on u.yx_h=p.yx_h1 and u.yxzy_h=p.yxzy_h1 and u.yxzy_nf=p.yxzy_nf1"
        " join xs_xsda d on d.da_h=p.xsda_h join xs_xshy s on s.xshy_h=d.xshy_h"
        " where z.yxzy_nf=? and p.dazt_h>=10 and p.yx_h1=? and u.yx_uid=?");
    QString total = "select t.yx_h1,t.yx_mc,t.yxzy_mc,count(*) \"毕业生数\","
                    "sum(case when t.active=1 then 1 else 0 end) \"已激活\","
                    "sum(case when t.active<>1 then 1 else 0 end) \"未激活\",sum(t.waiting) \"等待审核\","
                    "sum(t.passed) \"全部审核通过\"";
    // The nine names made here must equal those that `sections` gave the inner columns, for
    // example "在校情况" and "再提交" to "在校情况再提交".
    for (const char* section : {"在校情况", "实践经历", "语言能力"})
        for (const char* state : {"通过", "再提交", "不通过"})
            total += concat(",sum(t.\"", section, state, "\") \"", section, state, "\"");
    // aa is the only figure that needs nvl: the sum of no résumés is null, whereas a count of none
    // is already 0.
    total += concat(",sum(t.a1) a1,sum(t.a2) a2,nvl(sum(t.aa),0) aa from (", perStudent,
                    ") t group by t.yx_h1,t.yx_mc,t.yxzy_mc order by t.yx_h1,t.yxzy_mc");
    // Scope year 2024 gives "2024-08-01". The comparison is strict, so a start at exactly midnight
    // of that day doesn't count.
    const QString august = concat(scope.year, "-08-01");
    // The date comes twice and first, because both invitation counts stand in the select list,
    // before the where clause with the year, the institution and the user.
    return {total, {august, august, scope.year, scope.institution, scope.user}};
}

} // namespace kovra::resumes
