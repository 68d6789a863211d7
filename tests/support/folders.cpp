/*
 * Starts programs of the Linux host for the tests and collects what they print, either until they
 * end or for as long as an object lives. Both ways go through startHostProgram, which turns drive
 * Z: paths into Linux ones. On Windows a shell does the redirecting, so results come back through
 * files in a temporary folder that are polled for; elsewhere QProcess delivers them directly.
 */
#include "tests/support/folders.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

namespace kovra::test {

QString sourceFolder()
{
    return FENDREL_SOURCE "/";
}

QString binFolder()
{
    return FENDREL_BIN "/";
}

void startHostProgram(QProcess& process, const QString& name, QStringList arguments)
{
#ifdef Q_OS_WIN
    // `Z:\tmp\a` becomes `/tmp/a`: the drive's two characters go, then the backslashes turn.
    // Arguments that do not start with the drive keep theirs.
    static const QRegularExpression driveZ(R"(^[Zz]:[/\\])");
    for (QString& argument : arguments) {
        if (argument.contains(driveZ))
            argument = argument.mid(2).replace('\\', '/');
    }
#endif
    process.start("/usr/bin/" + name, arguments);
}

HostRun runHostProgram(const QString& name, const QStringList& arguments, int timeoutMs)
{
    HostRun run;
#ifdef Q_OS_WIN
    const QTemporaryDir scratch;
    const auto file = [&](const char* name) { return scratch.filePath(name); };
    QProcess process;
    // The exit code is written to a `.part` file and then renamed, so a status file that exists is
    // complete, and so are the output and errors written before it.
    startHostProgram(
        process, "sh",
        QStringList{"-c",
                    R"(o=$1 e=$2 s=$3; shift 3; "$@" >"$o" 2>"$e"; echo $? >"$s.part"; mv "$s.part" "$s")",
                    "sh", file("output"), file("errors"), file("status"), "/usr/bin/" + name}
            + arguments);
    process.waitForFinished(timeoutMs);
    QFile status(file("status"));
    for (const QDeadlineTimer deadline(timeoutMs); !status.exists() && !deadline.hasExpired();)
        QThread::msleep(20);
    if (!status.open(QIODevice::ReadOnly))
        return run;
    run.finished = true;
    run.exitCode = status.readAll().trimmed().toInt();
    for (auto [to, from] : {std::pair{&run.output, "output"}, {&run.errors, "errors"}}) {
        QFile output(file(from));
        if (output.open(QIODevice::ReadOnly))
            *to = output.readAll();
    }
#else
    QProcess process;
    startHostProgram(process, name, arguments);
    run.finished = process.waitForFinished(timeoutMs);
    run.exitCode = process.exitCode();
    run.output = process.readAllStandardOutput();
    run.errors = process.readAllStandardError();
#endif
    return run;
}

HostServer::HostServer(const QString& name, const QStringList& arguments, const QString& folder)
{
#ifdef Q_OS_WIN
    // The shell leaves the program in the background and ends, after storing its process number
    // (`$!`) for the destructor.
    startHostProgram(process_, "sh",
                     QStringList{"-c",
                                 R"(o=$1 p=$2; cd "$3" || exit; shift 3; "$@" >"$o" 2>&1 & echo $! >"$p")",
                                 "sh", scratch_.filePath("said"), scratch_.filePath("pid"),
                                 folder.isEmpty() ? "." : folder, "/usr/bin/" + name}
                         + arguments);
#else
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setWorkingDirectory(folder);
    startHostProgram(process_, name, arguments);
#endif
}

HostServer::~HostServer()
{
#ifdef Q_OS_WIN
    // The shell may still be starting, hence the wait. If `cd` failed there is no number, and
    // nothing is killed.
    QFile pid(scratch_.filePath("pid"));
    for (const QDeadlineTimer deadline(5000); !pid.exists() && !deadline.hasExpired();)
        QThread::msleep(20);
    if (pid.open(QIODevice::ReadOnly))
        runHostProgram("kill", {QString::fromLatin1(pid.readAll().trimmed())});
#else
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished();
    }
#endif
}

QByteArray HostServer::said(int timeoutMs)
{
#ifdef Q_OS_WIN
    QThread::msleep(50);
    QFile output(scratch_.filePath("said"));
    QByteArray bytes;
    // The file holds everything from the start, so each read replaces the last; a newline at its
    // end stops the wait early.
    for (const QDeadlineTimer deadline(timeoutMs); !deadline.hasExpired(); QThread::msleep(50)) {
        if (output.open(QIODevice::ReadOnly)) {
            bytes = output.readAll();
            output.close();
            if (bytes.endsWith('\n'))
                break;
        }
    }
    return bytes;
#else
    process_.waitForReadyRead(timeoutMs);
    // readAll empties the process's buffer, so earlier words are kept in said_.
    said_ += process_.readAll();
    return said_;
#endif
}

} // namespace kovra::test
