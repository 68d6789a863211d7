/*
 * Builds the SQL for the agreement screens. Both searches start from the same columns and joins,
 * hand their statement to addConditions, which appends a condition for each filled box and counts
 * them, and let finish turn the outcome into a sorted statement or a refusal. Bound values must
 * follow the order of the question marks in the text.
 */
#include "modules/modagreements/agreement_queries.h"

#include "modules/modagreements/agreement_rules.h"
#include "platform/data/text.h"

namespace kovra::agreements {
namespace {

constexpr char kStudentColumns[] =
    "select p.xm,zy.yxzy_mc,p.xh,p.jyxys_tm,p.xsda_h,yx.yx_mc,zy.bxcc_h,bx.bxcc_mc,p.sfz_h,p.jtlxdh,p.jtlxdz,"
    "dq.dq_mc,dq.dq_sheng,dq.dq_shi,dq.dq_xian,p.zzmm_h,zz.zzmm_mc,p.yxzy_nf1,bj.yxbj_mc";

// Inner joins drop a student whose region or major has no matching row; the class is left-joined,
// so a student without one stays. The join to y_user_zy ties majors to users, and the searches
// then fix the user by uz.yx_uid.
constexpr char kStudentJoins[] =
    " from p_pq p join c_dq dq on dq.dq_h=p.dq_syd join y_yx yx on yx.yx_h=p.yx_h1"
    " join c_zzmm zz on zz.zzmm_h=p.zzmm_h"
    " left join y_yxbj bj on bj.yx_h=p.yx_h1 and bj.bynf=p.yxzy_nf1 and bj.yxbj_h=p.yxbj_h"
    " join y_yxzy zy on zy.yx_h=p.yx_h1 and zy.yxzy_h=p.yxzy_h1 and zy.yxzy_nf=p.yxzy_nf1"
    " join y_user_zy uz on uz.yx_h=p.yx_h1 and uz.yxzy_nf=p.yxzy_nf1 and uz.yxzy_h=p.yxzy_h1"
    " join c_bxcc bx on bx.bxcc_h=zy.bxcc_h";

/// The barcode's number, null for a barcode that is none: a rebinding may store any text, and the server
/// fails the whole statement on a text that to_number cannot read.
constexpr char kBarcodeNumber[] =
    "to_number(case when regexp_like(p.jyxys_tm,'^ *[-+]?[0-9]+ *$') then p.jyxys_tm end)";

// Items a and b give " and (p.xm like ? or p.xm like ?)" with %a% and %b%. The list must not be
// empty, or the brackets would be; searchItems returns at least one item for a trimmed text that
// is not empty.
Sql likeAny(const QString& column, const QStringList& items)
{
    QList<Sql> tests;
    for (const QString& item : items)
        tests.append(Sql(column + " like ?", {"%" + item + "%"}));
    return Sql(" and (") + Sql::join(tests, " or ") + Sql(")");
}

Sql like(const QString& column, const QString& text)
{
    return {" and " + column + " like ?", {"%" + text + "%"}};
}

/// The counted conditions; false with the refusal when a barcode is no number.
bool addConditions(Sql& sql, int& counted, QString& refusal, const Criteria& c, bool splits)
{
    const auto add = [&](const Sql& condition) {
        sql += condition;
        ++counted;
    };
    if (!c.names.isEmpty())
        add(splits ? likeAny("p.xm", searchItems(c.names)) : like("p.xm", c.names));
    if (!c.major.isEmpty())
        add(like("zy.yxzy_mc", c.major));
    if (!c.numbers.isEmpty())
        add(splits ? likeAny("p.xh", searchItems(c.numbers)) : like("p.xh", c.numbers));
    if (!c.campus.isEmpty())
        add(like("zy.xq", c.campus));
    if (!c.department.isEmpty())
        add(like("zy.x", c.department));
    // Added without counting, so a range alone is still refused by finish.
    if (c.range == Criteria::Range::Bound)
        sql += Sql(" and p.jyxys_tm is not null");
    else if (c.range == Criteria::Range::Unbound)
        sql += Sql(" and p.jyxys_tm is null");
    if (!c.firstBarcode.isEmpty()) {
        const std::optional<int> first = barcodeNumber(c.firstBarcode);
        if (!first) {
            refusal = "起始条形码错误！";
            return false;
        }
        // A barcode that is no number compares as null, so giving either bound leaves out students
        // without a numeric barcode.
        add({concat(" and ", kBarcodeNumber, ">=to_number(?)"), {*first}});
    }
    if (!c.lastBarcode.isEmpty()) {
        const std::optional<int> last = barcodeNumber(c.lastBarcode);
        if (!last) {
            refusal = "截止条形码错误！";
            return false;
        }
        add({concat(" and ", kBarcodeNumber, "<=to_number(?)"), {*last}});
    }
    return true;
}

Search finish(Sql sql, int counted, QString refusal, bool fine)
{
    // A bad barcode is reported before a missing condition, because addConditions may have stopped
    // before counting anything.
    if (!fine)
        return {{}, refusal};
    if (counted == 0)
        return {{}, "请至少输入一个条件！"};
    sql += Sql(concat(" order by ", kBarcodeNumber));
    return {sql, {}};
}

} // namespace

Search issueSearch(const Scope& scope, const Criteria& criteria)
{
    // `0 xz` starts every student unticked. The joined maximum of fssj is the latest binding time,
    // null for a student with no history.
    Sql sql{
        QString(kStudentColumns) + ",gj.sj,0 xz" + kStudentJoins
            + " left join (select xsda_h,max(fssj) sj from p_jyxys_gj group by xsda_h) gj on gj.xsda_h=p.xsda_h"
              " where p.yx_h1=? and p.yxzy_nf1=? and uz.yx_uid=?",
        {scope.institution, scope.year, scope.user}};
    int counted = 0;
    QString refusal;
    const bool fine = addConditions(sql, counted, refusal, criteria, true);
    return finish(sql, counted, refusal, fine);
}

Search managementSearch(const Scope& scope, const Criteria& criteria)
{
    Sql sql{QString(kStudentColumns) + kStudentJoins
                + " where p.yx_h1=? and p.yxzy_nf1=? and uz.yx_uid=? and p.jyxys_tm is not null",
            {scope.institution, scope.year, scope.user}};
    int counted = 0;
    QString refusal;
    // The statement already demands a barcode, so a range of Unbound would contradict it and find
    // nobody.
    Criteria asTyped = criteria;
    asTyped.range = Criteria::Range::Any;
    const bool fine = addConditions(sql, counted, refusal, asTyped, false);
    return finish(sql, counted, refusal, fine);
}

Sql bindingHistory(const QString& student)
{
    return {"select jyxys_tm,fssj,cbyy from p_jyxys_gj where xsda_h=? order by fssj desc", {student}};
}

Sql bindingCounts(const Scope& scope, const QString& grouping)
{
    struct Grouping
    {
        const char* column;
        const char* groupBy;
        const char* orderBy;
    };
    // Majors are grouped by key as well as name, so two majors of the same name stay separate
    // rows.
    const QHash<QString, Grouping> groupings{
        {"校区", {"zy.xq_x", "zy.xq_x", "zy.xq_x"}},
        {"系", {"zy.x", "zy.x", "zy.x"}},
        {"专业", {"zy.yxzy_mc", "zy.yxzy_h,zy.yxzy_mc,zy.bxcc_h", "zy.bxcc_h,zy.yxzy_mc"}},
        {"班级", {"bj.yxbj_mc", "bj.yxbj_mc", "bj.yxbj_mc"}},
    };
    // An unknown grouping counts by major, under the heading that was passed in.
    const Grouping g = groupings.value(grouping, groupings["专业"]);
    // The user comes first here, unlike in the searches, because its question mark stands in a
    // join before the where clause. A student counts as rebound from the second history row on;
    // one without history has a null n and adds 0.
    return {
        QString(
            "select %1 \"%2\",count(*) \"总人数\",sum(case when p.jyxys_tm is null then 1 else 0 end) \"未绑定\","
            "sum(case when p.jyxys_tm is null then 0 else 1 end) \"已绑定\",sum(case when gj.n>1 then 1 else 0 end) \"重新绑定\""
            " from p_pq p join y_yxzy zy on zy.yx_h=p.yx_h1 and zy.yxzy_h=p.yxzy_h1 and zy.yxzy_nf=p.yxzy_nf1"
            " join y_user_zy uz on uz.yx_h=p.yx_h1 and uz.yxzy_h=p.yxzy_h1 and uz.yxzy_nf=p.yxzy_nf1"
            " and uz.yx_uid=? left join y_yxbj bj on bj.yxbj_h=p.yxbj_h"
            " left join (select xsda_h,count(*) n from p_jyxys_gj group by xsda_h) gj on gj.xsda_h=p.xsda_h"
            " where p.yx_h1=? and p.yxzy_nf1=? group by %3 order by %4")
            .arg(g.column, grouping, g.groupBy, g.orderBy),
        {scope.user, scope.institution, scope.year}};
}

} // namespace kovra::agreements
