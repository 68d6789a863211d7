/*
 * Builds the SQL for archive destinations, transfer forms, archive status, delivery notes and
 * receiving statistics; nothing is executed here. Statements are put together from pieces that
 * pair a text with the values for its question marks, so the order of the pieces is also the order
 * of the values. Typed search texts travel as such values, while column names, aliases and sort
 * orders are pasted in from fixed strings. Shared helpers supply the joins, and the condition
 * pieces refer to the table aliases those joins define, so aliases must be changed on both sides
 * together.
 */
#include "modules/modarchives/archive_queries.h"

namespace kovra::archives {
namespace {

// Pattern for a match anywhere in the text: "ab" becomes "%ab%".
QString like(const QString& value)
{
    return "%" + value + "%";
}

} // namespace

QString destinationByLevel(const QString& record, const QString& major, const QString& authority)
{
    // Opening shared by both inner cases; each adds its own else. The aliases become part of the
    // SQL text, so callers pass fixed names.
    const QString own = record + ".usedaqx=1 then " + record + ".daqx";
    // There is no outer else, so a level such as 1123 yields null. With level 1121 and usedaqx 0
    // the result is jtdwmc; with 1125 and usedaqx 0 it is zgdw_mc.
    return concat("case when ", major, ".bxcc_h<=1121 then case when ", own, " else ", record, ".jtdwmc end",
                  " when ", major, ".bxcc_h>=1125 then case when ", own, " else ", authority,
                  ".zgdw_mc end end");
}

Sql destinationsWhere(const Scope& scope, int field, const QString& value)
{
    // A column name cannot be a bound value, so the index picks one from this list. An index
    // outside it, such as -1 or 5, falls back to p.xm.
    static const QStringList kFields{"p.xm", "p.xh", "z.yxzy_mc", "z.x", "z.xq_x"};
    // The inner join to y_user_zy limits the result to majors assigned to the user. The authority
    // and unit type are left joins, so students lacking them are still listed.
    return Sql{"select 0 ss,p.xsda_h,p.xm,decode(p.xb,1,'男 ',2,'女 ','') xbmc,p.sfz_h,p.xh,z.yxzy_mc,z.xq_x,z.x,"
               "d.zgdw_mc,p.jtdwmc,w.dwxz_mc,p.usedaqx,p.daqx,p.daqxyjdz,p.daqxyzbm,p.bdz_h,y.yx_mc from p_pq p"
               " join y_yx y on y.yx_h=p.yx_h1"
               " join y_yxzy z on z.yxzy_h=p.yxzy_h1 and z.yxzy_nf=p.yxzy_nf1 and z.yx_h=p.yx_h1"
               " join y_user_zy u on u.yx_h=p.yx_h1 and u.yxzy_nf=p.yxzy_nf1 and u.yxzy_h=p.yxzy_h1"
               " left join c_zgdw d on d.zgdw_h=p.zgdw_h left join c_dwxz w on w.dwxz_h=p.dwxz_h"
               " where u.yx_uid=? and p.yxzy_nf1=?",
               {scope.user, scope.year}}
           + Sql{" and " + kFields.value(field, kFields.first()) + " like ? order by p.xh", {like(value)}};
}

Sql importCandidates(const Scope& scope, const QString& major)
{
    // The condition on u.yx_uid drops students whose major is not assigned to the user, although
    // the table is joined with a left join.
    return {"select p.xsda_h,p.xm,y.yxzy_mc from p_pq p"
            " left join y_yxzy y on y.yxzy_h=p.yxzy_h1 and y.yx_h=p.yx_h1 and y.yxzy_nf=p.yxzy_nf1"
            " left join y_user_zy u on u.yx_h=p.yx_h1 and u.yxzy_nf=p.yxzy_nf1 and u.yxzy_h=p.yxzy_h1"
            " where p.yxzy_h1=? and p.yx_h1=? and p.yxzy_nf1=? and u.yx_uid=?",
            {major, scope.institution, scope.year, scope.user}};
}

Sql governedMajors(const Scope& scope)
{
    // Folds the major into one display text: name A, level B, xz 4, campus C and department D give
    // "A[B][4年][C][D]". A missing campus leaves an empty pair of brackets.
    return {
        "select a.yxzy_h,a.yxzy_mc||'['||c.bxcc_mc||']['||a.xz||'年]['||nvl(a.xq_x,'')||']['||a.x||']' yxzy_mc"
        " from y_yxzy a join y_user_zy b on b.yx_h=a.yx_h and b.yxzy_h=a.yxzy_h and b.yxzy_nf=a.yxzy_nf"
        " join c_bxcc c on c.bxcc_h=a.bxcc_h where b.yx_uid=? and a.yxzy_nf=? order by a.yxzy_h",
        {scope.user, scope.year}};
}

Sql printConditions(const Scope& scope, const PrintSearch& search)
{
    // Uses the aliases p, u, t and d of printFrom(), so the result fits only statements built
    // there. It is never empty and starts without "and", as it follows "where" directly.
    Sql conditions{"p.yx_h1=? and p.yxzy_nf1=? and p.dazt_h>=30 and u.yx_uid=?",
                   {scope.institution, scope.year, scope.user}};
    if (!search.major.isEmpty())
        conditions += Sql{" and p.yxzy_h1=?", {search.major}};
    // t holds the students that have a p_yxdadt record, so a null there means none exists. The
    // early return is what makes the remaining filters ignored.
    if (search.unprintedOnly)
        return conditions + " and t.xsda_h is null";
    // The text may occur in the student's own destination or in the authority's name, hence two
    // values. The brackets keep the "or" from undoing the conditions before it.
    if (!search.destination.isEmpty())
        conditions += Sql{" and (p.daqx like ? or d.zgdw_mc like ?)",
                          {like(search.destination), like(search.destination)}};
    if (!search.name.isEmpty())
        conditions += Sql{" and p.xm like ?", {like(search.name)}};
    return conditions;
}

namespace {

// Common body of the print list and the export, which thus show the same students in the same
// order. The grouped subquery t keeps the highest yxdadt_h per student; joining p_yxdadt directly
// would repeat a student once per record.
Sql printFrom(const QString& columns, const Sql& conditions)
{
    return Sql{"select " + columns
               + " from p_pq p"
                 " left join y_yxzy z on z.yx_h=p.yx_h1 and z.yxzy_h=p.yxzy_h1 and z.yxzy_nf=p.yxzy_nf1"
                 " left join c_zgdw d on d.zgdw_h=p.zgdw_h left join y_yx y on y.yx_h=p.yx_h1"
                 " left join c_dwxz w on w.dwxz_h=p.dwxz_h"
                 " left join y_user_zy u on u.yx_h=p.yx_h1 and u.yxzy_nf=p.yxzy_nf1 and u.yxzy_h=p.yxzy_h1"
                 " left join (select xsda_h,max(yxdadt_h) yxdadt_h from p_yxdadt group by xsda_h) t"
                 " on t.xsda_h=p.xsda_h left join p_yxdadt h on h.yxdadt_h=t.yxdadt_h"
                 " left join c_bxcc b on b.bxcc_h=z.bxcc_h where "}
           + conditions + " order by z.bxcc_h,z.xq_x,z.x,z.yxzy_mc,p.xh";
}

} // namespace

Sql printRows(const Sql& conditions)
{
    return printFrom(
        "0 xz,p.xsda_h,p.xm,decode(p.xb,1,'男 ',2,'女 ','') xbmc,z.yxzy_mc,p.dazt_h,p.jtdwmc,w.dwxz_mc,"
            + destinationByLevel("p", "z", "d")
            + " daqx,p.daqxyjdz,p.daqxyzbm,y.yx_mc,y.lxdz,y.yzbm,p.xh,'                    ' bh,"
              "p.bdz_h,p.yxzy_nf1,z.xq_x,z.x",
        conditions);
}

Sql printExport(const Sql& conditions)
{
    return printFrom(
        "p.xm 姓名,decode(p.xb,1,'男 ',2,'女 ','') 性别,p.xh 学号,z.yxzy_mc 专业,b.bxcc_mc 学历,z.xz 学制,"
        "z.xq_x 校区,z.x 系,p.jtdwmc 单位名称,w.dwxz_mc 单位性质,d.zgdw_mc 主管单位,"
            + destinationByLevel("p", "z", "d")
            + " 档案去向,p.daqxyjdz 邮寄地址,p.daqxyzbm 邮政编码,p.bdz_h 报到证号",
        conditions);
}

namespace {

// Tail of both status queries. It begins with " and", so the statement before it must already have
// a condition, and it ends with the sort order, so nothing can be added after it.
Sql statusConditions(const StatusSearch& search)
{
    Sql conditions;
    if (!trim(search.name).isEmpty())
        conditions += Sql{" and p.xm like ?", {like(trim(search.name))}};
    if (!trim(search.number).isEmpty())
        conditions += Sql{" and p.xh like ?", {like(trim(search.number))}};
    // The year is bound in every case, unlike the name and number, which are left out when blank.
    return conditions + Sql{" and p.yxzy_nf1=? order by p.yx_h1,p.yxzy_nf1,p.yxzy_h1,p.xh", {search.year}};
}

// Inner joins, so a student without a matching institution, major, level or unit type is missing
// from both status queries. The aliases x, y, b and xz are used in their column lists.
constexpr char kStatusJoins[] =
    " join y_yx x on x.yx_h=p.yx_h1"
    " join y_yxzy y on y.yx_h=p.yx_h1 and y.yxzy_h=p.yxzy_h1 and y.yxzy_nf=p.yxzy_nf1"
    " join c_bxcc b on b.bxcc_h=y.bxcc_h join c_dwxz xz on xz.dwxz_h=p.dwxz_h";

} // namespace

Sql deferredStatus(const Scope& scope, const StatusSearch& search)
{
    // The first matching branch decides, and the two for dwxz_h 70 to 79 come first. With dwxz_h
    // 75 and sfdy_tm null the text is 未打印条形码 whatever the movement says; with sfdy_tm 1, da_sfzk 1
    // and dzlb 10 it is 档案已入库. Where no branch fits, the status is null. lpad fills zch with
    // zeros, so 42 reads 00042.
    return Sql{concat(
                   "select p.xm 姓名,p.xh 学号,g.zgdw_mc 主管单位,p.jtdwmc 具体单位,p.daqx 档案去向,"
                   "case when p.dwxz_h between 70 and 79 and nvl(p.sfdy_tm,0)=0 then '未打印条形码'"
                   " when p.dwxz_h between 70 and 79 and p.sfdy_tm=1 and nvl(p.da_sfzk,0)=0 then '已打印条形码'"
                   " when p.da_sfzk=1 and dt.dzlb=10 then '档案已入库'"
                   " when p.da_sfzk=1 and dt.dzlb=20 then '档案转出未录机要号'"
                   " when nvl(p.da_sfzk,0)=0 and dt.dzlb=20 then '档案转出已录机要号'"
                   " when nvl(p.da_sfzk,0)=0 and dt.dzlb=30 then '档案借出' end 档案动态,"
                   "dt.fssj 操作时间,p.dabh 条形码,lpad(dt.zch,5,'0') 转出号,dt.jyh 机要号,y.yxzy_mc 专业,"
                   "y.xq_x 校区,y.x 系,b.bxcc_mc 学历 from p_pq p left join c_zgdw g on g.zgdw_h=p.zgdw_h"
                   " left join p_dadt dt on dt.dadt_h=p.dadt_h",
                   kStatusJoins,
                   " where (p.dwxz_h between 70 and 79 or p.dadt_h is not null) and p.dabh is not null"
                   " and p.gxjg_h=? and p.yx_h1=?"),
               {scope.authority, scope.institution}}
           + statusConditions(search);
}

Sql movementStatus(const Scope& scope, const StatusSearch& search)
{
    // Status and time test qssj, then wcsj, in the same order, so the time shown belongs to the
    // status shown. The subquery m picks each student's latest movement, and as an inner join it
    // leaves out students without one. The destination is written out instead of using
    // destinationByLevel(), because the flag usedaqx comes from p_pq but the texts come from the
    // movement.
    return Sql{concat(
                   "select p.xm 姓名,p.xh 学号,x.yx_mc 毕业院校,p.yxzy_nf1 毕业时间,"
                   "case when da.qssj is not null then '签收' when da.wcsj is not null then '转出'"
                   " when d.dzlb=11 then '入库' else '加入转出单' end 档案状态,"
                   "case when da.qssj is not null then da.qssj when da.wcsj is not null then da.wcsj"
                   " else d.fssj end 操作时间,"
                   "da.dazcd_h 单号,d.sbh 识别号,d.bz 备注,da.qsr 签收人,da.qssj 签收时间,da.qsbz 签收备注,"
                   "y.yxzy_mc 专业,y.xq_x 校区,y.x 系,b.bxcc_mc 学历,p.bdz_h 报到证号,z.zgdw_mc 主管单位,"
                   "xz.dwxz_mc 单位性质,"
                   "case when b.bxcc_h<=1121 then case when p.usedaqx=1 then d.daqx else d.jtdwmc end"
                   " when b.bxcc_h>=1125 then case when p.usedaqx=1 then d.daqx else z.zgdw_mc end end 档案去向,"
                   "p.xsda_h 学生档案号 from p_pq p",
                   kStatusJoins,
                   " join (select xsda_h,max(dadt_h) dadt_h from p_dadt group by xsda_h) m on m.xsda_h=p.xsda_h"
                   " join p_dadt d on d.dadt_h=m.dadt_h left join p_dazcd da on da.dazcd_h=d.dazcd_h"
                   " left join c_zgdw z on z.zgdw_h=d.zgdw_h"
                   " where p.gxjg_h=? and xz.xzgl<>2 and p.yx_h1=?"),
               {scope.authority, scope.institution}}
           + statusConditions(search);
}

Sql latestNoteOf(const QString& student)
{
    // The inner query skips movements without a note. If the student has none with a note, max
    // gives null and no row is returned.
    return {"select dazcd_h from p_dadt where dadt_h=(select max(dadt_h) from p_dadt where xsda_h=?"
            " and dazcd_h is not null)",
            {student}};
}

Sql notesOf(const Scope& scope)
{
    // Counts students per note in a subquery and joins it loosely, so a note without students
    // stays in the list with 0. The institution is bound twice, once for the count and once for
    // the notes.
    return {"select a.dsd_h,a.yx_h,a.cdate,a.sdate,a.zl,nvl(c.rs,0) rs from p_yxdsd a left join"
            " (select dsd_h,count(xsda_h) rs from p_pq where yx_h1=? group by dsd_h) c on c.dsd_h=a.dsd_h"
            " where a.yx_h=? order by a.dsd_h",
            {scope.institution, scope.institution}};
}

namespace {

// The title and the order are pasted into the text, so they must be fixed strings. The conditions
// have to use alias a for p_pq and must not be empty.
Sql noteStudents(const QString& certificateTitle, const Sql& conditions, const QString& order)
{
    return Sql{"select 0 选择,a.dabh 条形码,a.bdz_h " + certificateTitle
               + ",a.xm 姓名,b.yxzy_mc 专业,c.bxcc_mc 学历,b.xq_x 校区,b.x 系,"
               + destinationByLevel("a", "b", "d")
               + " 档案去向 from p_pq a join y_yxzy b on b.yx_h=a.yx_h1 and b.yxzy_h=a.yxzy_h1 and"
                 " b.yxzy_nf=a.yxzy_nf1 join c_bxcc c on c.bxcc_h=b.bxcc_h left join c_zgdw d on d.zgdw_h=a.zgdw_h"
                 " where "}
           + conditions + " order by " + order;
}

} // namespace

Sql studentsOffNotes(const Scope& scope, const QString& major, const QString& name)
{
    // A null dsd_h marks a student who is on no note yet.
    Sql conditions{"a.yx_h1=? and a.dsd_h is null and a.yxzy_nf1=?", {scope.institution, scope.year}};
    if (!major.isEmpty())
        conditions += Sql{" and a.yxzy_h1=?", {major}};
    if (!name.isEmpty())
        conditions += Sql{" and a.xm like ?", {like(name)}};
    return noteStudents("报到证号", conditions, "b.bxcc_h,b.yxzy_h,a.xh");
}

Sql studentsOnNote(const Scope& scope, const QString& note)
{
    // Unlike the list of students off notes, this one has no year condition, so a note shows its
    // students of every year.
    return noteStudents("报到证", Sql{"a.yx_h1=? and a.dsd_h=?", {scope.institution, note}},
                        "b.bxcc_h,a.yxzy_h1,a.xh");
}

// Compares archives stored with archives submitted on notes in the same period: first those stored
// but on no note, then those submitted but not stored, last those both submitted and stored. A
// student stored in the period whose note is dated outside it appears in none of them.
QList<Sql> receivingLists(const Scope& scope, QDate from, QDate to)
{
    const QString f = from.toString(u"yyyy-MM-dd");
    // The upper bound is the day after and is excluded, so times during the last day still count:
    // to the 5th means before the 6th at midnight.
    const QString t = to.addDays(1).toString(u"yyyy-MM-dd");
    const int yx = scope.institution;
    // Follows directly after "s." in both uses, so it has to begin with the column name.
    const QString inRange = "fssj>=to_date(?,'yyyy-mm-dd') and fssj<to_date(?,'yyyy-mm-dd')";
    // Stored: kind 11 by the student, kind 10 by the archive number.
    const Sql storedByStudent{
        "select p.xsda_h from p_pq p join p_dadt s on s.xsda_h=p.xsda_h and s.dzlb=11 and s." + inRange
            + " where p.yx_h1=?",
        {f, t, yx}};
    const Sql storedByNumber{"select p.xsda_h from p_pq p join p_dadt s on s.dabh=p.dabh and s.dzlb=10 and s."
                                 + inRange + " where p.yx_h1=?",
                             {f, t, yx}};
    const Sql submitted{"select p.xsda_h from p_yxdsd n join p_pq p on p.dsd_h=n.dsd_h where n.yx_h=? and"
                        " n.cdate>=to_date(?,'yyyy-mm-dd') and n.cdate<to_date(?,'yyyy-mm-dd')",
                        {yx, f, t}};
    // Turns a query for student keys into the displayed columns. The key query sits in the middle
    // as a piece of its own and brings its values along.
    const auto listOf = [&](const Sql& students) {
        return Sql{"select d.dabh 条形码,d.xm 姓名,e.yxzy_mc 专业,f.bxcc_mc 学历,e.xq_x 校区,e.x 系,"
                   + destinationByLevel("d", "e", "g") + " 档案去向 from ("}
               + students
               + ") k join p_pq d on d.xsda_h=k.xsda_h"
                 " join y_yxzy e on e.yx_h=d.yx_h1 and e.yxzy_h=d.yxzy_h1 and e.yxzy_nf=d.yxzy_nf1"
                 " join c_bxcc f on f.bxcc_h=e.bxcc_h left join c_zgdw g on g.zgdw_h=d.zgdw_h"
                 " order by e.bxcc_h,d.yxzy_h1,d.xh";
    };
    // Added to a query that already has a where. Inside the brackets p is the subquery's own p_pq,
    // not the outer one.
    const Sql notSubmitted = Sql{" and p.dsd_h is null and p.xsda_h not in ("} + submitted + ")";
    // The exclusion is added to each half of the union, so its values are bound twice: 12 in all,
    // three for each of the four pieces.
    const Sql list1 = Sql{"select xsda_h from ("} + storedByStudent + notSubmitted
                      + " group by p.xsda_h union " + storedByNumber + notSubmitted + " group by p.xsda_h)";
    // Union drops duplicates, so a student found both by key and by archive number is counted
    // once.
    const Sql stored = Sql{"select xsda_h from ("} + storedByStudent + " union " + storedByNumber + ")";
    const Sql list2 = Sql{"select xsda_h from ("} + submitted + ") where xsda_h not in (" + stored + ")";
    const Sql list3 = Sql{"select xsda_h from ("} + submitted + ") where xsda_h in (" + stored + ")";
    return {listOf(list1), listOf(list2), listOf(list3)};
}

} // namespace kovra::archives
