/*
 * Feeds SQL texts to judge::findingsOf and compares the names of the rules found, in order and
 * with repeats, with those expected. Most tests hand a table of texts to expectFound, which also
 * looks into the first finding's detail. One test holds the counterpart, texts that must give no
 * finding, so a rule made stricter has to pass there too. The last test joins findings with
 * exceptionFor, which is asked about a finding and its text together.
 */
#include "tests/sqljudge/lint.h"

#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace kovra::test {
namespace {

// Keeps a rule once for each finding, so a test also pins how often it fires:
// left(xm,1),right(xm,1) must give "function" twice, and a single one fails.
QStringList rulesFound(const QString& sql)
{
    QStringList rules;
    for (const judge::Finding& finding : judge::findingsOf(sql))
        rules.append(finding.rule);
    return rules;
}

// A row with empty rules says that its text gives no finding. Without a detail, only the rules are
// compared.
struct Found
{
    QString sql;
    QStringList rules;
    QString detail = {}; ///< Part of the first finding's detail.
};

// The checks are EXPECTs, so a failing row leaves the later ones running; each prints its SQL, as
// the line reported is the same for all rows.
void expectFound(std::initializer_list<Found> cases)
{
    for (const Found& c : cases) {
        EXPECT_EQ(rulesFound(c.sql), c.rules) << c.sql.toStdString();
        const QList<judge::Finding> findings = judge::findingsOf(c.sql);
        // Without findings there is no findings[0] to read; the comparison of the rules above has
        // already judged such a row.
        if (!c.detail.isEmpty() && !findings.isEmpty()) {
            // Where a row expects several findings, the others are checked by rule alone.
            EXPECT_TRUE(findings[0].detail.contains(c.detail))
                << c.sql.toStdString() << ": " << findings[0].detail.toStdString();
        }
    }
}

// The quoted Chinese name has only 16 characters, yet counts as long, so the length cannot be a
// plain count of characters: in UTF-8 the name takes 48 bytes. A case is refused when its branches
// mix a number with a text, as 70 with '01', or a signed number with one, as -1 with 'x'.
TEST(SqlLint, WhatTheServerRefusesIsFound)
{
    struct Case
    {
        QString sql;
        QStringList rules;
    };
    // clang-format off
    const Case cases[]{
        {"select xm from t order by xm limit 10", {"limit"}},
        {"select xm::varchar from t", {"cast"}},
        {"select a.xm from xs_xsda as a join y_yx as y on y.yx_h=a.yx_h", {"table alias as", "table alias as"}},
        {"select s.n from (select count(*) n from t) as s", {"table alias as"}},
        {"select nvl(dq_h,0) dq,count(*) from t group by dq", {"group by alias"}},
        {"select dq_h,count(*) from t group by 1", {"group by position"}},
        {"select xm from t where dq_h in (select dq_h from d order by dq_h)", {"order by in subquery"}},
        {"select a_name_that_is_much_longer_than_thirty from t", {"long name"}},
        {"select \"学生档案的去向与就业单位名称全称\" from t", {"long name"}},
        {"select concat('a','b','c'),nvl(a,b,c),mod(a,2,3),nvl2(a,b,c,d),substr(a,1,2,3) from t",
         {"arguments", "arguments", "arguments", "arguments", "arguments"}},
        {"select instr(a,'b',1,1,1),trunc(a,1,1),round(a,1,1),to_char(a,'9','x','y'),lpad(a,2,'0',1) from t",
         {"arguments", "arguments", "arguments", "arguments", "arguments"}},
        {"select case when a=1 then 70 when a=2 then '01' end from t", {"case of numbers and texts"}},
        {"select case a when 1 then -1 else 'x' end from t", {"case of numbers and texts"}},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(rulesFound(c.sql), c.rules) << c.sql.toStdString();
}

// The brackets make the call: sysdate() is found here, while a bare sysdate passes in
// WhatTheServerTakesIsNotFound. A qualified call is named in full, as pkg.code, and substring is
// found although its arguments are parted by words instead of commas.
TEST(SqlLint, AFunctionThatTheServerLacksIsFoundByItsName)
{
    // clang-format off
    expectFound({
        {"select now() from dual", {"function"}, "now is no function of the server"},
        {"select string_agg(xm,',') from xs_xsda", {"function"}, "string_agg"},
        {"select left(xm,1),right(xm,1) from xs_xsda", {"function", "function"}, "left"},
        {"select date_trunc('month',jlsj) from y_yx", {"function"}, "date_trunc"},
        {"select xm from xs_xsda where jlsj<sysdate()", {"function"}, "sysdate"},
        {"select substring(xm from 1 for 2),position('a' in xm) from t", {"function", "function"}, "substring"},
        {"select a.xm from xs_xsda a where a.bh=pkg.code(a.xm)", {"function"}, "pkg.code"},
        {"select xm from t where yx_h in (select generate_series(1,3) from dual)", {"function"}},
    });
    // clang-format on
}

// The detail names the bound that was missed: concat(xm) gives "at least 2, given 1",
// row_number(xm) "at most 0". Empty brackets count as no argument, so to_bin() is given 0, not 1.
TEST(SqlLint, AnArgumentCountOutsideTheServersIsFound)
{
    // clang-format off
    expectFound({
        {"select concat(xm) from t", {"arguments"}, "concat takes at least 2, given 1"},
        {"select nvl(xm) n,substr(xm,1,2,3) s from t", {"arguments", "arguments"}, "nvl takes at least 2"},
        {"select decode(xb,1) from t", {"arguments"}, "at least 3"},
        {"select row_number(xm) over (order by xm) from t", {"arguments"}, "at most 0"},
        {"select coalesce(xm) from t where instr(xm) > 0", {"arguments", "arguments"}},
        {"select to_bin() from dual", {"arguments"}, "to_bin takes at least 1, given 0"},
    });
    // clang-format on
}

// Many of these words may also be names, so their place decides: "select true" is found, but
// a.true and the alias in "n true" must pass. Offset and fetch are separate findings, hence two
// for the text that has both. A subquery needs a FROM of its own, whatever the query around it
// has.
TEST(SqlLint, PostgresqlsOwnWordsAndFormsAreFound)
{
    // clang-format off
    expectFound({
        {"select xm from t where xm ilike ?", {"ilike"}},
        {"select xm from t where xm not ilike '%a%'", {"ilike"}},
        {"select xm from t where sfzy=true or sfjy = false", {"boolean", "boolean"}},
        {"select true from t", {"boolean"}},
        {"select distinct on (yx_h) yx_h,xm from t", {"distinct on"}},
        {"select yx_h from t except select yx_h from u", {"except"}},
        {"insert into t(a) values(?) returning a", {"returning"}},
        {"insert into t(a) values(?) on conflict (a) do nothing", {"on conflict"}},
        {"select xm from t order by xm offset 10 rows fetch next 5 rows only", {"offset fetch", "offset fetch"}},
        {"select xm from t fetch first 5 rows only", {"offset fetch"}},
        {"select xm from t where a is distinct from b or c is not distinct from d",
         {"is distinct from", "is distinct from"}},
        {"select count(*) filter (where xb=1) from t", {"filter"}},
        {"select a.xm,l.n from t a, lateral (select count(*) n from u where u.h=a.h) l", {"lateral"}},
        {"select xm from t where jlsj > sysdate - interval '3 days'", {"interval"}},
        {"select cast(yx_h as text) from t", {"type"}, "the server has no type text"},
        {"select cast(yx_h as bigint),cast(xm as varchar2) from t", {"type", "type"}, "bigint"},
        {"select 1", {"select without from"}},
        {"select xm from t where yx_h=(select max(yx_h))", {"select without from"}},
        {"insert into t(a,b) values (1,2),(3,4)", {"values of rows"}},
        {"select * from (values (1),(2)) v", {"values of rows"}},
    });
    // clang-format on
}

// Only the inner ORDER BY counts: the third text has one in the subquery and one at its end, and
// gives a single finding. A subquery compared within a join's ON is no subquery in FROM, so its
// ORDER BY is found as well.
TEST(SqlLint, AnOrderByInASubqueryOutsideFromIsFound)
{
    // clang-format off
    expectFound({
        {"select xm from t a where exists (select 1 from u where u.h=a.h order by u.h)", {"order by in subquery"}},
        {"select (select max(n) from u where u.h=a.h order by n) m from t a", {"order by in subquery"}},
        {"select xm from t a where a.n=(select n from u order by n) order by xm", {"order by in subquery"}},
        {"select xm from t where h not in (select h from u where h in (select h from v order by h))",
         {"order by in subquery"}},
        {"select xm from t a join u on u.h=(select h from v order by h) and u.h=a.h", {"order by in subquery"}},
        {"update t set n=(select n from u order by n desc) where h=?", {"order by in subquery"}},
    });
    // clang-format on
}

// The empty text may stand on either side of the operator. In the update, bz='' after "set"
// assigns and is not counted; the two findings come from the subquery's where and from the outer
// one.
TEST(SqlLint, AComparisonWithTheEmptyTextIsFound)
{
    // clang-format off
    expectFound({
        {"select xm from t where xm=''", {"compared with ''"}},
        {"select xm from t where '' <> xm or bz != '' or bz like ''", {"compared with ''", "compared with ''",
                                                                       "compared with ''"}},
        {"update t set bz='',n=(select n from u where bz<>'') where xm=''", {"compared with ''", "compared with ''"}},
    });
    // clang-format on
}

// The bound is 1000 for each list by itself: 1000 marks and a bracketed (?) make 1001 and are
// found, while two lists of 1000 in one text are not added up. The pair (?,?) with 999 marks
// passes, as it would not if the pair counted as two. A subquery in the brackets is no list, even
// with 1001 columns or, begun by "with", 1001 expressions in its GROUP BY.
TEST(SqlLint, AListOfMoreThanAThousandExpressionsIsFound)
{
    // Gives `count` marks parted by commas: list(3) is "?,?,?".
    const auto list = [](int count) { return QStringList(count, "?").join(','); };
    // clang-format off
    expectFound({
        {"select xm from t where h in (" + list(1001) + ")", {"long list"}, "a list of 1001 expressions"},
        {"select xm from t where h not in (" + list(2500) + ") and n=?", {"long list"}},
        {"select xm from t where n in (select h from u) or h in (" + list(1000) + ",(?))", {"long list"}},
        {"select xm from t where (h in (" + list(1000) + ") or h in (" + list(1000) + ") or h in (?))", {}},
        {"select xm from t where h in ((?,?)," + list(999) + ")", {}},
        {"select xm from t where h in (select 1" + QString(",2").repeated(1000) + " from dual)", {}},
        {"select xm from t where h in (with q as (select h from u) select h from q group by h"
             + QString(",h").repeated(1000) + ")", {}},
    });
    // clang-format on
}

// Many texts are near misses of the rules tested above: "group by dq_h" where the alias repeats
// the column's own name, "order by 2" beside the refused "group by 1", or "limit" within a text, a
// quoted name and a comment.
TEST(SqlLint, WhatTheServerTakesIsNotFound)
{
    // Some texts run over two literals, which the compiler joins because no comma stands between
    // them; a comma added there would make two texts of one.
    for (
        const char* sql : {
            "select a.xm as name,cast(a.n as integer) n from xs_xsda a join y_yx y on y.yx_h=a.yx_h",
            "select y.dq_h dq_h,count(*) from y_yx y group by dq_h",
            "select xm from t where dq_h in (select dq_h from d) order by xm",
            "select extract(year from a.d) y from t a",
            "select 'limit 1 ::x',\"LIMIT\" from t -- limit\n",
            "select concat(concat('a','b'),'c'),nvl(a,0),substr(a,1,2),to_char(a,'9990.00'),decode(a,1,'x',2,'y','z')"
            " from t",
            "select case when a=1 then 70 when a=2 then b+9 else null end,"
            "case when a=1 then '01' else case when b=2 then '02' end end from t",
            "select case when a=1 then (case when b=1 then 1 else 2 end) else c end from t",
            "select dq_h,count(*) from t group by dq_h having count(*)>1 order by 2",
            // Brackets that follow a name without a call.
            "insert into t(a,b) values(?,?)",
            "insert into kovra.t (a,b) select a,b from u where exists (select 1 from v) and h in (1,2)",
            "select row_number() over (partition by yx_h order by xm) n,count(*) over () c from t",
            "select cast(xm as varchar2(10)),cast(n as number(10,2)),cast(d as date) from t",
            "select listagg(xm,',') within group (order by xm) from t",
            "select max(xm) keep (dense_rank first order by jlsj) from t",
            "with q (h,n) as (select h,count(*) from t group by h) select q.n from q",
            "select a.xm from t a,u b where a.h=b.h(+) and b.n (+) = 1",
            "select xm from t where (a=1 or b=2) and not (c=3) and d between (1) and (2)",
            "select to_bin(bitand(n,7)),nvl2(a,b,c),to_char(sysdate,'yyyy'),extract(year from sysdate),"
            "trim(leading '0' from xm),regexp_like(xm,'^a'),decode(a,1,2,3,4,5,6,7,8,9,10,11,12) from dual",
            // Words of PostgreSQL that are names here.
            "select a.true,b.filter,c.offset,ilike,t.returning from t a",
            "select n true,m as false,xm except from t where offset=1 order by lateral",
            "select xm from t where d > sysdate - interval '3' day",
            "select h from t minus select h from u union all select h from v",
            "select a.h,count(*) from t a join (select h,p from u) b using (h) start with b.p is null"
            " connect by prior a.h=b.p group by a.h",
            // An ORDER BY where the server takes it.
            "select * from (select xm from t order by xm) where rownum<5",
            "select a.xm from t a join (select h from u order by h) b on b.h=a.h",
            "select a.xm from t a,(select h from u order by h) b where b.h=a.h",
            "with q as (select h from t order by h) select h from q",
            // The empty text beside a comparison, which is no comparison with it.
            "select nvl(bz,'') b,decode(xm,null,'',xm) from t where xm is null",
            "update t set bz='',n=?,(a,b)=(select '',1 from dual) where h=?",
        })
        EXPECT_EQ(rulesFound(sql), QStringList()) << sql;
}

TEST(SqlLint, AnExceptionExcusesItsRuleInItsTextAlone)
{
    // Each 3 in the GROUP BY is a position, which accounts for the two findings expected.
    const QString excused =
        "select count(*) cnt,p.yxzy_h1,3 sqzt_xs,3 sqzt from p_pq p group by p.yxzy_h1,3,3";
    const QList<judge::Finding> findings = judge::findingsOf(excused);
    // Stops the test here, since the loop below would check nothing if the list were empty.
    ASSERT_EQ(findings.size(), 2);
    for (const judge::Finding& finding : findings)
        EXPECT_NE(judge::exceptionFor(finding, excused), nullptr);
    // The text still holds all of the excused one, so only the rule differs: an exception for one
    // rule must not cover another.
    EXPECT_EQ(judge::exceptionFor({"limit", {}}, excused + " limit 1"), nullptr);
    // Here it is the text that differs: it also groups by position 3, but lacks the excused
    // wording.
    const QString other = "select count(*),p.yxzy_h1,3 from p_pq p group by p.yxzy_h1,3";
    EXPECT_EQ(judge::exceptionFor(judge::findingsOf(other).value(0), other), nullptr);
    // Holds for entries added later too: each must name its screen and its reason.
    for (const judge::LintException& exception : judge::lintExceptions()) {
        EXPECT_FALSE(exception.screen.isEmpty());
        EXPECT_FALSE(exception.reason.isEmpty());
    }
}

} // namespace
} // namespace kovra::test
