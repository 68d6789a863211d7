#include "tests/sqljudge/logs.h"

#include "standin/sql_log.h"

#include <QDir>
#include <QTemporaryDir>

#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace kovra::test {
namespace {

TEST(SqlLogs, ALineThatIsNoQueryIsReportedAndTheOthersAreRead)
{
    const QTemporaryDir folder;
    QDir(folder.path()).mkpath("modone");
    QDir(folder.path()).mkpath("modtwo");
    QFile log(folder.filePath("modone/A.B.log"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write(standin::sqlLogLine({"A.B", 1, "select xm from xs_xsda where xsda_h=?"}));
    log.write("A.B\t-1\tselect xm from xs_xsda\n");
    log.write("A.B\tx\tselect 1 from dual\n");
    log.write(standin::sqlLogLine({"A.B", 0, "select yx_mc from y_yx"}));
    log.close();

    const judge::Logs logs = judge::readLogs(folder.path());
    EXPECT_EQ(logs.programs, QStringList({"modone", "modtwo"}));
    QStringList texts;
    for (const auto& [text, sent] : logs.texts)
        texts.append(text);
    EXPECT_EQ(texts, QStringList({"select xm from xs_xsda where xsda_h=?", "select yx_mc from y_yx"}));
    EXPECT_EQ(logs.malformed, QStringList({log.fileName() + ":2: A.B\t-1\tselect xm from xs_xsda",
                                           log.fileName() + ":3: A.B\tx\tselect 1 from dual"}));
}

} // namespace
} // namespace kovra::test
