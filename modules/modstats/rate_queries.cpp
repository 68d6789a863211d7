/*
 * Builds the statements behind the rate statistics. The base set gives the students of the user's
 * majors with at most one application each, `sq`, and the counters are conditional sums over it,
 * grouped by major, campus, department or a code of the application. An outer select works out the
 * average salary and, for the major groupings, the percentages from the counters under the alias
 * `t`. The list of students not counted stands apart: it goes by the student's own record and not
 * by an application or the cut-off day.
 */
#include "modules/modstats/rate_queries.h"

namespace kovra::stats {
namespace {

// Describes one code grouping. The application's column that holds the code can differ from the
// table's key, as `dq_jyldw` does from `dq_h`. The texts are pasted into the statement, not bound.
struct CodeTable
{
    const char* table;
    const char* code;
    const char* name;
    const char* applicationField;
    const char* title;
};

/// In the order of Grouping, from DispatchNature on.
constexpr CodeTable kCodeTables[]{
    {"c_pqxz", "pqxz_h", "pqxz_mc", "pqxz_h", "派遣性质"},
    {"c_yrdw", "yrdw_h", "yrdw_mc", "yrdw_h", "单位类型"},
    {"c_hy_pq", "pqhy_h", "pqhy_mc", "pqhy_h", "单位所属行业"},
    {"c_dq", "dq_h", "dq_mc", "dq_jyldw", "单位所属地区"},
    {"c_zylx", "zylx_h", "zylx_mc", "zylx_h", "职业类型"},
};

// The base set left-joins the application, so a student without an approved one has a null key
// here and does not take part.
Sql takesPart(const RateTerms& terms)
{
    return Sql("sq.pqsq_h is not null and ") + Sql::in("sq.dwxz_h", terms.takingPart);
}

// Narrows takesPart(), so the employed are never more than those taking part, and a nonzero `fz`
// means a nonzero `fm`.
Sql isEmployed(const RateTerms& terms)
{
    return takesPart(terms) + Sql(" and ") + Sql::in("sq.yrdw_h", terms.employed);
}

/// The salary, a text that students and the site fill in ("面议", "3000-5000"), as a number where it is
/// one and null otherwise: the server fails the whole statement on a text that to_number cannot read.
const QString kSalary = "to_number(case when regexp_like(sq.xc,'^ *[0-9]+(\\.[0-9]+)? *$') then sq.xc end)";

// Both bounds are exclusive: 500 and 50000 do not count, 501 does. A text such as "面议" gives null,
// for which the comparison is not true.
Sql paidFairly(const RateTerms& terms)
{
    return isEmployed(terms) + Sql(concat(" and ", kSalary, ">500 and ", kSalary, "<50000"));
}

Sql counted(const Sql& condition, const QString& alias)
{
    return Sql("sum(case when ") + condition + Sql(" then 1 else 0 end) " + alias);
}

Sql waiting(const RateTerms& terms, const QString& prefix, const QString& alias)
{
    return counted(Sql::in("sq.dwxz_h", terms.takingPart)
                       + Sql(" and to_char(sq.yrdw_h) like '" + prefix + "%'"),
                   alias);
}

/// The salaries averaged: their total `zxc` and their number `rs`.
Sql salaryCounters(const RateTerms& terms)
{
    return Sql("sum(case when ") + paidFairly(terms) + Sql(concat(" then ", kSalary, " else 0 end) zxc,"))
           + counted(paidFairly(terms), "rs");
}

/// The students of the scope with their counted application `sq`: the latest that the centre approved by the
/// end of the cut-off day.
Sql baseSet(const RateTerms& terms, bool withMajor)
{
    const Scope& scope = terms.scope;
    const QString cutOff = terms.cutOff.toString(kDateFormat) + " 23:59:59";
    // Applications approved after the cut-off are left out before the greatest key is taken, so an
    // earlier approved one can still count. The left joins keep students without any, who still
    // belong to the student total.
    Sql sql(" from p_pq p join y_user_zy u on u.yx_h=p.yx_h1 and u.yxzy_h=p.yxzy_h1 and u.yxzy_nf=p.yxzy_nf1"
            " left join (select s.xsda_h,max(s.pqsq_h) pqsq_h from p_sqpq s join p_pq q on q.xsda_h=s.xsda_h"
            " where q.yx_h1=? and q.yxzy_nf1=? and s.sqzt=1 and s.shsj<=to_date(?,'yyyy-MM-dd HH24:MI:SS')"
            " group by s.xsda_h) ccc on ccc.xsda_h=p.xsda_h"
            " left join p_sqpq sq on sq.pqsq_h=ccc.pqsq_h",
            {scope.institution, scope.year, cutOff});
    if (withMajor)
        sql += Sql(" join y_yxzy y on y.yx_h=p.yx_h1 and y.yxzy_h=p.yxzy_h1 and y.yxzy_nf=p.yxzy_nf1");
    return sql
           + Sql(" where p.yx_h1=? and p.yxzy_nf1=? and p.dazt_h>=10 and u.yx_uid=?",
                 {scope.institution, scope.year, scope.user});
}

/// The counters of the columns of the major groupings, over the base set grouped by `keys`.
Sql majorCounters(const QString& keys, const RateTerms& terms)
{
    return Sql("select " + keys
               + ",count(p.xsda_h) xsrs,sum(case when p.xb=1 then 1 else 0 end) ns,"
                 "sum(case when p.xb=2 then 1 else 0 end) vs,"
                 "sum(case when sq.dwxz_h>=70 and sq.dwxz_h<80 then 1 else 0 end) zhrs,")
           + counted(takesPart(terms), "fm") + Sql(",") + counted(isEmployed(terms), "fz") + Sql(",")
           + salaryCounters(terms) + Sql(",") + waiting(terms, "902", "djy") + Sql(",")
           + waiting(terms, "903", "zbjy") + Sql(",")
           + counted(isEmployed(terms) + Sql(" and sq.zysfdk=1"), "zydk") + baseSet(terms, true)
           + Sql(" group by " + keys);
}

// `zeroWhen` must hold whenever `fm` is 0, or the division fails. With 3 of 8 the text is 37.50%.
QString rate(const QString& part, const QString& zeroWhen)
{
    return concat("case when ", zeroWhen, " then '0%' else to_char(round(t.", part,
                  "/t.fm*100,2),'fm9999999990.00')||'%' end");
}

// A counted salary is above 500, so a total that is zero or null means nobody was counted, and the
// division by `rs` is not reached.
const QString kAverageSalary = "case when nvl(t.zxc,0)=0 then null else round(t.zxc/t.rs) end 平均薪酬";

/// The columns from 学生总数 on, over the counters `t`.
const QString kMajorColumns =
    "t.xsrs 学生总数,t.ns 男生,t.vs 女生,t.zhrs 暂缓就业人数,t.fm 参加就业人数,t.fz 已就业人数,"
    "t.fm-t.fz-t.zbjy 待就业人数,t.zbjy 暂不就业人数,t.zydk 专业对口人数,"
    + rate("fz", "t.fz=0") + " 就业率," + rate("djy", "t.fm=0 or t.djy=0") + " 待就业率,"
    + rate("zbjy", "t.fm=0 or t.zbjy=0") + " 暂不就业率," + kAverageSalary + ",t.rs 统计薪酬人数,"
    + rate("zydk", "t.fm=0 or t.zydk=0") + " 专业对口率";

// A major with students of several `sfs` values gives a row for each. The inner set identifies the
// major by `yxzy_h` alone, so the where clause picks its entry of this institution and year.
Sql byMajor(const RateTerms& terms)
{
    return Sql("select z.yxzy_mc 专业,decode(t.sfs,null,null,0,'否','是') 师范,z.xq_x 校区,z.x 系,b.bxcc_mc 学历,"
               "z.xz 学制,"
               + kMajorColumns + ",z.bxcc_h from (") // The level's key goes by the subtotals.
           + majorCounters("y.yxzy_h,p.sfs", terms)
           + Sql(") t join y_yxzy z on z.yxzy_h=t.yxzy_h join c_bxcc b on b.bxcc_h=z.bxcc_h"
                 " where z.yx_h=? and z.yxzy_nf=? order by z.xq_x,z.x,z.bxcc_h,z.yxzy_mc,z.xz",
                 {terms.scope.institution, terms.scope.year});
}

Sql byMajorColumn(const QString& field, const QString& title, const RateTerms& terms)
{
    return Sql(concat("select t.", field, " ", title, ",", kMajorColumns, " from ("))
           + majorCounters("y." + field, terms) + Sql(") t order by t." + field);
}

// Starts from the code table, so codes without students keep a row, while students without an
// application or a code match no row and drop out.
Sql byCode(const CodeTable& codes, const RateTerms& terms)
{
    return Sql(concat("select c.", codes.code, " 代码,c.", codes.name, " ", codes.title, ",t.cnt 人数,",
                      kAverageSalary, ",t.rs 统计薪酬人数 from ", codes.table, " c left join (select sq.",
                      codes.applicationField, " code,count(p.xsda_h) cnt,"))
           + salaryCounters(terms) + baseSet(terms, false)
           + Sql(concat(" group by sq.", codes.applicationField, ") t on t.code=c.", codes.code,
                        " order by c.", codes.code));
}

} // namespace

const QStringList kGroupingNames{"学校专业", "学校校区",     "学校系别",     "派遣性质",
                                 "单位类型", "单位所属行业", "单位所属地区", "职业类型"};

bool isByMajor(Grouping grouping)
{
    return grouping <= Grouping::Department;
}

Sql rateFormula(int authority)
{
    return {"select cfg_jyl_fz fz,cfg_jyl_fm fm from x_gsgxjg where gxjg_h=?", {authority}};
}

Sql rateFigures(Grouping grouping, const RateTerms& terms)
{
    switch (grouping) {
    case Grouping::Major:
        return byMajor(terms);
    case Grouping::Campus:
        return byMajorColumn("xq_x", "校区", terms);
    case Grouping::Department:
        return byMajorColumn("x", "系", terms);
    default:
        // The code tables start at DispatchNature, 3, so Region, 6, takes element 3, `c_dq`.
        return byCode(kCodeTables[int(grouping) - int(Grouping::DispatchNature)], terms);
    }
}

// The null test is needed because a null employer type makes `not in` neither true nor false. The
// brackets keep the `or` from loosening the conditions before it.
Sql studentsNotCounted(const RateTerms& terms)
{
    const Scope& scope = terms.scope;
    return Sql("select p.xm 姓名,p.xh 学号,xb.xbmc 性别,y.yxzy_mc 专业,y.x 系别,y.xq_x 校区,d.yrdw_mc 单位类型,"
               "p.kzfield7 中心整理数据原因 from p_pq p left join c_xb xb on xb.xbdm=p.xb"
               " join y_yxzy y on y.yx_h=p.yx_h1 and y.yxzy_h=p.yxzy_h1 and y.yxzy_nf=p.yxzy_nf1"
               " join y_user_zy u on u.yx_h=p.yx_h1 and u.yxzy_h=p.yxzy_h1 and u.yxzy_nf=p.yxzy_nf1"
               " left join c_yrdw d on d.yrdw_h=p.yrdw_h"
               " where p.yx_h1=? and p.yxzy_nf1=? and p.dazt_h>=10 and u.yx_uid=? and (p.yrdw_h is null or ",
               {scope.institution, scope.year, scope.user})
           + Sql::notIn("p.yrdw_h", terms.employed) + Sql(") and ") + Sql::in("p.dwxz_h", terms.takingPart)
           + Sql(" order by y.xq_x,y.x,y.yxzy_mc,p.xh,p.xm");
}

} // namespace kovra::stats
