#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace kovra::test {

/// The top of the source tree, ending with "/".
QString sourceFolder();
/// Where the programs and packages were built, ending with "/".
QString binFolder();

/// Starts a program of the Linux machine that the tests run on, with the arguments. A Windows build runs
/// under Wine, which starts Linux programs too; its drive Z: is the machine's root.
void startHostProgram(QProcess& process, const QString& name, QStringList arguments);

struct HostRun
{
    bool finished = false;
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

/// Runs a program of the Linux machine to its end, or for `timeoutMs` at most. Wine starts a Linux program
/// apart from its Windows parent, which could neither wait for it nor read its output: there the program
/// writes its output and its exit code to files, which are read once it has ended.
HostRun runHostProgram(const QString& name, const QStringList& arguments, int timeoutMs = 30'000);

/// A program of the Linux machine that serves while it lives, such as a server. Under Wine it writes what
/// it says to a file, and is stopped by its process number, since its Windows parent cannot reach it.
class HostServer
{
public:
    /// Starts the program in `folder`, or in the tests' own when it is empty.
    HostServer(const QString& name, const QStringList& arguments, const QString& folder = {});
    ~HostServer();
    Q_DISABLE_COPY_MOVE(HostServer)

    /// What it has said so far, on either of its outputs; waits up to `timeoutMs` for more.
    QByteArray said(int timeoutMs);

private:
#ifdef Q_OS_WIN
    QTemporaryDir scratch_;
#else
    QByteArray said_;
#endif
    QProcess process_;
};

} // namespace kovra::test
