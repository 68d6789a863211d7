/*
 * Decides whether PostgreSQL with orafce accepts a SQL text, and which rules it needs for that.
 * The constructor loads the extension, the schema and the rules' definitions; verdictOf then types
 * and numbers a text and asks refusalOf, which prepares it. After a refusal it tries all rules
 * that may apply and drops them one by one. The search path decides which definitions a text sees,
 * and searchPath_ remembers it between calls.
 */
#include "tests/sqljudge/strict_database.h"

#include "platform/data/error.h"
#include "platform/data/text.h"
#include "standin/sql/dialect.h"
#include "tests/sqljudge/cluster.h"
#include "tests/sqljudge/server_types.h"
#include "tests/sqljudge/tokens.h"

#include <QRegularExpression>

#include <libpq-fe.h>

namespace kovra::judge {
namespace {

using Result = std::unique_ptr<PGresult, void (*)(PGresult*)>;

QString messageOf(const PGresult* result)
{
    const char* message = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
    // The primary message may be absent, and the full one, which ends in a line break, takes its
    // place.
    return QString::fromUtf8(message ? message : PQresultErrorMessage(result)).trimmed();
}

QString schemaOf(QString rule)
{
    static const QRegularExpression others(R"([^a-z0-9]+)");
    // "outer join mark" becomes rule_outer_join_mark, a name that SQL takes without quotes.
    return "rule_" + rule.toLower().replace(others, "_");
}

/// The orafce functions are found before the built-in ones, as the server's are the only ones there are.
QString searchPathOf(const QStringList& definitions)
{
    QStringList path{"oracle"};
    for (const QString& rule : definitions)
        path.append(schemaOf(rule));
    // PostgreSQL searches pg_catalog first unless the path names it, so it has to be listed, and
    // last.
    return (path + QStringList{"public", "pg_catalog"}).join(',');
}

} // namespace

StrictDatabase::StrictDatabase(const Cluster& cluster, const QString& schema)
    : connection_(cluster.connect())
{
    script("set client_min_messages=warning; create extension orafce;");
    script(schema);
    for (const Rule& rule : rules()) {
        if (!rule.definitions.isEmpty())
            script(concat("create schema ", schemaOf(rule.name), "; set search_path=", schemaOf(rule.name),
                          ",oracle,public,pg_catalog;\n", rule.definitions));
    }
}

StrictDatabase::~StrictDatabase()
{
    PQfinish(connection_);
}

void StrictDatabase::script(const QString& sql)
{
    // The statements may change the search path themselves, so the remembered one no longer
    // counts. That is also why refusalOf stores the path after its call of script and not before.
    searchPath_.clear();
    const Result result(PQexec(connection_, sql.toUtf8().constData()), PQclear);
    const ExecStatusType status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw Error(
            concat("the strict database refused the judge's own statements: ", messageOf(result.get())));
}

std::optional<QString> StrictDatabase::refusalOf(const QString& sql, const QStringList& definitions)
{
    if (const QString path = searchPathOf(definitions); path != searchPath_) {
        script("set search_path=" + path);
        searchPath_ = path;
    }
    // The empty name is the unnamed statement, which the next prepare replaces, so nothing piles
    // up.
    const Result result(PQprepare(connection_, "", sql.toUtf8().constData(), 0, nullptr), PQclear);
    if (PQresultStatus(result.get()) == PGRES_COMMAND_OK)
        return std::nullopt;
    return messageOf(result.get());
}

Verdict verdictOf(StrictDatabase& db, const QString& sent)
{
    // PostgreSQL has no q'…' texts: the same texts, written plainly, are what it prepares.
    const QString text = standin::withPlainQuotes(sent);
    const QString numbered = numberedParameters(withServerTypes(text)).first;
    Verdict verdict{.judgedText = numbered};
    const std::optional<QString> refusal = db.refusalOf(numbered);
    if (!refusal) {
        verdict.accepted = true;
        return verdict;
    }

    // Every rule that fires, then as few as will do.
    QList<const Rule*> needed;
    for (const Rule& rule : rules()) {
        // Definitions leave no trace in the text, so a rule with some is always tried; a rewriting
        // rule joins only if it changes the text.
        if (!rule.definitions.isEmpty() || rule.rewrite(text) != text)
            needed.append(&rule);
    }
    const auto attempt = [&](const QList<const Rule*>& chosen) {
        QString rewritten = text;
        QStringList definitions;
        for (const Rule* rule : chosen) {
            if (rule->rewrite)
                rewritten = rule->rewrite(rewritten);
            else
                definitions.append(rule->name);
        }
        verdict.judgedText = numberedParameters(withServerTypes(rewritten)).first;
        return db.refusalOf(verdict.judgedText, definitions);
    };
    if (const std::optional<QString> left = attempt(needed)) {
        verdict.refusal = *left;
        return verdict;
    }
    // If only B of A, B, C is needed, C goes, B stays because its removal is refused, and A goes.
    // Counting down keeps the indexes still to come valid after a removal.
    for (qsizetype i = needed.size() - 1; i >= 0; --i) {
        QList<const Rule*> fewer = needed;
        fewer.removeAt(i);
        if (!attempt(fewer))
            needed = fewer;
    }
    // The last try may have been a refused one; this repeats the accepted choice so that
    // judgedText shows it.
    attempt(needed);
    verdict.accepted = true;
    for (const Rule* rule : needed)
        verdict.rules.append(rule->name);
    return verdict;
}

} // namespace kovra::judge
