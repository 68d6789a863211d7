#include "platform/data/error.h"
#include "standin/sql/database.h"
#include "tests/sqljudge/cluster.h"
#include "tests/sqljudge/rules.h"
#include "tests/sqljudge/schema.h"
#include "tests/sqljudge/strict_database.h"
#include "tests/sqljudge/tokens.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <signal.h>

namespace kovra::test {
namespace {

using judge::Verdict;

/// A folder that the database's own user may enter, as the build tree's are.
class ScratchFolder : public QTemporaryDir
{
public:
    ScratchFolder()
    {
        // QTemporaryDir gives rights to the owner alone. The others are added to those already
        // there: execute to pass through the folder, read to list it.
        QFile::setPermissions(path(), QFile::permissions(path()) | QFile::ExeGroup | QFile::ExeOther
                                          | QFile::ReadGroup | QFile::ReadOther);
    }
};

/// A few tables of the stand-in's kinds, in both its schemas, made strict in a throwaway cluster.
class StrictDatabaseTest : public testing::Test
{
protected:
    static std::unique_ptr<standin::Database> standInTables()
    {
        auto stand = std::make_unique<standin::Database>(QString(), QDate(2026, 5, 18));
        // Each kind that the schema script treats specially is here: a key of two columns, a
        // generated column, a view that becomes a table, dates, and a table in the second schema.
        stand->script(R"(
create table y_yx(yx_h integer primary key, yx_mc varchar(60), dq_h integer, jlsj date);
create table p_pq(xsda_h integer primary key, yx_h integer, xb integer, yrdw_h integer, byqx varchar(2),
    zylb_h bigint, bl real);
create table y_js_func(yxjs_h integer, yf_h integer, primary key(yxjs_h, yf_h));
create table c_yrdw(yrdw_h integer primary key, jbyqxdm varchar(2));
create table y_yxuser(yx_uid integer primary key, owner integer, passwd_hash varchar(100),
    passwd varchar(6) generated always as (case when passwd_hash<>'' then '******' end) virtual);
create view v_pq as select p.xsda_h, y.yx_mc, substr(y.jlsj,1,10) jl from p_pq p join y_yx y using(yx_h);
create table tarvex.q_qyhy(qyhy_h integer primary key, qy_mc varchar(100), dqsj date);
)");
        return stand;
    }

    // The qualified name is needed, since inside the class the plain one would find this method
    // itself.
    Verdict verdictOf(const QString& sql) { return judge::verdictOf(strict, sql); }

