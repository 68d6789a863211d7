/*
 * Derives the log paths from the application's name and GoogleTest's current test, afresh on each
 * call, and adds a listener that makes the folder.
 */
#include "tests/support/query_log.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace kovra::test {
namespace {

/// The label that the program's tests carry: "test_modstudents" runs the tests of modstudents.
QString programLabel()
{
    QString name = QCoreApplication::applicationName();
    return name.startsWith("test_") ? name.sliced(5) : name;
}

class FolderMaker : public testing::EmptyTestEventListener
{
    void OnTestProgramStart(const testing::UnitTest&) override
    {
        if (!queryLogFolder().isEmpty())
            QDir().mkpath(queryLogFolder());
    }
};

} // namespace

QString runningTestName()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return test ? QString("%1.%2.%3").arg(programLabel(), test->test_suite_name(), test->name())
                : programLabel();
}

QString queryLogFolder()
{
    const QString logs = FENDREL_QUERY_LOGS;
    return logs.isEmpty() ? QString() : QString("%1/%2/").arg(logs, programLabel());
}

QString queryLogOfRunningTest()
{
    // Needs a running test: from "modstudents.StudentList.Something" it cuts 11 + 1 characters,
    // and outside a test the name is the label alone, too short for that cut.
    if (queryLogFolder().isEmpty())
        return {};
    // A parameterised test's name holds slashes.
    return queryLogFolder() + runningTestName().sliced(programLabel().size() + 1).replace('/', '_') + ".log";
}

void keepQueryLogs()
{
    // Call this before the tests run, or OnTestProgramStart() is missed. GoogleTest owns the
    // listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new FolderMaker);
}

} // namespace kovra::test
