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

} // namespace kovra::test
