/*
 * Composes the SQL of the certificate windows together with its bound values; nothing is run here.
 * The texts are put together from shared fragments, so the table aliases in a column fragment must
 * exist in the joins it is combined with. Values are bound by position: the governed joins hold
 * the first placeholder, so wherever they are used the user comes first in the list. Those queries
 * see only majors assigned to the user, while institutionLookUp and studentsOfMajor have no such
 * limit.
 */
#include "modules/modcertificates/certificate_queries.h"

namespace kovra::certificates {
namespace {

// Opens the statement and needs the aliases p, zg, yx, zy and bx. A sex other than 1, null
// included, reads as female.
constexpr char kFirstColumns[] = "select p.xsda_h,zg.zgdw_mc,p.jtdwmc,p.yxzy_nf1,yx.yx_mc,p.xm,"
                                 "case when p.xb=1 then '男' else '女' end xb,zy.yxzy_mc,bx.bxcc_mc";
// Starts with a comma, like the next fragment, so that further columns can be put in between, as
// studentStates does.
constexpr char kLastColumns[] = ",zy.xz,dq.dq_mc,p.bdz_h,p.comm";
// Needs the class table bj, which institutionLookUp does not join; that query therefore goes
// without these columns.
constexpr char kPlaceColumns[] = ",zy.xq_x,zy.x,bj.yxbj_mc";

// The inner joins drop a row without a matching institution, major or assignment to the user. The
// left joins keep a row whose code has no entry and leave the name null. The placeholder stands
// before any where clause, hence the user's place at the head of the values.
constexpr char kGovernedJoins[] =
    " from p_pq p join y_yx yx on p.yx_h1=yx.yx_h"
    " join y_yxzy zy on p.yx_h1=zy.yx_h and p.yxzy_h1=zy.yxzy_h and p.yxzy_nf1=zy.yxzy_nf"
    " join y_user_zy uz on p.yx_h1=uz.yx_h and p.yxzy_h1=uz.yxzy_h and p.yxzy_nf1=uz.yxzy_nf and uz.yx_uid=?"
    " left join c_bxcc bx on zy.bxcc_h=bx.bxcc_h left join c_zgdw zg on p.zgdw_h=zg.zgdw_h"
    " left join c_dq dq on p.dq_dwszd=dq.dq_h left join y_yxbj bj on p.yxbj_h=bj.yxbj_h"
    " left join c_dwxz xz on xz.dwxz_h=p.dwxz_h";

// The first piece is made a QString because two character arrays cannot be added. Mind the two
// meanings of xz: a column of zy, and the alias of the table c_dwxz.
QString fullRow()
{
    return QString(kFirstColumns) + kLastColumns + kPlaceColumns + ",p.xh,xz.dwxz_mc";
}

// Starts with "and", so it has to follow a where clause. A student counts as unconfirmed only if
// sfdy_bdz is above zero and bdzff is still null.
constexpr char kUnconfirmed[] = " and p.sfdy_bdz>0 and p.bdzff is null";
// A negative start counts from the end: a number ending in 00012 is sorted by these five
// characters, whatever stands before them.
constexpr char kByNumber[] = " order by substr(p.bdz_h,-5)";

} // namespace

Sql governedLookUp(const Scope& scope, const QString& number)
{
    return {fullRow() + kGovernedJoins + " where p.bdz_h=? and p.yx_h1=? and p.yxzy_nf1=?",
            {scope.user, number, scope.institution, scope.year}};
}

// Left joins throughout, so a record is found even if its major has no entry. There is no user
// placeholder, so the number comes first.
Sql institutionLookUp(const Scope& scope, const QString& number)
{
    return {QString(kFirstColumns) + kLastColumns
                + ",p.xh,xz.dwxz_mc from p_pq p left join y_yx yx on p.yx_h1=yx.yx_h"
                  " left join y_yxzy zy on p.yx_h1=zy.yx_h and p.yxzy_h1=zy.yxzy_h and p.yxzy_nf1=zy.yxzy_nf"
                  " left join c_bxcc bx on zy.bxcc_h=bx.bxcc_h left join c_zgdw zg on p.zgdw_h=zg.zgdw_h"
                  " left join c_dq dq on p.dq_dwszd=dq.dq_h left join c_dwxz xz on xz.dwxz_h=p.dwxz_h"
                  " where p.bdz_h=? and p.yx_h1=? and p.yxzy_nf1=?",
            {number, scope.institution, scope.year}};
}

// The conditions come without a leading "and" and bring their own values, which land after the
// three fixed ones, as their placeholders do in the text. A condition with "or" needs its own
// brackets, since it is joined by a plain "and". The sort order must be added last.
Sql receiptSearch(const Scope& scope, bool confirmed, const Sql& conditions)
{
    Sql sql{fullRow() + kGovernedJoins + " where p.yx_h1=? and p.yxzy_nf1=?"
                + (confirmed ? " and p.bdzff is not null" : kUnconfirmed),
            {scope.user, scope.institution, scope.year}};
    if (!conditions.isEmpty())
        sql += Sql(" and ") + conditions;
    return sql + Sql(kByNumber);
}

// Gives the same statement as receiptSearch for unconfirmed students with no conditions.
Sql unconfirmedOfGovernedMajors(const Scope& scope)
{
    return {fullRow() + kGovernedJoins + " where p.yx_h1=? and p.yxzy_nf1=?" + kUnconfirmed + kByNumber,
            {scope.user, scope.institution, scope.year}};
}

Sql issueCounts(const Scope& scope, const QString& grouping)
{
    // Each pair holds the selected columns with their titles and the same columns without titles
    // for the group by clause. A column added to the first must be added to the second as well.
    const QHash<QString, std::pair<QString, QString>> groupings{
        {"校区", {"zy.xq_x \"校区\"", "zy.xq_x"}},
        {"系", {"zy.x \"系\"", "zy.x"}},
        {"专业", {"p.yxzy_h1 \"专业号\",zy.yxzy_mc \"专业\"", "p.yxzy_h1,zy.yxzy_mc"}},
        {"班级", {"bj.yxbj_mc \"班级\"", "bj.yxbj_mc"}},
    };
    // An unknown grouping falls back to the campus. The caller's text serves only as a key and
    // does not enter the statement.
    const auto [columns, groupBy] = groupings.value(grouping, groupings["校区"]);
    // Each student has one bdzff, so the last three sums do not overlap. One with sfdy_bdz 1 and
    // bdzff 20 counts as due and as issued, but no longer as received by the institution.
    return {
        "select " + columns
            + ",sum(case when p.sfdy_bdz>0 then 1 else 0 end) \"应收到\","
              "sum(case when p.bdzff=10 then 1 else 0 end) \"院校收到\","
              "sum(case when p.bdzff=20 then 1 else 0 end) \"发放学生\","
              "sum(case when p.bdzff=30 then 1 else 0 end) \"回收\""
              " from p_pq p join y_yxzy zy on p.yx_h1=zy.yx_h and p.yxzy_h1=zy.yxzy_h and p.yxzy_nf1=zy.yxzy_nf"
              " join y_user_zy uz on p.yx_h1=uz.yx_h and p.yxzy_h1=uz.yxzy_h and p.yxzy_nf1=uz.yxzy_nf"
              " and uz.yx_uid=? left join y_yxbj bj on p.yxbj_h=bj.yxbj_h"
              " where p.yx_h1=? and p.yxzy_nf1=? group by "
            + groupBy,
        {scope.user, scope.institution, scope.year}};
}

// A student with bdzff 10, 20 or 30 is confirmed; one with sfdy_bdz above zero and no bdzff is
// unconfirmed. With sfdy_bdz 0 and no bdzff, a student is in neither count, so the two need not
// add up to the size of the major.
Sql receiptCountsByMajor(const Scope& scope)
{
    return {
        "select p.yxzy_h1,zy.yxzy_mc,zy.xz,zy.x,zy.xq_x,"
        "sum(case when p.bdzff in (10,20,30) then 1 else 0 end) cnt_qr,"
        "sum(case when p.sfdy_bdz>0 and p.bdzff is null then 1 else 0 end) cnt_wqr"
        " from p_pq p join y_yxzy zy on p.yx_h1=zy.yx_h and p.yxzy_h1=zy.yxzy_h and p.yxzy_nf1=zy.yxzy_nf"
        " join y_user_zy uz on p.yx_h1=uz.yx_h and p.yxzy_h1=uz.yxzy_h and p.yxzy_nf1=uz.yxzy_nf and uz.yx_uid=?"
        " where p.yx_h1=? and p.yxzy_nf1=? group by p.yxzy_h1,zy.yxzy_mc,zy.xz,zy.x,zy.xq_x order by p.yxzy_h1",
        {scope.user, scope.institution, scope.year}};
}

// Does not check the user: in the receipt window the major comes from receiptCountsByMajor, which
// lists assigned majors only.
Sql studentsOfMajor(const Scope& scope, const QString& major, bool confirmed)
{
    return {QString(kFirstColumns) + kLastColumns + kPlaceColumns
                + ",p.xh from p_pq p left join y_yx yx on p.yx_h1=yx.yx_h"
                  " left join y_yxzy zy on p.yx_h1=zy.yx_h and p.yxzy_h1=zy.yxzy_h and p.yxzy_nf1=zy.yxzy_nf"
                  " left join c_bxcc bx on zy.bxcc_h=bx.bxcc_h left join c_zgdw zg on p.zgdw_h=zg.zgdw_h"
                  " left join c_dq dq on p.dq_dwszd=dq.dq_h left join y_yxbj bj on p.yxbj_h=bj.yxbj_h"
                  " where p.yx_h1=? and p.yxzy_nf1=? and p.yxzy_h1=?"
                + (confirmed ? " and p.bdzff is not null" : kUnconfirmed) + kByNumber,
            {scope.institution, scope.year, major}};
}

Sql studentStates(const Scope& scope, const QString& name, const QString& number)
{
    // A null bdzff becomes 0 under the same name, so the state column has a number to word for
    // students not yet confirmed.
    Sql sql{QString(kFirstColumns) + ",nvl(p.bdzff,0) bdzff" + kLastColumns + kPlaceColumns
                + ",p.xh,xz.dwxz_mc" + kGovernedJoins + " where p.yx_h1=? and p.yxzy_nf1=? and p.sfdy_bdz>0",
            {scope.user, scope.institution, scope.year}};
    // The name matches by its beginning, the number exactly; given both, a student must meet both.
    // Each condition is added with its value, which keeps placeholders and values in step.
    if (!name.isEmpty())
        sql += Sql(" and p.xm like ?", {name + "%"});
    if (!number.isEmpty())
        sql += Sql(" and p.bdz_h=?", {number});
    return sql;
}

} // namespace kovra::certificates
