/*
 * Checks the steps that measure which SQL of the client's sources was run. Literals are first
 * pulled out of C++ text with their line numbers, then told from ordinary messages by their shape,
 * then looked for in the texts of statements. The last test runs these steps together over a small
 * source tree in a temporary folder, where the choice of folders and the excused file matter too.
 */
#include "tests/sqljudge/coverage.h"

#include <QTemporaryDir>

#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace kovra::test {
namespace {

TEST(SqlCoverage, LiteralsAreJoinedUnescapedAndFoundOutsideComments)
{
    QList<int> lines;
    // The outer raw string has a delimiter of its own, since the sample itself holds a raw string
    // that ends in )sql". The quotes in '"' and u'"' must not open a literal, nor the separators
    // in 1'000'000 a character.
    const QList<QString> literals =
        judge::stringLiteralsOf(QString::fromUtf8(R"source(// "select a from commented"
const char c = '"', d = u'"';
int n = 1'000'000; /* "select b from
commented" */
Sql q{"select xm,\"x\""  // between them
      " from t"
      /* and */ " where a='\\'", {1}};
auto r = R"sql(select "q" from t where b=')'")sql" u8"!";
QString e = tr("是");
)source"),
                                &lines);
    // The three pieces after q{ join across the comments between them. In the raw string, )'" does
    // not match the closing )sql", so the text runs on, and the u8 literal behind it is appended.
    EXPECT_EQ(literals, (QList<QString>{"select xm,\"x\" from t where a='\\'",
                                        R"(select "q" from t where b=')'"!)", "是"}));
    EXPECT_EQ(lines, (QList<int>{5, 8, 9}));
}

TEST(SqlCoverage, SqlIsKnownByTheShapeOfAStatementOrAClause)
{
    // The last entry begins inside a quoted text: its opening quote is never closed, so it is
    // judged again from behind that quote, where "from p_pq p join" shows a clause.
    for (const char* sql : {
             "select a,b",
             "SELECT\n*",
             " select * from t",
             "select xm from xs_xsda",
             "select 0 选择,a.dabh",
             "insert into t(a) values(?)",
             "update t set a=?",
             "delete from t where a=?",
             "merge into t using",
             " from t where",
             " from xs_xsda",
             "from (",
             "left join c_dq d on d.dq_h=p.dq_h",
             ") a on a.h=b.h",
             " where a=?",
             "where 1=0",
             "where p.xm like ?",
             "where a.dsd_h is null",
             "where h not in (1,2)",
             "group by a.h",
             "x.m_h in (select m_h from t)",
             "union all select h from u",
             "' zt,p.xm from p_pq p join y_yx y on y.yx_h=p.yx_h",
         })
        EXPECT_TRUE(judge::isSql(sql)) << sql;
    // Near misses of the shapes above. "(read from disk)" fails because "disk" has neither an
    // underscore nor a dot, while " from xs_xsda" passes. A condition after "and" or "or" does not
    // count by itself.
    for (const char* text : {
             "selected",
             "请选择",
             "fromage",
             "somewhere",
             "无法读取 %1",
             "select",
             "where",
             "Select a folder",
             "measure: no member to read the tests from the server for",
             "cannot read the file from the server",
             "where the files are",
             "and p.xm like ?",
             "or a.dsd_h is null",
             "read from disk (%1)",
             "(read from disk)",
             "and then or is",
             "update it",
         })
        EXPECT_FALSE(judge::isSql(text)) << text;
}

TEST(SqlCoverage, ALiteralIsCoveredByItsPiecesInOrderInOneText)
{
    const QStringList texts{"select a,b from t where c=? and d in (1,2) order by a",
                            "SELECT x FROM u\n  WHERE y=?"};
    // The second literal splits into "select a,", "from t where", "in (" and ") order by a", each
    // found behind the one before it in the first text.
    for (const char* covered : {" from t where c=?", "select a,%1 from t where %2 in (%3) order by a",
                                "select x from u where y=?", "from u  where"})
        EXPECT_TRUE(judge::isCoveredBy(covered, texts)) << covered;
    // Both pieces of "order by a %1 select a" occur in the first text, but in the opposite order.
    for (const char* uncovered : {" from t where c=? and y=?", "select %1 from u where c=?",
                                  "order by a %1 select a", "select z from t"})
        EXPECT_FALSE(judge::isCoveredBy(uncovered, texts)) << uncovered;
}

TEST(SqlCoverage, TheClientsFoldersAreReadAndAnUnreachableFileIsExcused)
{
    const QTemporaryDir root;
    // ASSERT_TRUE returns without a value when it fails, so this lambda must return void.
    const auto write = [&](const QString& path, const QByteArray& text) {
        QDir().mkpath(QFileInfo(root.filePath(path)).path());
        QFile file(root.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write("modules/modone/one_queries.cpp", "Sql a() { return {\"select a from one where k=?\"}; }\n");
    write("modules/modtwo/two.h", "const char* b = \"select b from two\";\n");
    write("framework/cache/c.cpp", "\n\nauto c = \" from three where x=1\";\n");
    // Neither this folder nor tests is among those searched, so both literals must be missing from
    // the result.
    write("standin/s.cpp", "auto s = \"select s from standin\";\n");
    write("tests/t.cpp", "auto t = \"select t from tests\";\n");
    write("platform/sources/odbc_database.cpp", "auto o = \" where 1=0\";\n");

    const QList<judge::SourceLiteral> all = judge::sqlLiteralsOf(root.path());
    QStringList found;
    for (const judge::SourceLiteral& literal : all)
        found.append(QString("%1:%2 %3").arg(literal.file).arg(literal.line).arg(literal.text));
    // Files come sorted by path, not in the order written. The double blank after a number is the
    // literal's own leading blank, which is kept.
    EXPECT_EQ(found, (QStringList{"framework/cache/c.cpp:3  from three where x=1",
                                  "modules/modone/one_queries.cpp:1 select a from one where k=?",
                                  "modules/modtwo/two.h:1 select b from two",
                                  "platform/sources/odbc_database.cpp:1  where 1=0"}));
    // Labels name folders below modules/; "platform" has none there and is passed over, which
    // leaves the one literal of modtwo.
    EXPECT_EQ(judge::sqlLiteralsOf(root.path(), {"modtwo", "platform"}).size(), 1);

    // The literal of modone is covered as part of a longer text, and the one in odbc_database.cpp
    // is excused by its file's entry.
    const QList<judge::SourceLiteral> uncovered =
        judge::uncoveredOf(all, {"select a from one where k=? and z=1"});
    // Stops the test on a wrong size, before the indexing below could run past the end.
    ASSERT_EQ(uncovered.size(), 2);
    EXPECT_EQ(uncovered[0].file, "framework/cache/c.cpp");
    EXPECT_EQ(uncovered[1].file, "modules/modtwo/two.h");
}

} // namespace
} // namespace kovra::test
