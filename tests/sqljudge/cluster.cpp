#include "tests/sqljudge/cluster.h"

#include "platform/data/error.h"
#include "platform/data/text.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <libpq-fe.h>

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>

namespace kovra::judge {
namespace {

constexpr char kBinaries[] = "/usr/lib/postgresql/15/bin/";
constexpr char kUser[] = "judge";

/// The system user that the database runs as: this one, or "postgres" under root, which it refuses.
struct RunAs
{
    uid_t uid = getuid();
    gid_t gid = getgid();
    bool changes = false;
};

RunAs runAs()
{
    RunAs as;
    if (geteuid() != 0)
        return as;
    const passwd* user = getpwnam("postgres");
    if (!user)
        throw Error("the database refuses to run as root, and there is no user postgres to run it as");
    return {user->pw_uid, user->pw_gid, true};
}

/// The server that a signal must stop before the program ends.
std::atomic<pid_t> runningServer = 0;

void stopServerAndEnd(int signal)
{
    if (const pid_t server = runningServer.exchange(0); server > 0) {
        kill(server, SIGQUIT);
        waitpid(server, nullptr, 0);
    }
    ::signal(signal, SIG_DFL);
    raise(signal);
}

void ownedBy(const QString& path, const RunAs& as)
{
    if (as.changes && chown(QFile::encodeName(path).constData(), as.uid, as.gid) != 0)
        throw Error("cannot give " + path + " to the user postgres");
}

/// Whether the user `as` may pass through every folder down to `path`.
bool reachable(const QString& path, const RunAs& as)
{
    for (QString folder = QDir(path).absolutePath();; folder = QFileInfo(folder).path()) {
        struct stat status;
        if (stat(QFile::encodeName(folder).constData(), &status) == 0) {
            const bool passes = (status.st_uid == as.uid && (status.st_mode & S_IXUSR))
                                || (status.st_gid == as.gid && (status.st_mode & S_IXGRP))
                                || (status.st_mode & S_IXOTH);
            if (!passes)
                return false;
        }
        if (QDir(folder).isRoot())
            return true;
    }
}

/// Where the cluster lives: `folder`, unless the user that the database runs as cannot reach it (a build
/// below root's home) or the path of its socket is longer than the system takes; then a new folder below
/// `temporaries`.
QString placeFor(const QString& folder, const QString& temporaries, const RunAs& as)
{
    const QString socket = folder + "/socket/.s.PGSQL.5432";
    if ((!as.changes || reachable(QFileInfo(folder).path(), as))
        && QFile::encodeName(socket).size() < qsizetype(sizeof(sockaddr_un::sun_path)))
        return folder;
    QTemporaryDir temporary(temporaries + "/fendrel-sql-judge-XXXXXX");
    if (!temporary.isValid())
        throw Error("cannot make a folder for the database: " + temporary.errorString());
    temporary.setAutoRemove(false);
    return temporary.path();
}

QString connectionString(const QString& sockets)
{
    return concat("host=", sockets, " dbname=postgres user=", kUser, " connect_timeout=10");
}

} // namespace

Cluster::Cluster(const QString& folder, const QString& temporaries)
{
    const RunAs as = runAs();
    folder_ = placeFor(QDir(folder).absolutePath(), temporaries, as);
    sockets_ = folder_ + "/socket";
    // What an earlier run left, even one that was killed.
    QDir(folder_).removeRecursively();
    if (!QDir().mkpath(sockets_))
        throw Error("cannot make " + sockets_);
    ownedBy(folder_, as);
    ownedBy(sockets_, as);

    QElapsedTimer clock;
    clock.start();
    QProcess initdb;
    run(initdb, "initdb",
        {"-D", folder_ + "/data", "-U", kUser, "-A", "trust", "-E", "UTF8", "--locale=C", "--no-sync",
         "--no-instructions"});
    if (!initdb.waitForFinished(120'000) || initdb.exitStatus() != QProcess::NormalExit
        || initdb.exitCode() != 0)
        throw Error("initdb failed: " + QString::fromLocal8Bit(initdb.readAll()));
    setUpSeconds_ = double(clock.elapsed()) / 1000;

    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        ::signal(signal, stopServerAndEnd);
    // What it says goes to a file, so that nothing waits for a reader; a refused statement is no news.
    server_.setStandardOutputFile(folder_ + "/server.log");
    run(server_, "postgres", {"-D", folder_ + "/data",          "-k", sockets_,
                              "-c", "listen_addresses=",        "-c", "fsync=off",
                              "-c", "synchronous_commit=off",   "-c", "full_page_writes=off",
                              "-c", "max_connections=4",        "-c", "shared_buffers=16MB",
                              "-c", "log_min_messages=warning", "-c", "log_min_error_statement=panic"});
    if (!server_.waitForStarted())
        throw Error("cannot start the database: " + server_.errorString());
    runningServer = pid_t(server_.processId());

    const QString connection = connectionString(sockets_);
    for (const QDeadlineTimer deadline(60'000); PQping(connection.toUtf8().constData()) != PQPING_OK;) {
        if (server_.state() == QProcess::NotRunning || deadline.hasExpired()) {
            QFile log(folder_ + "/server.log");
            const QString said =
                log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
            stop();
            throw Error("the database did not start: " + said);
        }
        QThread::msleep(20);
    }
}

Cluster::~Cluster()
{
    stop();
    QDir(folder_).removeRecursively();
}

pg_conn* Cluster::connect() const
{
    pg_conn* connection = PQconnectdb(connectionString(sockets_).toUtf8().constData());
    if (PQstatus(connection) != CONNECTION_OK) {
        const QString reason = QString::fromUtf8(PQerrorMessage(connection));
        PQfinish(connection);
        throw Error("cannot connect to the database: " + reason);
    }
    return connection;
}

void Cluster::run(QProcess& process, const QString& program, const QStringList& arguments) const
{
    const RunAs as = runAs();
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(folder_);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C");
    process.setProcessEnvironment(environment);
    // In the child, before it becomes the program: the user it runs as, and an end when this program
    // ends, however it ends.
    process.setChildProcessModifier([as] {
        if (as.changes && (setgroups(0, nullptr) != 0 || setgid(as.gid) != 0 || setuid(as.uid) != 0))
            _exit(127);
        prctl(PR_SET_PDEATHSIG, SIGQUIT);
    });
    process.start(kBinaries + program, arguments);
}

void Cluster::stop()
{
    runningServer = 0;
    if (server_.state() == QProcess::NotRunning)
        return;
    // Fast shutdown: the sessions end at once, and nothing needs to be kept.
    kill(pid_t(server_.processId()), SIGINT);
    if (!server_.waitForFinished(30'000)) {
        server_.kill();
        server_.waitForFinished();
    }
}

} // namespace kovra::judge
