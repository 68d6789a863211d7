#include "tests/sqljudge/lint.h"

#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace kovra::test {
namespace {

QStringList rulesFound(const QString& sql)
{
    QStringList rules;
    for (const judge::Finding& finding : judge::findingsOf(sql))
        rules.append(finding.rule);
    return rules;
}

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
        {"select xm from t where dq_h in (select dq_h from d order by dq_h)", {"order by in in"}},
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

TEST(SqlLint, WhatTheServerTakesIsNotFound)
{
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
        })
        EXPECT_EQ(rulesFound(sql), QStringList()) << sql;
}

TEST(SqlLint, AnExceptionExcusesItsRuleInItsTextAlone)
{
    const QString excused =
        "select count(*) cnt,p.yxzy_h1,3 sqzt_xs,3 sqzt from p_pq p group by p.yxzy_h1,3,3";
    const QList<judge::Finding> findings = judge::findingsOf(excused);
    ASSERT_EQ(findings.size(), 2);
    for (const judge::Finding& finding : findings)
        EXPECT_NE(judge::exceptionFor(finding, excused), nullptr);
    EXPECT_EQ(judge::exceptionFor({"limit", {}}, excused + " limit 1"), nullptr);
    const QString other = "select count(*),p.yxzy_h1,3 from p_pq p group by p.yxzy_h1,3";
    EXPECT_EQ(judge::exceptionFor(judge::findingsOf(other).value(0), other), nullptr);
    for (const judge::LintException& exception : judge::lintExceptions()) {
        EXPECT_FALSE(exception.screen.isEmpty());
        EXPECT_FALSE(exception.reason.isEmpty());
    }
}

} // namespace
} // namespace kovra::test
