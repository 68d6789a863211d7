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

    Verdict verdictOf(const QString& sql) { return judge::verdictOf(strict, sql); }

    ScratchFolder scratch;
    std::unique_ptr<standin::Database> stand = standInTables();
    judge::Cluster cluster{scratch.filePath("cluster")};
    judge::StrictDatabase strict{cluster, judge::strictSchemaOf(*stand)};
};

TEST_F(StrictDatabaseTest, TheSchemaKeepsTypesAndKeysAsTheServerHasThem)
{
    EXPECT_FALSE(
        strict.refusalOf("select y.yx_mc,v.jl,u.passwd,q.qy_mc from y_yx y join v_pq v on v.yx_mc=y.yx_mc"
                         " join y_yxuser u on u.yx_uid=y.yx_h join tarvex.q_qyhy q on q.qyhy_h=y.dq_h"));
    // A key is a unique index and no primary key: a column is grouped only when it is named.
    EXPECT_EQ(
        strict.refusalOf("select yx_h,yx_mc from y_yx group by yx_h").value_or("accepted"),
        R"(column "y_yx.yx_mc" must appear in the GROUP BY clause or be used in an aggregate function)");
    EXPECT_TRUE(strict.refusalOf("insert into y_js_func values(1,1); insert into y_js_func values(1,1)"));
    EXPECT_EQ(strict.refusalOf("select 1 from y_yx where jlsj=true").value_or("accepted"),
              "operator does not exist: timestamp without time zone = boolean");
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
        QString rule;
        QString sql;
    };
    // clang-format off
    const Case cases[]{
        {"subquery alias", "select n from (select count(*) n from p_pq) where n>0"},
        {"sysdate", "select qy_mc from tarvex.q_qyhy where dqsj>sysdate"},
        {"empty text", "select xsda_h from p_pq where yrdw_h='' or yrdw_h is null"},
        {"rownum", "select xsda_h from p_pq where xb=? and rownum < 2"},
        {"hierarchy", "select yx_uid from y_yxuser start with yx_uid=? connect by prior yx_uid=owner"},
        {"decode", "select decode(xb,1,'男',2,'女',3,'x',4,'y','') from p_pq"},
        {"lpad of a number", "select lpad(xb,2,'0'),lpad(trunc(zylb_h/1000000),2,'0') from p_pq"},
        {"to_char of a text", "select to_char(byqx) from p_pq"},
        {"numbers as texts", "select to_char(jlsj,'yyyy')-to_char(jlsj,'yyyy') from y_yx y join p_pq p on p.byqx=y.yx_h"},
    };
    // clang-format on
    QStringList named;
    for (const judge::Rule& rule : judge::rules())
        named.append(rule.name);
    for (const Case& c : cases) {
        named.removeAll(c.rule);
        EXPECT_TRUE(strict.refusalOf(judge::numberedParameters(c.sql).first)) << c.sql;
        const Verdict verdict = verdictOf(c.sql);
        EXPECT_TRUE(verdict.accepted) << c.sql << ": " << verdict.refusal;
        EXPECT_EQ(verdict.rules, QStringList{c.rule}) << c.sql;
    }
    EXPECT_EQ(named, QStringList()) << "a rule without its case";
}

TEST_F(StrictDatabaseTest, TheTextRulesRewriteOnlyWhatTheyAreFor)
{
    const auto rule = [](const QString& name) {
        for (const judge::Rule& rule : judge::rules()) {
            if (rule.name == name)
                return rule.rewrite;
        }
        throw Error("no rule " + name);
    };
    struct Case
    {
        QString rule;
        QString sql;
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
        {"hierarchy", "select a from t where x=1 start with a=? connect by prior a=b",
         "select a from t where x=1 and (a=?) and (a=b)"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(rule(c.rule)(c.sql), c.rewritten) << c.sql;
}

TEST_F(StrictDatabaseTest, NoRuleLetsThroughWhatTheServerRefuses)
{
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
    EXPECT_EQ(verdictOf("select case when xb=1 then 70 else byqx end from p_pq").refusal,
              "CASE types character varying and integer cannot be matched");
}

TEST(Cluster, StopsWhenItsProgramIsInterruptedOrKilled)
{
    const ScratchFolder scratch;
    // The server's process, which the program that made the cluster noted before its end.
    const auto serverOf = [&](const QString& folder) {
        QFile pid(folder + ".pid");
        return pid.open(QIODevice::ReadOnly) ? pid_t(pid.readAll().toInt()) : pid_t(0);
    };
    const auto noteServer = [](const QString& folder) {
        QFile from(folder + "/data/postmaster.pid");
        QFile to(folder + ".pid");
        if (from.open(QIODevice::ReadOnly) && to.open(QIODevice::WriteOnly))
            to.write(from.readLine().trimmed());
    };
    const auto endsSoon = [](pid_t server) {
        for (int i = 0; i < 200 && server > 0 && kill(server, 0) == 0; ++i)
            QThread::msleep(50);
        return server == 0 || kill(server, 0) != 0;
    };
    for (const int signal : {SIGINT, SIGTERM, SIGKILL}) {
        const QString folder = scratch.filePath(QString::number(signal));
        EXPECT_EXIT(
            {
                const judge::Cluster cluster(folder);
                noteServer(folder);
                raise(signal);
            },
            testing::KilledBySignal(signal), "");
        const pid_t server = serverOf(folder);
        EXPECT_GT(server, 0) << signal;
        EXPECT_TRUE(endsSoon(server)) << signal;
    }
    const QString folder = scratch.filePath("ended");
    pid_t server = 0;
    {
        const judge::Cluster cluster(folder);
        noteServer(folder);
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
    const QTemporaryDir closed;
    const ScratchFolder open;
    const QString deep = open.filePath(QString(110, u'd'));
    for (const QString& folder : {closed.filePath("judge"), deep + "/judge"}) {
        SCOPED_TRACE(folder.toStdString());
        const QStringList before = QDir::temp().entryList({"fendrel-sql-judge-*"});
        {
            const judge::Cluster cluster(folder);
            pg_conn* connection = cluster.connect();
            EXPECT_EQ(PQstatus(connection), CONNECTION_OK);
            PQfinish(connection);
        }
        EXPECT_EQ(QDir::temp().entryList({"fendrel-sql-judge-*"}), before) << "nothing is left behind";
    }
}

} // namespace
} // namespace kovra::test
