#pragma once

#include <QDir>
#include <QProcess>
#include <QString>

#include <memory>

struct pg_conn;

namespace kovra::judge {

/// A throwaway PostgreSQL cluster in a folder of its own, reached by a unix socket there alone. It is
/// made anew, and stopped when this ends, when the program is interrupted, and (by the system) when the
/// program dies. Under root, the database runs as the system user "postgres", which owns the folder.
class Cluster
{
public:
    /// Lives in `folder`, or where the database cannot live there in a new folder below `temporaries`.
    /// Throws Error with what the database said when it cannot start.
    explicit Cluster(const QString& folder, const QString& temporaries = QDir::tempPath());
    ~Cluster();
    Q_DISABLE_COPY_MOVE(Cluster)

    /// A connection to its database "postgres"; the caller closes it with PQfinish.
    pg_conn* connect() const;
    /// The seconds that initdb took.
    double setUpSeconds() const { return setUpSeconds_; }

private:
    void run(QProcess& process, const QString& program, const QStringList& arguments) const;
    void stop();

    QString folder_;
    QString sockets_;
    QProcess server_;
    double setUpSeconds_ = 0;
};

} // namespace kovra::judge
