#include "standin/areas/area.h"
#include "standin/sql/database.h"

#include <gtest/gtest.h>

namespace kovra::test {
namespace {

using standin::Database;

/// A cell as the client reads it; "<null>" for none.
QString cellText(const Row& row, int column)
{
    // The marker keeps a null visible in the joined line, where an empty cell would not tell it
    // from an empty text.
    return row.isNull(column) ? "<null>" : row.text(column);
}

/// Equal texts, or numbers equal to the 15 digits that a double keeps of the server's 38.
bool sameResult(const QString& got, const QString& oracle)
{
    bool isNumber = false;
    bool isExpectedNumber = false;
    const double number = got.toDouble(&isNumber);
    const double expected = oracle.toDouble(&isExpectedNumber);
    // The tolerance is relative above 1 and absolute below it: 1e-14 for 0.857…, about 5.7e-12 for
    // 566. A line of several cells, such as 2|3.5|-3.5, or a message does not parse as a number
    // and must match exactly.
    if (isNumber && isExpectedNumber)
        return std::abs(number - expected) <= 1e-14 * std::max(1.0, std::abs(expected));
    return got == oracle;
}

class Dialect : public ::testing::Test
{
protected:
    Dialect()
    {
        // The rows are picked for their edge cases, and many expected answers depend on them. In
        // t, a and b hold nulls and n holds a zero; r repeats its values, for distinct. In
        // y_yxuser the users below 1 form a tree, 1 over 2 and 3, 2 over 4, 4 over 6 and 3 over 7,
        // while 5 names an owner that does not exist and so stays outside it.
        db.script(R"(
create table t(k integer, a varchar(10), b varchar(10), n integer);
insert into t values(1,'甲',null,6),(2,null,null,7),(3,'丙','丁',0);
create table d(shsj date);
insert into d values('2026-07-01 10:00:00'),('2026-07-01 23:59:59'),('2026-07-02 00:00:00');
create table r(k integer, v varchar(10));
insert into r values(1,'a'),(2,'a'),(3,'b'),(4,'c'),(5,'c');
create table y_yxuser(yx_uid integer primary key, xm varchar(30), owner integer);
insert into y_yxuser values(1,'主任',null),(2,'李',1),(3,'王',1),(4,'赵',2),(5,'外校',9),(6,'钱',4),(7,'孙',3);
create table tarvex.q_cpzy(cpzy_h integer, zwmc varchar(40));
insert into tarvex.q_cpzy values(1,'会计');
)");
    }

    /// Each row's cells joined by "|", rows by "; "; or the database's message.
    QString results(const QString& sql, const QVariantList& params = {})
    {
        // Declared outside the try because the rows are read after it; a failing statement returns
        // its message and never gets that far.
        RowSet rows;
        try {
            rows = db.selectForClient(sql, params, 0);
        } catch (const Error& failure) {
            return failure.message();
        }
        QStringList lines;
        // A statement that finds no row gives an empty text, which a test can expect as "".
        for (const Row& row : rows) {
            QStringList cells;
            for (int column = 0; column < rows.fields().size(); ++column)
                cells.append(cellText(row, column));
            lines.append(cells.join('|'));
        }
        return lines.join("; ");
    }

