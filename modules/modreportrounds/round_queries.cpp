/*
 * Builds the SQL text of the reporting rounds, each statement paired with the values for its
 * question marks. The public functions choose columns and conditions and hand them to the select
 * and sums helpers, or put a statement together themselves from the shared fragments. Those
 * fragments name tables by fixed aliases (s round, d reported row, y major, p student, u user's
 * majors), so a statement that uses one must declare the same alias. In y_sbsj_detail a row with
 * yxzy_h=0 carries the institution's own figures and a row above 0 those of a major. Values are
 * bound by position, nested selects included, so moving a fragment means reordering the value list
 * too.
 */
#include "modules/modreportrounds/round_queries.h"

namespace kovra::rounds {
namespace {

// Both dates are compared as yyyy-MM-dd text, which sorts like the days themselves, so a round
// stays open through the whole day it ends.
const QString kIsOpen = "to_char(s.jsrq,'yyyy-MM-dd')>=to_char(sysdate,'yyyy-MM-dd')";
// A major is identified by institution, code and year together; with the year left out, a row
// would also match the same code in other years.
const QString kMajorOfRow = "y.yx_h=d.yx_h and y.yxzy_h=d.yxzy_h and y.yxzy_nf=d.yxzy_nf";
const QString kMajorOfStudent = "y.yx_h=p.yx_h1 and y.yxzy_h=p.yxzy_h1 and y.yxzy_nf=p.yxzy_nf1";
const QString kStudentsOfRow = "p.yx_h1=d.yx_h and p.yxzy_h1=d.yxzy_h and p.yxzy_nf1=d.yxzy_nf";
const QString kUserOfMajor = "u.yx_h=y.yx_h and u.yxzy_nf=y.yxzy_nf and u.yxzy_h=y.yxzy_h and u.yx_uid=?";

// Indexed by band, from 0 to 2. Levels between the ranges, such as 1123, and those from 1171 up
// belong to no band. The column has no alias, so these conditions fit only a select in which a
// single joined table has bxcc_h.
const QString kInBand[]{"bxcc_h<=1121", "bxcc_h>=1125 and bxcc_h<1141", "bxcc_h>=1141 and bxcc_h<1171"};
// Level 1131 gives '02' and 1150 gives '03'; a level outside the bands gives null. It is built
// from kInBand, which has to stay above it, because globals of one file are initialised in order.
const QString kBandCode = concat("case when ", kInBand[0], " then '01' when ", kInBand[1], " then '02' when ",
                                 kInBand[2], " then '03' end as bxcc");
// Takes two digits of the category key: the third and fourth if it starts with 99 or 98, else what
// lies above the last six digits, padded. So 99081234 gives '08', and 8123456 is cut to 8 and
// gives '08' as well.
const QString kCategory = "case when substr(zylb_h,1,2)='99' or substr(zylb_h,1,2)='98' "
                          "then substr(zylb_h,3,2) else lpad(trunc(zylb_h/1000000),2,'0') end as zylb";

/// `pattern` for each number from 1 to `last`, which stands for its "%1".
QString numbered(const QString& pattern, int last)
{
    // QString::arg replaces every "%1" of the pattern, so "sum(c%1) as c%1" up to 2 becomes
    // "sum(c1) as c1,sum(c2) as c2".
    QStringList columns;
    for (int number = 1; number <= last; ++number)
        columns.append(pattern.arg(number));
    return columns.join(',');
}

/// The major rows by round and level. The figures' sums are c1, c2, ...; by band rs1 to rs3, rs4 to rs6, ...
QString sumsByLevel(const QStringList& figures, const QString& condition)
{
    // Each figure adds one total and three band columns: the second figure (i = 1) gives c2 and
    // rs4 to rs6. Grouping by level puts a result row in at most one band, so the other rs columns
    // of that figure are null there. `condition` may bring its own question marks, which the
    // caller has to supply.
    QString sums;
    for (int i = 0; i < figures.size(); ++i) {
        sums += concat(",sum(", figures[i], ") as c", i + 1);
        for (int band = 0; band < 3; ++band)
            sums += concat(",case when ", kInBand[band], " then sum(", figures[i], ") end as rs",
                           3 * i + band + 1);
    }
    return concat("select d.sbsj_h,d.yx_h,count(d.yxzy_h) as cnt", sums,
                  " from y_sbsj_detail d join y_yxzy y on ", kMajorOfRow, " where d.yxzy_h>0 and ", condition,
                  " group by d.sbsj_h,d.yx_h,y.bxcc_h");
}

// Adds up the level rows of sumsByLevel(), leaving one row per round and institution. Levels 1131
// and 1133 with 10 and 5 give c1=15 and rs2=15, while rs1 stays null if no level falls in its
// band, since sum skips nulls.
QString sumsByRound(const QStringList& figures, const QString& condition)
{
    const int count = int(figures.size());
    return concat("select sbsj_h,yx_h,sum(cnt) as cnt,", numbered("sum(c%1) as c%1", count), ",",
                  numbered("sum(rs%1) as rs%1", 3 * count), " from (", sumsByLevel(figures, condition),
                  ") group by sbsj_h,yx_h");
}

// `sums` must hold exactly one question mark, for the institution: it comes first in the text and
// takes the first value. The left joins keep rounds for which nothing has been reported, with
// nulls for the missing figures. Alias d is the institution's own row here, and b counts its
// majors of the round's year.
Sql selectRounds(const QString& columns, const QString& sums, const Reporter& who, Period period,
                 const Text& year)
{
    return {
        concat("select ", columns, " from y_sbsj s left join (", sums, ") a on a.sbsj_h=s.sbsj_h",
               " left join y_sbsj_detail d on d.sbsj_h=s.sbsj_h and d.yx_h=? and d.yxzy_h=0"
               " left join (select yxzy_nf,count(yxzy_h) as zys from y_yxzy where yx_h=? group by yxzy_nf) b"
               " on b.yxzy_nf=s.nf where ",
               period == Period::Open ? kIsOpen : "s.jsrq<sysdate", " and s.nf=?"),
        {who.institution, who.institution, who.institution, year}};
}

// `rest` is appended to the where clause, so it starts with " and " or " order by " and must hold
// no question mark. The inner join to a drops majors without students in state 10 or above.
Sql selectMajors(const QString& columns, const QString& rest, const Reporter& who, Period period,
                 const Round& round)
{
    // Used twice, in the student count and in the outer where, so institution and round key are
    // bound twice, with the user between them. For an open round the date test is part of it, so
    // once the round's last day is over no rows come back.
    const QString ofRound = "d.yx_h=? and s.sbsj_h=?" + (period == Period::Open ? " and " + kIsOpen : "");
    return {
        concat(
            "select ", columns, " from y_sbsj s join y_sbsj_detail d on d.sbsj_h=s.sbsj_h",
            " join y_yxzy y on ", kMajorOfRow, " join c_bxcc b on b.bxcc_h=y.bxcc_h",
            " join (select d.sbsj_h,p.yxzy_h1,count(p.xsda_h) as byrs from y_sbsj_detail d join p_pq p on ",
            kStudentsOfRow, " join y_sbsj s on s.sbsj_h=d.sbsj_h where p.dazt_h>=10 and ", ofRound,
            " group by d.sbsj_h,p.yx_h1,p.yxzy_h1,p.yxzy_nf1) a on a.sbsj_h=d.sbsj_h and a.yxzy_h1=y.yxzy_h",
            " join y_user_zy u on ", kUserOfMajor, " where ", ofRound, rest),
        {who.institution, round.key, who.user, who.institution, round.key}};
}

// The previous round is the one with the highest key below this one in the same year: among keys
// 3, 5 and 8 it is 5 for round 8. For round 3 the inner max is null, which equals nothing, so no
// rows result.
Sql selectPrevious(const QString& columns, const QString& condition, const Reporter& who, const Round& round)
{
    return {
        concat("select yxzy_h,", columns, " from y_sbsj_detail where sbsj_h=(select max(sbsj_h) from y_sbsj",
               " where sbsj_h<? and nf=(select nf from y_sbsj where sbsj_h=?)) and yx_h=? and ", condition),
        {round.key, round.key, who.institution}};
}

} // namespace

Sql roundList(const Reporter& who, Period period, const Text& year)
{
    // Alias a supplies the sums over the majors' rows and d the six figures of the institution's
    // own row; both have an f1, so the aliases matter.
    return selectRounds("s.sbsj_h,s.title,s.ksrq,s.jsrq,s.nf,b.zys,a.cnt,a.c1,a.rs1,a.rs2,a.rs3,"
                            + numbered("d.f%1", 6),
                        sumsByRound({"f1"}, "d.yx_h=?"), who, period, year);
}

Sql roundExport(const Reporter& who, Period period, const Text& year)
{
    const bool isOpen = period == Period::Open;
    // The aliases become the column names of the result. An ended round takes its sums unmerged
    // from sumsByLevel(), so the round's title, dates and d figures repeat on each level's row.
    const QString columns =
        concat("s.sbsj_h as 上报编号,s.title as 标题,s.ksrq as 开始日期,s.jsrq as 结束日期,s.nf as 年份,"
               "b.zys as 专业总数,a.cnt as 已上报专业数,a.c1 as 用人单位需求总数,",
               isOpen ? "a.rs1 as 研究生,a.rs2 as 本科生,a.rs3 as 专科高职生,"
                      : "a.rs1 as 研究生1,a.rs2 as 本科生1,a.rs3 as 专科高职生1,"
                        "a.c2 as 自主创业人数,a.rs4 as 研究生2,a.rs5 as 本科生2,a.rs6 as 专科高职生2,"
                        "a.c3 as 就业困难人数,a.rs7 as 研究生3,a.rs8 as 本科生3,a.rs9 as 专科高职生3,",
               "d.f1 as 举办大型校园招聘会次数,d.f2 as 单位数量1,d.f3 as 岗位数量1,"
               "d.f4 as 举办用人单位校园宣讲会次数,d.f5 as 单位数量2,d.f6 as 岗位数量2");
    // The position in the list decides the numbering used in `columns`: f5 is second and becomes
    // c2 with rs4 to rs6, f6 is third and becomes c3 with rs7 to rs9.
    const QString sums =
        isOpen ? sumsByRound({"f1"}, "d.yx_h=?") : sumsByLevel({"f1", "f5", "f6"}, "d.yx_h=?");
    return selectRounds(columns, sums, who, period, year);
}

Sql majorRows(const Reporter& who, Period period, const Round& round)
{
    const QString major = "d.yxzy_h,y.yxzy_mc,y.xq_x,y.x,y.xz,b.bxcc_mc,a.byrs," + numbered("d.f%1", 7);
    // An open round's rows carry st and the review state and are sorted by major. For an ended
    // round the condition lets one state through, so the state is not selected.
    if (period == Period::Open)
        return selectMajors("0 as st,d.shzt,s.sbsj_h,d.yxzy_nf," + major, " order by d.yxzy_h", who, period,
                            round);
    return selectMajors("s.sbsj_h," + major, concat(" and d.shzt=", kPassed), who, period, round);
}

Sql majorExport(const Reporter& who, Period period, const Round& round)
{
    // The period is still passed on, so the date test applies to an open round, but no condition
    // on shzt is added.
    return selectMajors(
        "s.sbsj_h as 上报编号,d.yxzy_h as 专业号,y.yxzy_mc as 专业名称,y.xq_x as 校区,y.x as 系,"
        "y.xz as 学制,b.bxcc_mc as 学历,a.byrs as 毕业人数,d.f1 as 用人单位需求数,"
        "d.f2 as 已签约人数,d.f3 as 升学或出国人数,d.f4 as 有意向单位人数,d.f5 as 自主创业人数,"
        "d.f6 as 就业困难人数,d.f7 as 其中家庭困难人数",
        " order by d.yxzy_h", who, period, round);
}

Sql majorsToReport(const Reporter& who, const Round& round)
{
    // Serves as both select list and group by list of the inner select. A column added here
    // reaches both, which keeps the grouping valid.
    const QString major = "y.yx_h,y.yxzy_h,y.yxzy_nf,y.yxzy_mc,y.bxcc_h,y.xz,y.xq_x,y.x";
    // The round is tested in the on clause of the left join, not in a where: there it would drop
    // the majors that have no row yet, whose null sbsj_h marks them as unreported.
    return {concat("select a.yxzy_h,a.yxzy_mc||'(系：'||nvl(a.x,'')||')('||b.bxcc_mc||')' as zymc,"
                   "a.yxzy_mc,b.bxcc_mc,a.xz,a.xq_x,a.x,a.byrs,d.sbsj_h from (select ",
                   major, ",count(p.xsda_h) as byrs from y_yxzy y join p_pq p on ", kMajorOfStudent,
                   " join y_user_zy u on ", kUserOfMajor,
                   " where p.dazt_h>=10 and y.yx_h=? and y.yxzy_nf=? group by ", major,
                   ") a join c_bxcc b on b.bxcc_h=a.bxcc_h left join y_sbsj_detail d"
                   " on d.yx_h=a.yx_h and d.yxzy_h=a.yxzy_h and d.yxzy_nf=a.yxzy_nf and d.sbsj_h=?"
                   " order by a.yxzy_h"),
            {who.user, who.institution, round.year, round.key}};
}

Sql unreportedMajors(const Reporter& who, const Round& round)
{
    // Unlike majorsToReport(), this neither narrows to the user's majors nor tests dazt_h, so
    // students in every state count. The figure columns are blank, under the headings that
    // majorExport() uses. `not in` needs non-null keys from the inner select, as a single null
    // would leave no rows.
    return {
        "select y.yxzy_h as 专业编号,y.yxzy_mc as 专业名称,y.xq_x as 校区,y.x as 系,y.xz as 学制,"
        "b.bxcc_mc as 学历,a.byrs as 毕业人数,'' as 用人单位需求数,'' as 已签约人数,'' as 升学或出国人数,"
        "'' as 有意向单位人数,'' as 自主创业人数,'' as 就业困难人数,'' as 其中家庭困难人数"
        " from y_yxzy y join c_bxcc b on b.bxcc_h=y.bxcc_h"
        " join (select yxzy_h1,count(xsda_h) as byrs from p_pq where yx_h1=? and yxzy_nf1=? group by yxzy_h1) a"
        " on a.yxzy_h1=y.yxzy_h where y.yx_h=? and y.yxzy_nf=? and y.yxzy_h not in"
        " (select yxzy_h from y_sbsj_detail where yx_h=? and yxzy_nf=? and sbsj_h=?)"
        " order by y.bxcc_h,y.yxzy_h",
        {who.institution, round.year, who.institution, round.year, who.institution, round.year, round.key}};
}

Sql previousInstitutionRow(const Reporter& who, const Round& round)
{
    return selectPrevious(numbered("f%1", 6), "yxzy_h=0", who, round);
}

Sql previousMajorRows(const Reporter& who, const Round& round)
{
    // Adds the review state and a seventh figure to what the institution's row has.
    return selectPrevious(numbered("f%1", 7) + ",shzt", "yxzy_h>0", who, round);
}

Sql institutionFigures(const Reporter& who, const Round& round)
{
    // The condition here has two question marks, so round key and institution lead the values.
    // Figures f1, f2 and f4 become c1 to c3, with bands rs1 to rs3, rs4 to rs6 and rs7 to rs9.
    // bys, yjs, bks and zks are constant zeros; graduates are counted by graduatesByLevel(). The
    // final test on d.yx_h means that no row comes back when the institution has no row of its
    // own.
    return {concat("select s.sbsj_h,s.title,s.nf,0 as bys,0 as yjs,0 as bks,0 as zks,",
                   numbered("sum(a.c%1) as c%1", 3), ",", numbered("sum(a.rs%1) as rs%1", 9), ",",
                   numbered("sum(d.f%1) as f%1", 6), " from y_sbsj s left join (",
                   sumsByRound({"f1", "f2", "f4"}, "d.sbsj_h=? and d.yx_h=?"), ") a on a.sbsj_h=s.sbsj_h",
                   " left join y_sbsj_detail d on d.sbsj_h=s.sbsj_h and d.yxzy_h=0 and d.yx_h=?"
                   " where s.sbsj_h=? and d.yx_h=? group by s.sbsj_h,s.title,s.nf"),
            {round.key, who.institution, who.institution, round.key, who.institution}};
}

Sql graduatesByLevel(const Reporter& who, const Round& round)
{
    // Grouped by level but labelled by band, so a band can come back in several rows: levels 1131
    // and 1133 both give '02'. A reader has to add them up, and to expect a null bxcc for levels
    // outside the bands.
    return {concat("select y.yx_h,y.yxzy_nf,", kBandCode,
                   ",count(p.xsda_h) as byrs from p_pq p join y_yxzy y on ", kMajorOfStudent,
                   " where p.dazt_h>=10 and y.yxzy_nf=? and y.yx_h=?",
                   " group by y.yx_h,y.yxzy_nf,y.bxcc_h order by y.yx_h,y.bxcc_h"),
            {round.year, who.institution}};
}

Sql figuresByCategory(const Reporter& who, Period period, const Round& round, Band band)
{
    // Graduates per major of the one band asked for. The band's number indexes kInBand, so it must
    // lie between 0 and 2.
    const QString graduates =
        concat("select y.yx_h,y.yxzy_h,y.yxzy_nf,", kBandCode, ",", kCategory,
               ",count(p.xsda_h) as byrs from p_pq p join y_yxzy y on ", kMajorOfStudent,
               " where p.dazt_h>=10 and y.yxzy_nf=? and y.yx_h=? and ", kInBand[int(band)],
               " group by y.yx_h,y.yxzy_h,y.yxzy_nf,y.bxcc_h,y.zylb_h");
    // Students behind each reported row. For an open round only states from 10 up count, for an
    // ended one every state does.
    const QString reported = concat(
        "select d.yx_h,d.yxzy_h,d.yxzy_nf,count(p.xsda_h) as sbrs from p_pq p join y_sbsj_detail d on ",
        kStudentsOfRow, " and d.sbsj_h=?", period == Period::Open ? " where p.dazt_h>=10" : "",
        " group by d.yx_h,d.yxzy_h,d.yxzy_nf");
    // The user's majors are joined through d, so a major without a row in the round drops out in
    // spite of the left join. The values follow the nesting: two for `graduates`, the round for d,
    // the round again inside `reported`, then the user.
    return {
        concat(
            "select a.bxcc,a.zylb,", numbered("sum(d.f%1) as f%1", 7),
            ",sum(a.byrs) as bys,sum(b.sbrs) as sbrs from (", graduates, ") a",
            " left join y_sbsj_detail d on d.yx_h=a.yx_h and d.yxzy_h=a.yxzy_h and d.yxzy_nf=a.yxzy_nf"
            " and d.sbsj_h=? and d.yxzy_h>0 left join (",
            reported, ") b on b.yx_h=d.yx_h and b.yxzy_h=d.yxzy_h and b.yxzy_nf=d.yxzy_nf",
            " join y_user_zy u on u.yx_h=d.yx_h and u.yxzy_nf=d.yxzy_nf and u.yxzy_h=d.yxzy_h and u.yx_uid=?"
            " group by a.bxcc,a.zylb order by a.bxcc,a.zylb"),
        {round.year, who.institution, round.key, round.key, who.user}};
}

} // namespace kovra::rounds
