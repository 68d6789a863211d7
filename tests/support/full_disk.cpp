/*
 * Makes writes fail for want of room. One way lowers the process's own file size limit for the
 * life of an object; the other forks a child that mounts a tiny tmpfs in a private namespace, runs
 * the work there and sends the resulting text back through a pipe.
 */
#include "tests/support/full_disk.h"

#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kovra::test {
namespace {

constexpr int kNoMount = 77;

bool writeText(const char* path, const QByteArray& text)
{
    const int file = open(path, O_WRONLY);
    const bool written = file >= 0 && write(file, text.data(), size_t(text.size())) == text.size();
    if (file >= 0)
        close(file);
    return written;
}

/// A mount namespace of the child's own, in a user namespace where it is not root already, so that the
/// mount is seen by nobody else.
bool ownMounts()
{
    // Read before unshare, since the new namespace shows overflow ids until the maps are written.
    // User 1000 gives the map `0 1000 1`: root inside, that one user outside.
    const uid_t user = getuid();
    const gid_t group = getgid();
    if (user != 0) {
        if (unshare(CLONE_NEWUSER) != 0 || !writeText("/proc/self/setgroups", "deny")
            || !writeText("/proc/self/uid_map", QByteArray::number(user).prepend("0 ") + " 1")
            || !writeText("/proc/self/gid_map", QByteArray::number(group).prepend("0 ") + " 1"))
            return false;
    }
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

} // namespace

// SIGXFSZ would end the process, so it is ignored first. Only the soft limit changes, which lets
// the destructor raise it again without privilege.
FileSizeLimit::FileSizeLimit(rlim_t bytes)
    : usualHandler_(std::signal(SIGXFSZ, SIG_IGN))
{
    getrlimit(RLIMIT_FSIZE, &usual_);
    const rlimit limit{bytes, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, usualHandler_);
}

std::optional<QString> onSmallDisk(const std::function<QString(const QString& folder)>& work)
{
    const QTemporaryDir folder;
    int pipe[2];
    if (::pipe(pipe) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(pipe[0]);
        const QByteArray path = QFile::encodeName(folder.path());
        if (!ownMounts() || mount("tmpfs", path.constData(), "tmpfs", 0, "size=64k") != 0)
            _exit(kNoMount);
        const QByteArray result = work(folder.path()).toUtf8();
        const bool told = write(pipe[1], result.data(), size_t(result.size())) == result.size();
        _exit(told ? 0 : 1);
    }
    // With this end open, the read below would never see the pipe's end. Reading comes before
    // waitpid, since a child whose result overfills the pipe blocks until it is read.
    close(pipe[1]);
    QByteArray result;
    char chunk[4096];
    for (ssize_t got; (got = read(pipe[0], chunk, sizeof chunk)) > 0;)
        result.append(chunk, got);
    close(pipe[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child
        || (WIFEXITED(status) && WEXITSTATUS(status) == kNoMount))
        return std::nullopt;
    // The raw wait status is reported: an exit code of 1 shows as 256.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QString("the work on the small disk ended with status %1").arg(status);
    return QString::fromUtf8(result);
}

} // namespace kovra::test
