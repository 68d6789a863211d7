#pragma once

#include "tests/sqljudge/rules.h"

#include <QStringList>

#include <optional>

struct pg_conn;

namespace kovra::judge {

class Cluster;

/// The strict database: the server's dialect as PostgreSQL with orafce speaks it, the stand-in's schema,
/// and in a schema of its own the definitions of each rule that has some.
class StrictDatabase
{
public:
    StrictDatabase(const Cluster& cluster, const QString& schema);
    ~StrictDatabase();
    Q_DISABLE_COPY_MOVE(StrictDatabase)

    /// Prepares `sql` (with $1…$n, their types unknown) and never runs it, seeing the definitions of the
    /// rules named; gives the database's message when it refuses.
    std::optional<QString> refusalOf(const QString& sql, const QStringList& definitions = {});

    /// Runs statements of the judge's own, throwing Error when one fails.
    void script(const QString& sql);

private:
    pg_conn* connection_;
    QString searchPath_;
};

struct Verdict
{
    bool accepted = false;
    QStringList rules;  ///< The fewest rules that it needs to be accepted.
    QString refusal;    ///< What the database said of it with every rule that fires, when it failed.
    QString judgedText; ///< As the database saw it at the last try.
};

/// Whether the database accepts the text as it stands or after rules that only it needs; its q'…' texts are
/// read as the plain texts that they are.
Verdict verdictOf(StrictDatabase& db, const QString& text);

} // namespace kovra::judge