    Database db{{}, {2026, 7, 1}};
};

// The truncations need decimal results. In doubles 0.58*100 falls just short of 58, and cutting it
// would give 57; 17/3 has to be cut to 5.66 exactly for the product with 100 to be 566.
TEST_F(Dialect, EachExpressionGivesWhatTheServerGives)
{
    struct Case
    {
        const char* sql;
        const char* oracle; ///< What the real server answers.
    };
    // The format 9990.00 takes 7 places and one for the sign, so 0.5 gets four blanks before 0.50;
    // 12345 does not fit 990.00 and gives 6+1=7 marks. The first three rows of r hold a, a and b,
    // so rownum < 4 before distinct leaves a and b, while distinct first would let c in. The tree
    // goes down 2, 4 and 6 before it turns to 3 and 7, and never reaches 5.
    const Case cases[]{
        // Whole numbers divide with their fraction.
        {"select 6/7 from dual", "0.857142857142857142857142857142857142857"},
        {"select 6/3, 7/2, -7/2 from dual", "2|3.5|-3.5"},
        {"select n/2 from t order by k", "3; 3.5; 0"},
        {"select (1+2)/4*100 from dual", "75"},
        {"select count(*)/2 from t", "1.5"},
        // trunc goes toward zero, to as many decimals as asked; before the point when negative.
        {"select trunc(6/7,2), trunc(-6/7,2), trunc(7/2) from dual", "0.85|-0.85|3"},
        {"select trunc(17/3,2)*100 from dual", "566"},
        {"select trunc(0.58*100), trunc(12023456,-4), trunc(null,2) from dual", "58|12020000|<null>"},
        {"select lpad(trunc(12020300/1000000),2,'0') from dual", "12"},
        // Number formats: no leading blank after "fm", a digit before the point, two after it.
        {"select to_char(6/7*100,'fm9999999990.00') from dual", "85.71"},
        {"select to_char(1/2,'fm9999999990.00'), to_char(0,'fm9999999990.00') from dual", "0.50|0.00"},
        {"select to_char(round(2/3*100,2),'fm9999999990.00'), to_char(100,'fm9999999990.00') from dual",
         "66.67|100.00"},
        {"select to_char(1.005,'fm9999999990.00'), to_char(-2.5,'fm9999999990.00') from dual", "1.01|-2.50"},
        {"select to_char(0.5,'9990.00'), to_char(12345,'fm990.00') from dual", "    0.50|#######"},
        {"select to_char(null,'fm9999999990.00') from dual", "<null>"},
        // A null operand of || counts as empty text; all of them null is null.
        {"select 'a'||null||'b' from dual", "ab"},
        {"select null||null from dual", "<null>"},
        {"select t.a||'-'||t.b||'-'||k from t order by k", "甲--1; --2; 丙-丁-3"},
        {"select a||case when k>1 then null else '!' end||nvl(b,'?') from t order by k", "甲!?; ?; 丙丁"},
        {"select upper('x'||b)||(a||'.') from t order by k", "X甲.; X.; X丁丙."},
        {"select '['||to_char(n)||'年]' from t where k=1", "[6年]"},
        // Dates in the server's format.
        {"select to_char(to_date('2026-07-01 23:59:59','yyyy-MM-dd HH24:MI:SS'),'yyyy-MM-dd HH24:MI:SS')"
         " from dual",
         "2026-07-01 23:59:59"},
        {"select count(*) from d where shsj<=to_date('2026-07-01 23:59:59','yyyy-MM-dd HH24:MI:SS')", "2"},
        // The stored function that writes base 2.
        {"select to_bin(5), to_bin(0), to_bin(20), to_bin(null) from dual", "101|0|10100|<null>"},
        // rownum counts the rows read, before distinct drops any.
        {"select distinct v from r where k>0 and rownum < 4", "a; b"},
        {"select k from r where rownum<=2", "1; 2"},
        {"select distinct v from r where rownum < 100", "a; b; c"},
        // The tree below a user, depth first, each user before those it owns.
        {"select y1.yx_uid,y1.xm,y2.xm myowner from y_yxuser y1 left join y_yxuser y2 on y1.owner=y2.yx_uid"
         " start with y1.yx_uid=1 connect by prior y1.yx_uid=y1.owner",
         "1|主任|<null>; 2|李|主任; 4|赵|李; 6|钱|赵; 3|王|主任; 7|孙|王"},
        {"select y1.yx_uid from y_yxuser y1 start with y1.yx_uid=4 connect by prior y1.yx_uid=y1.owner",
         "4; 6"},
        // The job web site's schema.
        {"select c.zwmc from tarvex.q_cpzy c where c.cpzy_h=1", "会计"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        const QString got = results(c.sql);
        // The text received is printed on failure, since EXPECT_TRUE alone would show only that
        // the two differ.
        EXPECT_TRUE(sameResult(got, c.oracle)) << qPrintable(got);
    }
}

// With the trunc() parameters only the row k=1 fits: 1*1000000 cut at -4 stays 1000000, and 6/2 is
// 3. Bound as texts, the parameters would match no row if they were not read as numbers.
TEST_F(Dialect, ParametersOfTheTreeAndTheDatesBindInTheirPlaces)
{
    // The walk starts at user 2, yet the join still finds its owner 主任, who is not in the branch:
    // the owner's name comes from the whole table and not from the rows of the tree.
    EXPECT_EQ(results("select y1.yx_uid,y1.xm,y1.owner,y2.xm myowner from y_yxuser y1"
                      " left join y_yxuser y2 on y1.owner=y2.yx_uid"
                      " start with y1.yx_uid=? connect by prior y1.yx_uid=y1.owner",
                      {2}),
              "2|李|1|主任; 4|赵|2|李; 6|钱|4|赵");
    // A text parameter compared with trunc() compares as a number, as the server converts it.
    EXPECT_EQ(
        results("select count(*) from t where trunc(k*1000000,-4)=? and trunc(n/2, 0) = ?", {"1000000", "3"}),
        "1");
    // Both bounds are inclusive: 10:00:00 and 23:59:59 of 1 July count, midnight of 2 July does
    // not.
    EXPECT_EQ(results("select count(*) from d where shsj>=to_date(?,'yyyy-MM-dd HH24:MI:SS')"
                      " and shsj<=to_date(?,'yyyy-MM-dd HH24:MI:SS')",
                      {"2026-07-01 00:00:00", "2026-07-01 23:59:59"}),
              "2");
}

// SQLite by itself takes [a] and `a` for quoted names, and would read "k and rownum < 3" after
// order by as one sort expression that limits nothing. Such statements have to fail here, or the
// client would find out only on the real server.
TEST_F(Dialect, WhatTheServerRefusesIsRefused)
{
    // The exception has to be a SqlError; another type fails the expectation too.
    for (const char* sql : {
             // SQLite's quoted names, which the server takes for invalid characters.
             "select [a] from t",
             "select k from t where a in (select 1 [(] from dual)",
             "select `a` from t",
             // A trailing rownum that is no condition of the where clause.
             "select k from r where k>0 order by k and rownum < 3",
             "select v from r group by v and rownum <= 2",
             "select y1.yx_uid from y_yxuser y1 start with y1.yx_uid=1 connect by prior y1.yx_uid=y1.owner"
             " and rownum < 3",
             // A subquery in the tree's link.
             "select y1.yx_uid from y_yxuser y1 start with y1.yx_uid=1"
             " connect by prior y1.yx_uid=(select max(owner) from y_yxuser)",
         })
        EXPECT_THROW(db.selectForClient(sql, {}, 0), standin::SqlError) << sql;
    // The same characters are fine inside a literal or a double-quoted name, so a plain search of
    // the statement for them would refuse too much.
    EXPECT_EQ(results("select '[a]', \"`\" from (select 1 \"`\" from dual) where rownum < 2"), "[a]|1");
    // Here group by and having belong to the subquery, and the rownum after its bracket is again a
    // condition of the outer where, so it is accepted and leaves one row.
    EXPECT_EQ(results("select k from r where k in (select k from r group by k having k>0) and rownum <= 1"),
              "1");
}

// SQLite alone gives null for a division by zero and 0 for a cast of 面议. Here one bad value fails
// the whole statement: k/n fails for row 3, whose n is 0, although rows 1 and 2 would divide.
TEST_F(Dialect, AConversionOrADivisionThatFailsOnAValueFailsTheStatement)
{
    struct Case
    {
        const char* sql;
        const char* oracle; ///< What the real server answers, or its message.
    };
    // A guard in the statement keeps the failure away: 甲 does not match the digits, so the case
    // gives null and to_number of a null is null. In the last case nullif turns the zero into
    // null, and the rows give 6/6=1, so 100, then 6/7 cut to 0.85, so 85, then null. Of t's b only
    // 丁 is not null, which is why the negated regexp_like finds row 3 alone.
    const Case cases[]{
        {"select to_number(' 12 '), to_number('-1.5e2'), to_number('.5'), to_number(null) from dual",
         "12|-150|0.5|<null>"},
        {"select to_number('面议') from dual", "ORA-01722: invalid number"},
        {"select to_number('3000-5000') from dual", "ORA-01722: invalid number"},
        {"select sum(to_number(a)) from t", "ORA-01722: invalid number"},
        {"select to_number(case when regexp_like(a,'^[0-9]+$') then a end) from t where k=1", "<null>"},
        {"select count(*) from t where regexp_like(b,'丁') or regexp_like(a,'^甲$')", "2"},
        // Of a null, regexp_like is null, and so is its negation.
        {"select k from t where not regexp_like(b,'丙')", "3"},
        {"select k from t where n/k>2 order by k", "1; 2"},
        {"select 6/-k, 6/'2', 6/null from t where k=1", "-6|3|<null>"},
        {"select k/n from t", "ORA-01476: divisor is equal to zero"},
        {"select k from t where k=3 and 1/(n-0)>0", "ORA-01476: divisor is equal to zero"},
        {"select 6/'0' from dual", "ORA-01476: divisor is equal to zero"},
        {"select 6/a from t where k=1", "ORA-01722: invalid number"},
        {"select trunc(6/nullif(n,0),2)*100 from t order by k", "100; 85; <null>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        const QString got = results(c.sql);
        EXPECT_TRUE(sameResult(got, c.oracle)) << qPrintable(got);
    }
}

// A text beside a number is read as a number, whichever side it stands on: '2.0' finds k=2 and ' 3
// ' finds k=3, while an empty parameter finds nothing and 'x' fails the statement. Beside a text
// column or a chain such as 'x'||k the comparison stays one of texts, so 'x' is no error there.
TEST_F(Dialect, ConversionsAndFunctionsComputeAndFailAsTheServersDo)
{
    struct Case
    {
        QString sql;
        QVariantList params;
        const char* oracle; ///< What the real server answers, or its message.
    };
    // Writing the date back with its time shows every field that to_date filled in, also those
    // that the input left out: a date alone comes back with 00:00:00.
    const QString read = "select to_char(to_date(?,'yyyy-mm-dd'),'yyyy-mm-dd hh24:mi:ss') from dual";
    const QString readMoment =
        "select to_char(to_date(?,'yyyy-MM-dd HH24:MI:SS'),'yyyy-mm-dd hh24:mi:ss') from dual";
    // With the format yyyy alone the server takes the current month and the first day; the
    // expected 2024-07-01 agrees with the July given to db. Full-width digits do not count as
    // digits. A remainder takes the sign of the dividend, so mod(7,-3) is 1 and mod(-7,3) is -1,
    // and a divisor of 0 gives the dividend back. The parameter of mod(?,-1) is the lowest 64-bit
    // integer, whose division by -1 overflows in integer arithmetic. A substr that starts before
    // the text, as with -5 in abc, gives null.
    const Case cases[]{
        // to_date reads what its format says, a run of punctuation for a mark, and nothing more.
        {read, {"2024-9-1"}, "2024-09-01 00:00:00"},
        {read, {"2024/09/01"}, "2024-09-01 00:00:00"},
        {read, {"20x4-09-01"}, "ORA-01858: a non-numeric character was found where a numeric was expected"},
        {read, {"abcd-09-01"}, "ORA-01858: a non-numeric character was found where a numeric was expected"},
        {read,
         {"２０２４-09-01"},
         "ORA-01858: a non-numeric character was found where a numeric was expected"},
        {read, {"2024年-09-01"}, "ORA-01858: a non-numeric character was found where a numeric was expected"},
        {read, {"2024-13-01"}, "ORA-01843: not a valid month"},
        {read, {"2024-02-30"}, "ORA-01839: date not valid for month specified"},
        {read, {"2024-09-32"}, "ORA-01847: day of month must be between 1 and last day of month"},
        {read, {"0000-09-01"}, "ORA-01841: (full) year must be between -4713 and +9999, and not be 0"},
        {read, {"2024-09-01x"}, "ORA-01830: date format picture ends before converting entire input string"},
        {read,
         {"2024-09-01 10:00:00"},
         "ORA-01830: date format picture ends before converting entire input string"},
        {read, {""}, "<null>"},
        {readMoment, {"2026-07-01 23:59:59"}, "2026-07-01 23:59:59"},
        {readMoment, {"2026-07-01"}, "2026-07-01 00:00:00"},
        {readMoment, {"2026-07-01 24:00:00"}, "ORA-01850: hour must be between 0 and 23"},
        {"select to_char(to_date('2024','yyyy'),'yyyy-mm-dd') from dual", {}, "2024-07-01"},
        {"select to_date('2024-09-01','yyyy年') from dual", {}, "ORA-01821: date format not recognized"},
        // to_char of a moment by the server's format elements, a quoted text among them.
        {"select to_char(shsj,'yyyyMMdd'), to_char(shsj,'YYYY\"年\"fmmm\"月\"'), to_char(shsj,'hh:mi') from d"
         " where shsj like '%23:59:59'",
         {},
         "20260701|2026年7月|11:59"},
        {"select to_char(shsj,'yyyy年') from d", {}, "ORA-01821: date format not recognized"},
        {"select to_char(shsj,'xyz') from d", {}, "ORA-01821: date format not recognized"},
        {"select to_char(shsj,'yyyy-mm-dd hh24:mi:ss.ff') from d",
         {},
         "ORA-01821: date format not recognized"},
        {"select to_char(shsj,'fm990') from d", {}, "ORA-01821: date format not recognized"},
        // to_char of a number.
        {"select to_char(k), to_char(k,'fm990.0') from t where k=1", {}, "1|1.0"},
        {"select to_char(k,'abc') from t", {}, "ORA-01481: invalid number format model"},
        {"select to_char(k,'yyyy') from t", {}, "ORA-01481: invalid number format model"},
        {"select to_char(a,'fm99') from t where k=1", {}, "ORA-01722: invalid number"},
        // A text compared with a number is read as a number.
        {"select k from t where k=?", {"12O40"}, "ORA-01722: invalid number"},
        {"select k from t where t.k>=?", {"一"}, "ORA-01722: invalid number"},
        {"select k from t where k in (?,?)", {"1", "x"}, "ORA-01722: invalid number"},
        {"select k from t where k not in (?,(?))", {"1", "x"}, "ORA-01722: invalid number"},
        {"select k from t where k between ? and ?", {"1", "x"}, "ORA-01722: invalid number"},
        {"select k from t where ?<>k", {"z"}, "ORA-01722: invalid number"},
        {"select k from t where k='三'", {}, "ORA-01722: invalid number"},
        {"select r.k from t join r on r.k=t.k where r.k=? and t.a is null",
         {"q"},
         "ORA-01722: invalid number"},
        {"select k from t where mod(k,2)=?", {"odd"}, "ORA-01722: invalid number"},
        {"select count(*) from t having count(*)>=?", {"x"}, "ORA-01722: invalid number"},
        {"select k from t where k in (?,?) order by k", {"1", " 3 "}, "1; 3"},
        {"select k from t where k=? or k=? or mod(k,2)=?", {"2.0", "", "7"}, "2"},
        {"select k from t where a=? or 'x'||k=?", {"x", "x3"}, "3"},
        // mod keeps the sign of the dividend and the fraction; substr counts from 1 and from the end.
        {"select mod(7,-3), mod(7.5,2), mod(-7,3), mod(7,0), mod(null,2) from dual", {}, "1|1.5|-1|7|<null>"},
        {"select mod('a',2) from dual", {}, "ORA-01722: invalid number"},
        {"select mod(7.5,0), mod(?,-1) from dual", {"-9223372036854775808"}, "7.5|0"},
        {"select substr('abcdef',0,2), substr('abcdef',2,-1), substr('abcdef',-2), substr('abcdef',3) from dual",
         {},
         "ab|<null>|ef|cdef"},
        {"select substr('abc',5), substr('abc',-5,2), substr(12345,2,3), substr(null,1) from dual",
         {},
         "<null>|<null>|234|<null>"},
        {"select substr('abc','x') from dual", {}, "ORA-01722: invalid number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql.toStdString());
        // The parameters are bound as texts, so the cases with k=? test how a text meets a number
        // and not how a number does.
        const QString got = results(c.sql, c.params);
        EXPECT_TRUE(sameResult(got, c.oracle)) << qPrintable(got);
    }
}

// The column types alone do not settle these comparisons: the text comes from a call, a chain, a
// case, a subquery or a column of another table, and has to be recognised as text wherever it
// stands.
TEST_F(Dialect, ATextThatAnExpressionMakesIsReadAsANumberWhereANumberIsComparedWithIt)
{
    // The null code must match no row and raise no error, so the join on u.code finds only k=3.
    db.script("create table u(code varchar(10)); insert into u values('3'),(null)");
    struct Case
    {
        QString sql;
        QVariantList params;
        const char* oracle; ///< What the real server answers, or its message.
    };
    // What counts is the value after the expression has run. substr('3O',1,1) is 3 and passes,
    // though the whole parameter would not; '0'||'4' is 04, which reads as 4; k+1 equal to 3 finds
    // k=2. The pair with nvl(a,'2') differs only in its where: for k=2 a is null and '2' reads as
    // a number, but without the condition row 1 brings 甲 and the statement fails.
    const Case cases[]{
        // Another column, either side, in any of the tables.
        {"select t.k from t, u where t.k=u.code", {}, "3"},
        {"select t.k from t join u on u.code>=t.k order by t.k", {}, "1; 2; 3"},
        {"select t.k from t, r where r.k='q'", {}, "ORA-01722: invalid number"},
        {"select t.k from t where t.k=t.a", {}, "ORA-01722: invalid number"},
        // A call, a chain of texts, a case, a bracket, arithmetic, within a condition of several.
        {"select k from t where k=substr(?,1,1)", {"3O"}, "3"},
        {"select k from t where k=substr(?,1,6) and n>0", {"1O1"}, "ORA-01722: invalid number"},
        {"select k from r where k='0'||?", {"4"}, "4"},
        {"select k from r where k='11'||?", {"O"}, "ORA-01722: invalid number"},
        {"select k from t where n>0 and k=case when n>6 then b else a end", {}, "ORA-01722: invalid number"},
        {"select k from t where k=(select v from r where k=1)", {}, "ORA-01722: invalid number"},
        {"select k from t where k+1=substr(?,2)", {"x3"}, "2"},
        {"select k from t where length(a)>=nvl(b,'x')", {}, "ORA-01722: invalid number"},
        {"select k from t where k between substr(?,1,1) and ?||'' order by k", {"2x", "3"}, "2; 3"},
        {"select k from t where k in (1,substr(?,1,1))", {"y"}, "ORA-01722: invalid number"},
        {"select case when k=nvl(a,'2') then 1 end from t where k=2", {}, "1"},
        {"select case when k=nvl(a,'2') then 1 end from t", {}, "ORA-01722: invalid number"},
        // Null stays null; texts beside texts, and texts made of numbers, compare as before.
        {"select count(*) from t where k=case when k>3 then a end", {}, "0"},
        {"select k from t where a=substr(?,1,1)", {"甲乙"}, "1"},
        {"select k from t where 'x'||k=? and k=k", {"x3"}, "3"},
        {"select t.k from t, r where t.k=r.k and r.v='b'", {}, "3"},
        {"select y1.yx_uid from y_yxuser y1 start with y1.yx_uid=? connect by prior y1.yx_uid=y1.owner",
         {"4"},
         "4; 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql.toStdString());
        // Compared exactly, without the tolerance of sameResult().
        EXPECT_EQ(results(c.sql, c.params).toStdString(), c.oracle);
    }
}

TEST_F(Dialect, AWholeNumberBeyondTheDigitsOfADoubleIsReadExactly)
{
    // 9007199254740992 is 2 to the power of 53, from where a double no longer holds every whole
    // number: the next one up rounds back to it.
    db.script("create table big(k bigint); insert into big values(9007199254740992)");
    EXPECT_EQ(results("select to_number('9007199254740993'), to_number(?) from dual", {"-9007199254740993"}),
              "9007199254740993|-9007199254740993");
    // If the parameter were read as a double it would become the stored value, and the count would
    // be 1.
    EXPECT_EQ(results("select count(*) from big where k=?", {"9007199254740993"}), "0");
    EXPECT_EQ(results("select count(*) from big where k=?", {"9007199254740992"}), "1");
}

// After q' an opening bracket is closed by its partner and another mark by itself, each time
// followed by a quote. So q'[a]b]' is a]b, since the first ] has no quote after it, and q'<it's>'
// keeps its quote.
TEST_F(Dialect, AQuotedTextOfTheServersOtherFormsIsOneText)
{
    struct Case
    {
        const char* sql;
        const char* oracle;
    };
    // In the first bracketed case the text runs from q'< up to the >' near the end, so the "or
    // 1=1" lies inside it and k=1 alone decides, which leaves row 1. If the text ended at the
    // quote right after <, the "or 1=1" would be a condition and all three rows would come back. A
    // blank cannot be the mark after q', so q' a ' counts as not closed.
    const Case cases[]{
        {"select q'<it's>', Q'[a]b]', nq'!x!', NQ'(())', q'{''}' from dual", "it's|a]b|x|()|''"},
        // A text that holds what would otherwise close the condition's bracket and widen it.
        {"select k from t where k=1 and (cast(1 as q'<') ) or 1=1 or ( cast(1 as '>'))", "1"},
        {"select k from t where k=1 and (cast(1 as nq'<') ) or 1=1 or ( cast(1 as '>'))", "1"},
        {"select k from t where k=1 and (cast(1 as q'!') ) or 1=1 or ( cast(1 as '!'))", "1"},
        {"select k from t where k=1 and (cast(1 as q'<') ) or 1=1 -- >'))", "1"},
        {"select k from t where k=1 and (a not in (select q'<' from (select 1 q from dual))) or 1=1"
         " or (a in (select '>' from (select 1 q from dual)))",
         "1"},
        // Nor does a text of them hide "/" or "||" from the server's reading.
        {"select q'[6/0]'||null||'x' from dual", "6/0x"},
        // One that is not closed is refused.
        {"select q'<a' from dual", "quoted string not properly terminated: q'<a' from dual"},
        {"select q' a ' from dual", "quoted string not properly terminated: q' a ' from dual"},
        {"select 'a from dual", "quoted string not properly terminated: 'a from dual"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(results(c.sql).toStdString(), c.oracle);
    }
}

// The limit holds for each list alone, and for what stands in it as expressions, not for its
// commas. 1000 expressions pass and 1001 are refused, as numbers or as parameters, in an "in" or a
// "not in".
TEST_F(Dialect, AListOfMoreThanAThousandExpressionsIsRefusedWithTheServersMessage)
{
    // The numbers from `first`, `count` of them.
    const auto numbers = [](int first, int count) {
        QStringList list;
        for (int n = first; n < first + count; ++n)
            list.append(QString::number(n));
        return list.join(',');
    };
    const QString refused = "ORA-01795: maximum number of expressions in a list is 1000";
    EXPECT_EQ(results("select count(*) from r where k in (" + numbers(1, 1001) + ")"), refused);
    // A second, short list in the same statement does not save the long one.
    EXPECT_EQ(results("select count(*) from r where k not in (" + numbers(1, 1001) + ") or k in (1)"),
              refused);
    // One "?" and a thousand times ",?" make 1001 placeholders, with as many values bound to them.
    EXPECT_EQ(results("select count(*) from r where v in (?" + QString(",?").repeated(1000) + ")",
                      QVariantList(1001, "a")),
              refused);
    // What the client writes instead: lists of 1,000 in one bracket, the same rows.
    EXPECT_EQ(results("select k from r where (k in (" + numbers(10, 1000) + ") or k in ("
                      + numbers(1010, 1000) + ") or k in (" + numbers(2010, 500) + ",4,2))"),
              "2; 4");
    // r holds the keys 1 to 5, all of them in the first list, so no row is left.
    EXPECT_EQ(results("select k from r where (k not in (" + numbers(1, 1000) + ") and k not in ("
                      + numbers(2000, 1000) + "))"),
              "");
    // A bracket, a call or a text inside the list is one expression.
    EXPECT_EQ(results("select count(*) from r where k in (" + numbers(1, 998) + ",(1),nvl(2,3))"), "5");
    // The 1200 commas lie inside one literal. Counted as separators they would put the list over
    // the limit.
    EXPECT_EQ(results("select count(*) from r where v in ('" + QString("a,").repeated(1200) + "')"), "0");
    // A query in the brackets is no list, however many commas it holds.
    const QString keys = QString(",k").repeated(1000);
    // The group by names k 1001 times, which would be too many for a list. Repeating the column
    // changes no group, so the five keys of r come back; the statement after it shows that a query
    // may also begin with "with".
    EXPECT_EQ(results("select count(*) from r where k in (select k from r group by k" + keys + ")"), "5");
    EXPECT_EQ(
        results("select count(*) from r where k in (with q as (select k from r) select k from q group by k"
                + keys + ")"),
        "5");
}

// SQLite by itself puts nulls first ascending and last descending, the reverse of what is expected
// here, so a plain order by needs its nulls placed, and one that says "nulls first" or "nulls
// last" must keep its own word.
TEST_F(Dialect, NullsComeLastAscendingAndFirstDescendingUnlessTheStatementPlacesThem)
{
    struct Case
    {
        const char* sql;
        const char* oracle;
    };
    // The characters sort by their pinyin, 丙 (bing), 丁 (ding), 甲 (jia), 乙 (yi). Ordered by a, t
    // therefore gives 3, 1 and then the null of row 2, and the window numbers the rows the same
    // way: k=3 gets 1, k=1 gets 2, k=2 gets 3. The unclosed bracket of the last case must still
    // end in an error message.
    const Case cases[]{
        {"select k from t order by a", "3; 1; 2"},
        {"select k from t order by a asc, k", "3; 1; 2"},
        {"select k from t order by a desc", "2; 1; 3"},
        {"select k from t order by b, k desc", "3; 2; 1"},
        {"select k from t order by a nulls first", "2; 3; 1"},
        {"select k from t order by a desc nulls last", "1; 3; 2"},
        {"select k from t order by nvl(b,a) desc, 1", "2; 1; 3"},
        // In a subquery, a window and a union, to the ends of their items.
        {"select k from (select k from t order by a desc) where rownum < 2", "2"},
        {"select k,row_number() over (order by a) from t order by k", "1|2; 2|3; 3|1"},
        {"select k,sum(k) over (partition by n order by b desc rows between unbounded preceding and current row)"
         " from t order by (select max(a) from t),k",
         "1|1; 2|2; 3|3"},
        {"select a from t union select '乙' from dual order by 1", "丙; 甲; 乙; <null>"},
        {"select k from t order by (k", "incomplete input"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(results(c.sql).toStdString(), c.oracle);
    }
    // The stand-in's own statements order alike, as the server's actions run on the same database.
    EXPECT_EQ(db.value("select k from t order by a limit 1").toInt(), 3);
    // Descending, the null of row 2 comes first. Both reads go through value() and not
    // selectForClient(), so the order cannot depend on the client's path.
    EXPECT_EQ(db.value("select k from t order by a desc limit 1").toInt(), 2);
}

// In the order of code points 会 would come before 法 and 汉; in GBK the order is 法, 汉, 会. The same
// order has to hold for sorting, for max and min, and for <, >= and between, or a range would
// disagree with the list it is cut from.
TEST_F(Dialect, TextsCompareByTheirBytesInGbk)
{
    // A key of its own, whose index SQLite would otherwise read in the order of UTF-8.
    db.script(
        "create table m(mc varchar(40) primary key, n integer);"
        "insert into m values('会计学',1),('汉语言文学',1),('法学',2),('英语',2),('计算机科学与技术',1),"
        "('Zh',3),('x?',3),('x😀',3),('x@',3)");
    struct Case
    {
        QString sql;
        QVariantList params;
        const char* oracle;
    };
    // x😀 sorts as x? would, so it comes before x@, because ? precedes @ in ASCII; yet the two stay
    // distinct values, and the distinct count is 2. Between 汉 and 计 the whole name 计算机科学与技术 is
    // out, being longer than its upper bound, whereas its first character alone equals the bound
    // and is in.
    const Case cases[]{
        // Pinyin among the common characters, ASCII before them; a character that GBK lacks is stored as
        // "?", and ties with it only in its bytes.
        {"select mc from m order by mc",
         {},
         "Zh; x?; x😀; x@; 法学; 汉语言文学; 会计学; 计算机科学与技术; 英语"},
        {"select mc from m where n<3 order by mc desc",
         {},
         "英语; 计算机科学与技术; 会计学; 汉语言文学; 法学"},
        {"select max(mc), min(mc), max(nvl(mc,'')) from m where n<3", {}, "英语|法学|英语"},
        {"select n, max(mc) from m group by n order by n", {}, "1|计算机科学与技术; 2|英语; 3|x@"},
        {"select mc from m where mc<? order by n, mc", {"会计学"}, "汉语言文学; 法学; Zh; x?; x😀; x@"},
        {"select mc from m where n<3 and mc between '汉' and '计' order by mc", {}, "汉语言文学; 会计学"},
        {"select mc from m where n<3 and substr(mc,1,1) not between ? and '计' order by mc",
         {"汉"},
         "法学; 英语"},
        {"select mc from m where n<3 and substr(mc,1,1)||'' >= '计' order by mc",
         {},
         "计算机科学与技术; 英语"},
        // Equal texts alone are equal.
        {"select count(distinct mc), count(*) from m where mc in ('x?','x😀')", {}, "2|2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql.toStdString());
        EXPECT_EQ(results(c.sql, c.params).toStdString(), c.oracle);
    }
    // A column without a name of its own is named by its expression, as the statement wrote it.
    const RowSet named = db.selectForClient(
        "select max(mc), n>1, row_number() over (order by mc desc) from m group by n", {}, 0);
    // The client sees these names, so whatever is done to a statement to get the server's order
    // must not show in them.
    QStringList names;
    for (const Field& field : named.fields())
        names.append(field.name);
    EXPECT_EQ(names.join('|'), "max(mc)|n>1|row_number() over (order by mc desc)");
}

// In doubles 0.29*100 falls just short of 29, and cutting it there would make the first result 28.
// The comparison is exact, so a stray last digit fails the case.
TEST_F(Dialect, ArithmeticAndSumsGiveTheServersDecimalNumbers)
{
    struct Case
    {
        const char* sql;
        const char* oracle;
    };
    // The recursive query makes the numbers 1 to 1000: 0.1 added a thousand times must give
    // exactly 100, and the sum of i*0.01 is 500500*0.01=5005. In the window with one preceding row
    // the sums are 1.1, 1.1+2.2=3.3 and 2.2+3.3=5.5; as row 1 leaves the frame its 1.1 must go
    // without a remainder.
    const Case cases[]{
        {"select trunc(29/100,2)*100, 0.1+0.2, 1.15*100, 3*1.1, 1-0.9 from dual", "29|0.3|115|3.3|0.1"},
        {"select 1/3, 2/3*3, 1e-7*3 from dual", "0.333333333333333|2|0.0000003"},
        {"with c(i) as (select 1 from dual union all select i+1 from c where i<1000) select sum(0.1), avg(0.1),"
         " sum(i*0.01), sum(i) from c",
         "100|0.1|5005|500500"},
        {"select avg(v), sum(v) from (select 0.1 v from dual union all select 0.2 from dual)", "0.15|0.3"},
        {"select sum(k), avg(n), sum(distinct n*0) from t", "6|4.33333333333333|0"},
        {"select sum(k), avg(k) from t where k>3", "<null>|<null>"},
        {"select sum(a) from t", "ORA-01722: invalid number"},
        // In a window, also as rows leave its frame.
        {"select k, sum(0.1) over (order by k), sum(k*1.1) over (order by k rows 1 preceding) from t order by k",
         "1|0.1|1.1; 2|0.2|3.3; 3|0.3|5.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(results(c.sql).toStdString(), c.oracle);
    }
}

TEST_F(Dialect, ALoopInTheTreeEndsItsBranch)
{
    // This closes a ring: 2 owns 4, 4 owns 6 and now 6 owns 2. The walk has to notice that it is
    // back at 2 and stop, or it would go round without end; each user appears once.
    db.exec("update y_yxuser set owner=6 where yx_uid=2");
    EXPECT_EQ(
        results(
            "select y1.yx_uid from y_yxuser y1 start with y1.yx_uid=2 connect by prior y1.yx_uid=y1.owner"),
        "2; 4; 6");
}

TEST(DemoSchema, TheResumeViewAndTheJobSiteTablesAreThere)
{
    Database db({}, {2026, 7, 1});
    // The demo data is made in one transaction, so a failure on the way undoes what was already
    // written.
    db.transaction([&] { standin::createDemoData(db); });
    const RowSet resume = db.selectForClient("select * from show_resume", {}, 0);
    QStringList columns;
    for (const Field& field : resume.fields())
        columns.append(field.name);
    // The names are compared with their order and their letter case, three of them in capitals, so
    // a column added to the view, moved or renamed has to be changed here as well.
    EXPECT_EQ(columns.join(','),
              "sign,xsjl_h,hy_mc,zwmc1,zwmc2,dqmc1,dqmc2,yxyq,xm,xb,zwxz_h,bynf,zylb_mc,yx_mc,shyj,xsly,"
              "ZXQK_SH,SJJL_SH,YYNL_SH,zzmm_mc,csny,bxcc_mc,mqdqmc,hkdqmc,email,mobile,lxdh,qq,bylxr,bylxrdh,"
              "sg,tz,yzbm,txdd,ahtc,hjqk,rzqk,zsqk,zxkc,jyjzl,yynl1,yysp1,yynl2,yysp2,yynl3,yysp3,yydj,yyky,"
              "itjn,llzwmc,llhymc,kssj,jssj,dwmc,xxgz,comm,ext_int1,ext_int2,ext_int3,ext_char1,ext_char2,"
              "zp_url,jllx");
    EXPECT_GT(resume.size(), 0);
    // The condition on c drops the rows for which the left join found no partner. A count above
    // zero therefore shows that both tables hold rows and that some zy_h matches a cpzy_h whose
    // yxrq_start is set.
    EXPECT_GT(db.selectForClient("select count(*) from tarvex.q_yyms y left join tarvex.q_cpzy c"
                                 " on c.cpzy_h=y.zy_h where c.yxrq_start is not null",
                                 {}, 0)
                  .first()
                  .integer(0),
              0);
}

} // namespace
} // namespace kovra::test
