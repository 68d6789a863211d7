#pragma once

#include "platform/data/error.h"
#include "platform/data/row_set.h"
#include "standin/sql/column_guards.h"

#include <map>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace kovra::standin {

class SqlError : public Error
{
public:
    using Error::Error;
};

/// SQLite, taught as much of the real server's dialect as the client's SQL needs (see dialect.h).
///
/// An empty text is bound as null, and a date as "yyyy-MM-dd HH:mm:ss". Declare columns as integer,
/// bigint, real, date or varchar(n): replies take their field types from that, and every write is held to
/// them as the server holds it (ColumnGuards).
class Database
{
public:
    /// Without a file it lives in memory.
    Database(const QString& file, QDate today);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    QDate today() const { return today_; }
    void setToday(QDate today) { today_ = today; }
    /// The time of day is the clock's.
    QDateTime now() const { return {today_, QTime::currentTime()}; }

    /// Several statements without parameters.
    void script(const QString& sql);
    /// Returns how many rows it changed.
    int exec(const QString& sql, const QVariantList& params = {});
    RowSet select(const QString& sql, const QVariantList& params = {});
    /// The first cell of the result; invalid when there is none.
    QVariant value(const QString& sql, const QVariantList& params = {});

    // Table and column names are written into the SQL: they must not come from a request.
    /// Returns the new row's integer key.
    qint64 insert(const QString& table, const FieldValues& values);
    void insertRows(const QString& table, const QString& columns, const QList<QVariantList>& rows);
    int update(const QString& table, const FieldValues& values, const QString& where,
               const QVariantList& params);

    /// Adds columns to a table that another area owns: `columns` are declarations such as
    /// "zylb_h integer", and the table's own area has made it before.
    void addColumns(const QString& table, const QStringList& columns);

    /// SQL from a client, in the real server's dialect: one statement, which only reads, and sees no
    /// user's password. Besides the main schema there is "tarvex", the job web site's.
    RowSet selectForClient(const QString& sql, const QVariantList& params, int rowLimit);

    /// All of `work`, or when it throws none of it.
    void transaction(const std::function<void()>& work);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    Statement prepare(const QString& sql);
    void bind(sqlite3_stmt* statement, const QVariantList& params);
    bool step(sqlite3_stmt* statement);
    /// Runs `run` when given, and types the columns by `sql`.
    RowSet fetch(const QString& sql, const QVariantList& params, int rowLimit, const QString& run = {});
    SqlError lastError() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db_;
    std::optional<ColumnGuards> guards_;
    std::map<QString, Statement> prepared_;
    QDate today_;
};

} // namespace kovra::standin