    // The order of these members matters. Each is built from the ones above it, and they go in
    // reverse: the connection closes before the cluster stops, and the cluster stops before its
    // folder is removed.
    ScratchFolder scratch;
    std::unique_ptr<standin::Database> stand = standInTables();
    judge::Cluster cluster{scratch.filePath("cluster")};
    judge::StrictDatabase strict{cluster, judge::strictSchemaOf(*stand)};
};

TEST_F(StrictDatabaseTest, TheSchemaKeepsTypesAndKeysAsTheServerHasThem)
{
    // An empty optional means that the text was accepted. The query reads the table made from the
    // view, the generated column passwd and a table of the second schema, so it fails if one of
    // them is lacking.
    EXPECT_FALSE(
        strict.refusalOf("select y.yx_mc,v.jl,u.passwd,q.qy_mc from y_yx y join v_pq v on v.yx_mc=y.yx_mc"
                         " join y_yxuser u on u.yx_uid=y.yx_h join tarvex.q_qyhy q on q.qyhy_h=y.dq_h"));
    // A key is a unique index and no primary key: a column is grouped only when it is named.
    EXPECT_EQ(
        strict.refusalOf("select yx_h,yx_mc from y_yx group by yx_h").value_or("accepted"),
        R"(column "y_yx.yx_mc" must appear in the GROUP BY clause or be used in an aggregate function)");
    // A prepared statement holds a single command, so the pair is refused at once and no row is
    // written.
    EXPECT_TRUE(strict.refusalOf("insert into y_js_func values(1,1); insert into y_js_func values(1,1)"));
    // The message names the type that the declared date has become.
    EXPECT_EQ(strict.refusalOf("select 1 from y_yx where jlsj=true").value_or("accepted"),
              "operator does not exist: timestamp without time zone = boolean");
    // The pairs pass through every branch of strictTypeOf. "number(10,2)" has a width in brackets
    // but no "char" before it, so it ends as numeric, while "varchar(12)" keeps its 12.
    for (const auto& [declared, strictType] : {std::pair{"integer", "integer"},
                                               {"bigint", "bigint"},
                                               {"real", "numeric"},
                                               {"number(10,2)", "numeric"},
                                               {"varchar(12)", "varchar(12)"},
                                               {"text", "varchar"},
                                               {"date", "timestamp(0)"},
                                               {"datetime", "timestamp(0)"},
                                               {"blob", "bytea"},
                                               {"", "varchar"}})
        EXPECT_EQ(judge::strictTypeOf(declared), strictType) << declared;
}

TEST_F(StrictDatabaseTest, EachRuleLetsThroughWhatOnlyPostgresqlRefuses)
{
    struct Case
    {
        // The rule that the text must need, and the only one; several cases may share it.
        QString rule;
        // The longest decode here has 1 + 60 * 2 = 121 arguments, more than the 100 that
        // PostgreSQL allows in one call by default; the one before it has 1 + 25 * 2 + 1 = 52.
        QString sql;
    };
    // clang-format off
    const Case cases[]{
        {"subquery alias", "select n from (select count(*) n from p_pq) where n>0"},
        {"subquery alias", "select yx_mc,n from y_yx join (select yx_h,count(*) n from p_pq group by yx_h) using (yx_h)"},
        {"sysdate", "select qy_mc from tarvex.q_qyhy where dqsj>sysdate"},
        {"empty text", "select xsda_h from p_pq where yrdw_h='' or yrdw_h is null"},
        {"rownum", "select xsda_h from p_pq where xb=? and rownum < 2"},
        {"hierarchy", "select yx_uid from y_yxuser start with yx_uid=? connect by prior yx_uid=owner"},
        {"hierarchy", "select owner,count(*) from y_yxuser start with yx_uid=? connect by prior yx_uid=owner"
                      " group by owner order by 1"},
        {"decode", "select decode(xb,1,'男',2,'女',3,'x',4,'y','') from p_pq"},
        {"decode", "select decode(xb" + QString(",1,'x'").repeated(25) + ",'y'),decode(xb" + QString(",1,2").repeated(60)
                   + ") from p_pq"},
        {"minus", "select xb from p_pq minus select dq_h from y_yx"},
        {"outer join mark", "select p.xsda_h,d.jbyqxdm from p_pq p,c_yrdw d where d.yrdw_h(+)=p.yrdw_h"},
        {"numbers concatenated", "select xb||xsda_h||'-'||zylb_h||bl,(xb+1)||1.5 from p_pq"},
        {"lpad of a number", "select lpad(xb,2,'0'),lpad(trunc(zylb_h/1000000),2,'0') from p_pq"},
        {"to_char of a text", "select to_char(byqx) from p_pq"},
        {"numbers as texts", "select to_char(jlsj,'yyyy')-to_char(jlsj,'yyyy') from y_yx y join p_pq p on p.byqx=y.yx_h"},
    };
    // clang-format on
    QStringList named;
    // Starts with all the rules and loses the one of each case, so what is left at the end has no
    // case here.
    for (const judge::Rule& rule : judge::rules())
        named.append(rule.name);
    for (const Case& c : cases) {
        named.removeAll(c.rule);
        // The text has to fail without help first, or its acceptance below would say nothing about
        // the rule.
        EXPECT_TRUE(strict.refusalOf(judge::numberedParameters(c.sql).first)) << c.sql;
        const Verdict verdict = verdictOf(c.sql);
        EXPECT_TRUE(verdict.accepted) << c.sql << ": " << verdict.refusal;
        // Equality with a list of one also tests that verdictOf has dropped the other rules it
        // tried, among them those with definitions, which it always tries.
        EXPECT_EQ(verdict.rules, QStringList{c.rule}) << c.sql;
    }
    EXPECT_EQ(named, QStringList()) << "a rule without its case";
}

TEST_F(StrictDatabaseTest, TheTextRulesRewriteOnlyWhatTheyAreFor)
{
    // Fetches a rewrite by its rule's name, so that the cases below run on the text alone, without
    // the database's opinion.
    const auto rule = [](const QString& name) {
        for (const judge::Rule& rule : judge::rules()) {
            if (rule.name == name)
                return rule.rewrite;
        }
        // A misspelt name, or a rule renamed elsewhere, ends the test with this message instead of
        // calling an empty function.
        throw Error("no rule " + name);
    };
    struct Case
    {
        QString rule;
        // In the decode case the outer call has five pairs and a default. Three pairs stay, and
        // the pairs for 4 and 5 with 'f' move into a decode(a,…) that becomes the new default. The
        // inner decode(b,…) has four pairs, so 7,8,9 move in the same way. decode(a,1,2,3,4) with
        // its two pairs stays whole.
        QString sql;
        // Equal to `sql` where the rule has to keep its hands off: a bracket after "in" needs no
        // alias, a rownum limit beside another condition stays, and so does a connect by that
        // holds a query or a (+) in a text with a written join.
        QString rewritten;
    };
    // clang-format off
    const Case cases[]{
        {"subquery alias", "select * from (select a from (select 1 a from dual) x) join (select 2 b from dual) on 1=1",
         "select * from (select a from (select 1 a from dual) x) subquery_1 join (select 2 b from dual) subquery_2 on 1=1"},
        {"subquery alias", "select * from t where a in (select b from u)", "select * from t where a in (select b from u)"},
        {"sysdate", "select sysdate,sysdate() ,x.sysdate,'sysdate' from t", "select sysdate(),sysdate() ,x.sysdate,'sysdate' from t"},
        {"empty text", "select '' e from t where a='' or ''<>b or c=' '", "select '' e from t where a=null or null<>b or c=' '"},
        {"rownum", "select a from t where rownum <= 10", "select a from t"},
        {"rownum", "select a from t where rownum < 10 and b=1", "select a from t where rownum < 10 and b=1"},
        {"rownum", "select a from t order by a and rownum < 10", "select a from t order by a and rownum < 10"},
        {"rownum", "select a from t where (select 1 from u where rownum < 2)=1 group by a and rownum < 10",
         "select a from t where (select 1 from u where rownum < 2)=1 group by a and rownum < 10"},
        {"hierarchy", "select a from t where x=1 start with a=? connect by prior a=b",
         "select a from t where x=1 and (a=?) and (a=b)"},
        {"hierarchy", "select a,count(*) from t start with a in (select 1 from u) connect by prior a=b group by a",
         "select a,count(*) from t where (a in (select 1 from u)) and (a=b) group by a"},
        {"hierarchy", "select a from t start with a=1 connect by prior a=(select b from u)",
         "select a from t start with a=1 connect by prior a=(select b from u)"},
        {"decode", "select decode(a,1,'a',2,'b',3,'c',4,decode(b,1,2,3,4,5,6,7,8,9),5,'e','f'),decode(a,1,2,3,4) from t",
         "select decode(a,1,'a',2,'b',3,'c',decode(a,4,decode(b,1,2,3,4,5,6,decode(b,7,8,9)),5,'e','f')),"
         "decode(a,1,2,3,4) from t"},
        {"minus", "select minus from t minus (select a from u) minus select b from v",
         "select minus from t except (select a from u) except select b from v"},
        {"outer join mark", "select a.x from t a,u b where b.y(+)=a.y and b.\"z\" (+) = 1 and (a.x+1)=2",
         "select a.x from t a,u b where b.y=a.y and b.\"z\"  = 1 and (a.x+1)=2"},
        {"outer join mark", "select a.x from t a join u b on b.y(+)=a.y", "select a.x from t a join u b on b.y(+)=a.y"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(rule(c.rule)(c.sql), c.rewritten) << c.sql;
}

TEST_F(StrictDatabaseTest, TheServersTypesRefuseNothingThatItTakes)
{
    // These texts mix typed literals with columns, parameters and q'…' texts, where a cast in the
    // wrong place would cause a refusal. The parameter in the union has no type of its own and can
    // take that of xb, and the CASE of two texts compared with xb+0 is a comparison, in which the
    // server does convert.
    for (
        const char* sql : {
            "select case when xb=1 then 'a' when xb=2 then byqx else '' end,case xb when 1 then 'm' end from p_pq",
            "select case byqx when '1' then xb end,nullif(byqx,''),nullif(xb,2),nullif(bl,xb) from p_pq",
            "select decode(xb,1,xsda_h,'0'),nvl(xsda_h,'0'),decode(xb,1,'a','b') from p_pq",
            "select 'a' x,yx_mc from y_yx union select yx_mc,'b' from y_yx minus select 'c','d' from y_yx",
            "select xb from p_pq where case when xb=1 then '1' else '0' end=xb+0",
            "select xb from p_pq union all select ? from y_yx",
            "select ('a') from y_yx where yx_mc in (select 'b' from p_pq union select yx_mc from y_yx)",
            "select q'<it's>',nq'(a)' x from y_yx where yx_mc<>Q'!(!' and yx_mc not in (select q'[']' from p_pq)",
        }) {
        const Verdict verdict = verdictOf(sql);
        // Only acceptance is asked for, as some of these texts, such as those with decode or
        // minus, may need rules. The judged text is printed because the casts in it usually
        // explain a failure.
        EXPECT_TRUE(verdict.accepted)
            << sql << ": " << verdict.refusal << "\n  as judged: " << verdict.judgedText;
    }
}

TEST_F(StrictDatabaseTest, NoRuleLetsThroughWhatTheServerRefuses)
{
    struct Case
    {
        // In the first case '0' reaches the database as cast('0' as text) and so clashes with the
        // integer xsda_h. Left bare, it would be read as an integer and the text would pass.
        QString sql;
        // The exact message, which shows that the text failed for the expected reason and not
        // through some slip in it. For minus before a bracketed union, the clash comes from inside
        // the bracket, whose 'a' is typed as text beside the number 2.
        QString refusal;
    };
    // clang-format off
    const Case cases[]{
        // The server converts a text to a number only in comparisons and arithmetic: not between the
        // results of a CASE, the operand of a simple CASE and its values, the arguments of nullif, or the
        // branches of a union.
        {"select case when xb=1 then xsda_h else '0' end from p_pq", "CASE types text and integer cannot be matched"},
        {"select case when xb=1 then '' else jlsj end from p_pq p join y_yx y using(yx_h)",
         "CASE types timestamp without time zone and text cannot be matched"},
        {"select case byqx when 1 then 'a' else 'b' end from p_pq", "operator does not exist: character varying pg_catalog.= integer"},
        {"select case xb when '1' then 'a' end from p_pq", "operator does not exist: integer pg_catalog.= text"},
        {"select nullif(byqx,0) from p_pq", "operator does not exist: character varying pg_catalog.= integer"},
        {"select xb from p_pq union select '1' from y_yx", "UNION types integer and text cannot be matched"},
        {"select xb from p_pq union select '1' x from y_yx", "UNION types integer and text cannot be matched"},
        {"select xsda_h from p_pq where xb in (select xb from p_pq union select '1' from y_yx)",
         "UNION types integer and text cannot be matched"},
        {"select yx_mc from y_yx minus (select 'a' from y_yx union select 2 from y_yx)", "UNION types text and integer cannot be matched"},
        // A rule fires only where the server reads the text as the rule does.
        {"select xsda_h from p_pq where xb=1 order by xsda_h and rownum < 5",
         "argument of AND must be type boolean, not type integer"},
        {"select yx_uid from y_yxuser start with yx_uid=? connect by prior yx_uid=(select max(owner) from y_yxuser)",
         "syntax error at or near \"with\""},
        {"select p.xsda_h from p_pq p join y_yx y on y.yx_h=p.yx_h,c_yrdw d where d.yrdw_h(+)=p.yrdw_h",
         "syntax error at or near \")\""},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Rules may fire on these texts, and the refusal is then what the database said with all
        // of them applied.
        const Verdict verdict = verdictOf(c.sql);
        EXPECT_FALSE(verdict.accepted) << c.sql;
        EXPECT_EQ(verdict.refusal, c.refusal) << c.sql;
    }

    // Here it is enough that some refusal is given. Several texts call for a rule and also have an
    // error that no rule may hide, such as the unknown column nosuch beside a comparison with ''
    // and a decode.
    for (
        const char* sql : {
            // The server's CASE converts nothing: a number and a varchar are inconsistent types.
            "select case when p.yrdw_h is null then 70 when p.xb in (1,2) then p.xb+9 else d.jbyqxdm end"
            " from p_pq p left join c_yrdw d on d.yrdw_h=p.yrdw_h",
            "select xb,count(*) from p_pq group by yx_h",
            "select nvl(byqx,0) from p_pq where rownum < 3 and xsda_h=(select max(xsda_h) from p_pq where nokey=1)",
            "select * from (select xb from p_pq) where yx_h=1",
            "select decode(xb,1,'a',2,'b',3,'c',4,'d',5,'e') from p_pq where nosuch=''",
        }) {
        const Verdict verdict = verdictOf(sql);
        EXPECT_FALSE(verdict.accepted) << sql;
        EXPECT_FALSE(verdict.refusal.isEmpty()) << sql;
    }
    // Neither result is a text literal, so no cast is involved: the varchar column and the number
    // clash by their own types.
    EXPECT_EQ(verdictOf("select case when xb=1 then 70 else byqx end from p_pq").refusal,
              "CASE types character varying and integer cannot be matched");
}

TEST(Cluster, StopsWhenItsProgramIsInterruptedOrKilled)
{
    const ScratchFolder scratch;
    // The server's process, which the program that made the cluster noted before its end.
    const auto serverOf = [&](const QString& folder) {
        // A file that is missing or holds no number gives 0, which the checks below take as no
        // server.
        QFile pid(folder + ".pid");
        return pid.open(QIODevice::ReadOnly) ? pid_t(pid.readAll().toInt()) : pid_t(0);
    };
    const auto noteServer = [](const QString& folder) {
        // The first line of postmaster.pid is the server's process number. It is copied beside the
        // cluster's folder, not into it, because that folder goes away with the cluster. A file is
        // needed at all because the death test runs in a child process, whose variables the parent
        // cannot see.
        QFile from(folder + "/data/postmaster.pid");
        QFile to(folder + ".pid");
        if (from.open(QIODevice::ReadOnly) && to.open(QIODevice::WriteOnly))
            to.write(from.readLine().trimmed());
    };
    const auto endsSoon = [](pid_t server) {
        // Signal 0 sends nothing and only asks whether the process exists. The wait is at most 200
        // * 50 ms = 10 seconds. The test for server > 0 comes first, since kill(0, …) would mean
        // the test's own process group.
        for (int i = 0; i < 200 && server > 0 && kill(server, 0) == 0; ++i)
            QThread::msleep(50);
        return server == 0 || kill(server, 0) != 0;
    };
    // SIGKILL cannot be caught, so in that round no handler or destructor of the program can stop
    // the server.
    for (const int signal : {SIGINT, SIGTERM, SIGKILL}) {
        const QString folder = scratch.filePath(QString::number(signal));
        // KilledBySignal asks that the child really dies of the signal; a handler that cleaned up
        // and then called exit would fail here.
        EXPECT_EXIT(
            {
                const judge::Cluster cluster(folder);
                noteServer(folder);
                raise(signal);
            },
            testing::KilledBySignal(signal), "");
        const pid_t server = serverOf(folder);
        // Needed before the next check, because endsSoon also returns true for 0 and would pass
        // without any server.
        EXPECT_GT(server, 0) << signal;
        EXPECT_TRUE(endsSoon(server)) << signal;
    }
    // The ordinary end, by the destructor and in this same process, which also has to remove the
    // folder.
    const QString folder = scratch.filePath("ended");
    pid_t server = 0;
    {
        const judge::Cluster cluster(folder);
        noteServer(folder);
        // Read while the cluster still lives; the process must be gone soon after the block
        // closes.
        server = serverOf(folder);
    }
    EXPECT_GT(server, 0);
    EXPECT_TRUE(endsSoon(server));
    EXPECT_FALSE(QFile::exists(folder));
}

TEST(Cluster, StartsAlsoWhereTheDatabaseCannotLive)
{
    // Below a folder that only its owner may enter (a build in root's home, which the database's own user
    // cannot reach), and so deep that a socket there would be longer than the system takes.
    // Its temporary folders go below one of the test's own, which no other program uses.
    const QTemporaryDir closed;
    const ScratchFolder open;
    const ScratchFolder temporaries;
    // A socket's path may have about 108 bytes on Linux, which this one name of 110 letters
    // already exceeds, wherever the scratch folder lies.
    const QString deep = open.filePath(QString(110, u'd'));
    for (const QString& folder : {closed.filePath("judge"), deep + "/judge"}) {
        // Names the folder in any failure below, as both rounds run the same checks.
        SCOPED_TRACE(folder.toStdString());
        {
            const judge::Cluster cluster(folder, temporaries.path());
            // The connection belongs to the caller, who has to finish it, here before the cluster
            // stops at the end of the block.
            pg_conn* connection = cluster.connect();
            EXPECT_EQ(PQstatus(connection), CONNECTION_OK);
            PQfinish(connection);
            // Exactly one folder among the temporaries shows that the cluster moved there, and the
            // next check that it left nothing at the place it was first given.
            EXPECT_EQ(QDir(temporaries.path()).entryList({"fendrel-sql-judge-*"}, QDir::Dirs).size(), 1);
            EXPECT_FALSE(QFile::exists(folder));
        }
        // Checked after the block, when the destructor has run, and for entries of any name, not
        // just the cluster's own folder.
        EXPECT_EQ(QDir(temporaries.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList())
            << "nothing is left behind";
    }
}

} // namespace
} // namespace kovra::test
