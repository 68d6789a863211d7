#include "platform/widgets/look.h"
#include "tests/support/folders.h"
#include "tests/support/query_log.h"
#include "tests/support/sanitizers.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <gmock/gmock.h>

#include <cstdio>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

#ifdef __SANITIZE_ADDRESS__
/// A test program that asks more of the address checker defines its own, with these options too.
extern "C" __attribute__((weak)) const char* __asan_default_options()
{
    return FENDREL_TEST_ASAN_OPTIONS;
}
#endif

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

namespace {

QtMessageHandler usualHandler = nullptr;

void skipHeadlessNoise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith("This plugin does not support") && !message.contains("XDG_RUNTIME_DIR"))
        usualHandler(type, context, message);
}

/// The program's threads but the main one.
QStringList otherThreads()
{
    QStringList names;
#ifdef Q_OS_LINUX
    const QString main = QString::number(getpid());
    const QDir tasks("/proc/self/task");
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + "/comm"));
        if (task != main && name.open(QIODevice::ReadOnly))
            names.append(QString::fromUtf8(name.readAll()).trimmed());
    }
#endif
    return names;
}

/// Waits until the main thread is the only one. Qt's pooled threads (pictures are scaled on them) are
/// detached: the application's end waits until their work is done, not until they are gone. The leak
/// checker stops every thread when the program ends and fails on one that is still ending.
void waitUntilAlone()
{
    QDeadlineTimer deadline(std::chrono::seconds(10));
    while (!otherThreads().isEmpty() && !deadline.hasExpired())
        QThread::msleep(5);
    if (const QStringList left = otherThreads(); !left.isEmpty())
        std::fprintf(stderr, "Threads still running at the end: %s\n", qPrintable(left.join(", ")));
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    usualHandler = qInstallMessageHandler(skipHeadlessNoise);
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_QPA_PLATFORM",
            ("offscreen:configfile=" + kovra::test::sourceFolder() + "tests/support/screen.json").toUtf8());
    int result = 0;
    {
        QApplication application(argc, argv);
        kovra::applyLook(application);
        kovra::test::keepQueryLogs();
        result = RUN_ALL_TESTS();
    }
    waitUntilAlone();
    return result;
}
