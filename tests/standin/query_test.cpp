#include "platform/data/text.h"
#include "platform/net/http_client.h"
#include "standin/demo.h"
#include "standin/server.h"
#include "standin/sql_log.h"

#include <QFile>
#include <QTemporaryDir>

#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace kovra::test {
namespace {

/// The statement as the client sends it: without its leading "select ", each byte of the table swapped
/// with its mirror.
QByteArray scrambled(QByteArray statement)
{
    constexpr QByteArrayView table = "abcdefghijklmnopqrstuvwxyz ,.=()0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    statement = statement.sliced(QByteArray("select ").size());
    for (char& byte : statement) {
        if (const qsizetype position = table.indexOf(byte); position >= 0)
            byte = table[table.size() - 1 - position];
    }
    return statement.toPercentEncoding();
}

TEST(StandInQueries, ACountOfParametersThatIsNoCountFailsTheQueryAndIsNotLogged)
{
    const QTemporaryDir folder;
    const standin::Server server({.sqlLogFile = folder.filePath("sql.log"), .sqlLogSender = "t"});
    HttpClient http;
    const QString root = server.root() + "/universityS/";
    ASSERT_TRUE(
        http.postForm(root + "login", concat("login=office&passwd=", standin::demo::kPassword).toUtf8())
            .startsWith("Integer="));
    const QByteArray statement = "select yx_mc from y_yx where yx_h=?";
    const auto query = [&](const QByteArray& count) {
        return http.postForm(root + "querySQL", "s=" + scrambled(statement) + "&rows=0&p0=1" + count);
    };
    for (const QByteArray count : {"&pCnt=-1", "&pCnt=x", "&pCnt=", ""}) {
        SCOPED_TRACE(count.constData());
        EXPECT_EQ(query(count), "String=the count of parameters pCnt is no count\r\n");
    }
    EXPECT_FALSE(query("&pCnt=1").startsWith("String="));

    QFile log(folder.filePath("sql.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), standin::sqlLogLine({"t", 1, statement}));
}

} // namespace
} // namespace kovra::test
