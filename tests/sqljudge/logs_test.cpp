/*
 * Writes small logs into temporary folders and checks what becomes of a malformed line: readLogs
 * must report it and go on reading, and the judge program, run as a process of its own, must print
 * it and fail.
 */
#include "tests/sqljudge/logs.h"

#include "standin/sql_log.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace kovra::test {
namespace {

TEST(SqlLogs, ALineThatIsNoQueryIsReportedAndTheOthersAreRead)
{
    const QTemporaryDir folder;
    QDir(folder.path()).mkpath("modone");
    // Stays empty: a program's folder alone puts it among the programs.
    QDir(folder.path()).mkpath("modtwo");
    QFile log(folder.filePath("modone/A.B.log"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write(standin::sqlLogLine({"A.B", 1, "select xm from xs_xsda where xsda_h=?"}));
    // A parameter count of -1 is as malformed as the x below, though it is a number.
    log.write("A.B\t-1\tselect xm from xs_xsda\n");
    log.write("A.B\tx\tselect 1 from dual\n");
    log.write(standin::sqlLogLine({"A.B", 0, "select yx_mc from y_yx"}));
    log.close();

    const judge::Logs logs = judge::readLogs(folder.path());
    EXPECT_EQ(logs.programs, QStringList({"modone", "modtwo"}));
    QStringList texts;
    for (const auto& [text, sent] : logs.texts)
        texts.append(text);
    // The map yields its texts sorted, not in the order of the log.
    EXPECT_EQ(texts, QStringList({"select xm from xs_xsda where xsda_h=?", "select yx_mc from y_yx"}));
    EXPECT_EQ(logs.malformed, QStringList({log.fileName() + ":2: A.B\t-1\tselect xm from xs_xsda",
                                           log.fileName() + ":3: A.B\tx\tselect 1 from dual"}));
}

TEST(SqlLogs, ALineThatIsNoQueryFailsTheJudgesRun)
{
    const QTemporaryDir folder;
    QDir(folder.path()).mkpath("logs/modone");
    QDir(folder.path()).mkpath("sources");
    QFile log(folder.filePath("logs/modone/A.B.log"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write(standin::sqlLogLine({"A.B", 0, "select yx_mc from y_yx"}));
    // The good line before it shows that one malformed line is enough to fail the run.
    log.write("A.B\tx\tselect 1 from dual\n");
    log.close();

    QProcess judge;
    judge.start(FENDREL_SQLJUDGE, {"--logs", folder.filePath("logs"), "--programs", "modone", "--sources",
                                   folder.filePath("sources"), "--work", folder.filePath("work")});
    // Waits two minutes at most; the output and exit code checked below are complete only once the
    // process has ended.
    ASSERT_TRUE(judge.waitForFinished(120'000));
    const QString report = QString::fromUtf8(judge.readAllStandardOutput());
    EXPECT_TRUE(report.contains("MALFORMED  " + log.fileName() + ":2: A.B\tx\tselect 1 from dual")) << report;
    EXPECT_TRUE(report.contains("failed: 1 (malformed log lines 1,")) << report;
    // The exit code means something only after a normal exit, not after a crash.
    EXPECT_EQ(judge.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(judge.exitCode(), 1) << report;
}

} // namespace
} // namespace kovra::test
