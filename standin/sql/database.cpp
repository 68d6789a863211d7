#include "standin/sql/database.h"

#include "platform/data/text.h"
#include "standin/sql/column_guards.h"
#include "standin/sql/column_types.h"
#include "standin/sql/dialect.h"

#include <QFile>
#include <QScopeGuard>

#include <sqlite3.h>

namespace kovra::standin {
namespace {

QVariant cellOf(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return qint64(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        // The server's numbers are decimal: what binary arithmetic leaves beyond 15 digits is not there.
        return decimal(sqlite3_column_double(statement, column));
    default:
        const QString text =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
        return text.isEmpty() ? QVariant() : text;
    }
}

int noteSchemaChanges(void* guards, int action, const char* first, const char* second, const char* schema,
                      const char*)
{
    static_cast<ColumnGuards*>(guards)->notePrepared(action, first, second, schema);
    return SQLITE_OK;
}

int authoriseClient(void*, int action, const char*, const char* column, const char*, const char*)
{
    if (action == SQLITE_READ) {
        // A user table's passwd only says whether a password is set; its hash is for the server alone.
        return qstrcmp(column, "passwd_hash") == 0 ? SQLITE_IGNORE : SQLITE_OK;
    }
    return action == SQLITE_SELECT || action == SQLITE_FUNCTION || action == SQLITE_RECURSIVE ? SQLITE_OK
                                                                                              : SQLITE_DENY;
}

QString insertion(const QString& table, const QString& columns, qsizetype count)
{
    return concat("insert into ", table, "(", columns, ") values(", QStringList(count, "?").join(','), ")");
}

std::pair<QStringList, QVariantList> unzipped(const FieldValues& values)
{
    std::pair<QStringList, QVariantList> result;
    for (const auto& [field, value] : values) {
        result.first.append(field);
        result.second.append(value);
    }
    return result;
}

} // namespace

Database::Database(const QString& file, QDate today)
    : db_(nullptr, sqlite3_close)
    , today_(today)
{
    sqlite3* db = nullptr;
    const int result = sqlite3_open(file.isEmpty() ? ":memory:" : file.toUtf8().constData(), &db);
    db_.reset(db);
    if (result != SQLITE_OK)
        throw lastError();
    installDialect(db, *this);
    guards_.emplace(db);
    sqlite3_set_authorizer(db, noteSchemaChanges, &*guards_);
    // The job web site's schema lives beside the main one and is new whenever that is.
    QString siteFile;
    if (!file.isEmpty()) {
        siteFile = file + ".tarvex";
        if (!value("select name from sqlite_master").isValid())
            QFile::remove(siteFile);
    }
    exec("attach database ? as tarvex", {siteFile.isEmpty() ? QString(":memory:") : siteFile});
}

Database::~Database() = default;

void Database::script(const QString& sql)
{
    const QByteArray text = toSqlite(sql).toUtf8();
    // One statement at a time, so that a table made by one is guarded before the next writes into it.
    for (const char* rest = text.constData(); !QByteArrayView(rest).trimmed().isEmpty();) {
        guards_->refresh();
        sqlite3_stmt* raw = nullptr;
        const int result = sqlite3_prepare_v2(db_.get(), rest, -1, &raw, &rest);
        const Statement statement(raw, sqlite3_finalize);
        if (result != SQLITE_OK)
            throw lastError();
        while (statement && step(statement.get())) {
        }
        guards_->refresh();
    }
}

void Database::addColumns(const QString& table, const QStringList& columns)
{
    // Guarded once when all are there: each change of a table's triggers makes the next alteration
    // read them again.
    for (const QString& column : columns) {
        const Statement statement = prepare(concat("alter table ", table, " add ", column));
        step(statement.get());
    }
    guards_->refresh();
}

int Database::exec(const QString& sql, const QVariantList& params)
{
    // Guarded before it writes, whatever made a table last, and after it, when it made one: before it is
    // prepared, since preparing it notes the tables that it makes.
    guards_->refresh();
    auto known = prepared_.find(sql);
    if (known == prepared_.end())
        known = prepared_.emplace(sql, prepare(sql)).first;
    sqlite3_stmt* statement = known->second.get();
    const auto reset = qScopeGuard([statement] { sqlite3_reset(statement); });
    bind(statement, params);
    step(statement);
    guards_->refresh();
    return sqlite3_changes(db_.get());
}

RowSet Database::select(const QString& sql, const QVariantList& params)
{
    return fetch(sql, params, 0);
}

QVariant Database::value(const QString& sql, const QVariantList& params)
{
    const Statement statement = prepare(sql);
    bind(statement.get(), params);
    return step(statement.get()) ? cellOf(statement.get(), 0) : QVariant();
}

qint64 Database::insert(const QString& table, const FieldValues& values)
{
    const auto [columns, params] = unzipped(values);
    exec(insertion(table, columns.join(','), columns.size()), params);
    return sqlite3_last_insert_rowid(db_.get());
}

void Database::insertRows(const QString& table, const QString& columns, const QList<QVariantList>& rows)
{
    const QString sql = insertion(table, columns, columns.count(',') + 1);
    for (const QVariantList& row : rows)
        exec(sql, row);
}

int Database::update(const QString& table, const FieldValues& values, const QString& where,
                     const QVariantList& params)
{
    if (values.isEmpty())
        return 0;
    const auto [columns, assigned] = unzipped(values);
    return exec(concat("update ", table, " set ", columns.join("=?,"), "=? where ", where),
                assigned + params);
}

RowSet Database::selectForClient(const QString& sql, const QVariantList& params, int rowLimit)
{
    sqlite3_set_authorizer(db_.get(), authoriseClient, nullptr);
    const auto restore =
        qScopeGuard([this] { sqlite3_set_authorizer(db_.get(), noteSchemaChanges, &*guards_); });
    return fetch(sql, params, rowLimit, fromOracle(sql, db_.get()));
}

void Database::transaction(const std::function<void()>& work)
{
    script("begin");
    try {
        work();
        script("commit");
    } catch (...) {
        sqlite3_exec(db_.get(), "rollback", nullptr, nullptr, nullptr);
        throw;
    }
}

Database::Statement Database::prepare(const QString& sql)
{
    const QByteArray text = toSqlite(sql).toUtf8();
    sqlite3_stmt* raw = nullptr;
    const char* rest = nullptr;
    const int result = sqlite3_prepare_v2(db_.get(), text.constData(), -1, &raw, &rest);
    Statement statement(raw, sqlite3_finalize);
    if (result != SQLITE_OK)
        throw lastError();
    if (!statement || !QByteArrayView(rest).trimmed().isEmpty())
        throw SqlError("exactly one statement is allowed");
    return statement;
}

void Database::bind(sqlite3_stmt* statement, const QVariantList& params)
{
    if (params.size() != sqlite3_bind_parameter_count(statement))
        throw SqlError(concat(params.size(), " values for the placeholders of: ", sqlite3_sql(statement)));
    int index = 0;
    for (const QVariant& param : params) {
        ++index;
        const int type = param.typeId();
        if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Bool) {
            sqlite3_bind_int64(statement, index, param.toLongLong());
        } else if (type == QMetaType::QByteArray) {
            const QByteArray bytes = param.toByteArray();
            sqlite3_bind_blob(statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        } else {
            const bool isMoment = type == QMetaType::QDate || type == QMetaType::QDateTime;
            const QByteArray text =
                (isMoment ? param.toDateTime().toString(kDateTimeFormat) : param.toString()).toUtf8();
            sqlite3_bind_text(statement, index, text.isEmpty() ? nullptr : text.constData(), int(text.size()),
                              SQLITE_TRANSIENT);
        }
    }
}

bool Database::step(sqlite3_stmt* statement)
{
    const int result = sqlite3_step(statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        throw lastError();
    return result == SQLITE_ROW;
}

RowSet Database::fetch(const QString& sql, const QVariantList& params, int rowLimit, const QString& run)
{
    const Statement statement = prepare(run.isEmpty() ? sql : run);
    bind(statement.get(), params);
    const int columns = sqlite3_column_count(statement.get());
    QList<QVariantList> rows;
    while ((rowLimit <= 0 || rows.size() < rowLimit) && step(statement.get())) {
        QVariantList& row = rows.emplace_back();
        for (int column = 0; column < columns; ++column)
            row.append(cellOf(statement.get(), column));
    }

    QList<ResultColumn> results;
    for (int column = 0; column < columns; ++column)
        results.append(ResultColumn{withoutServerOrder(sqlite3_column_name(statement.get(), column)),
                                    sqlite3_column_decltype(statement.get(), column)});
    const auto declaredTypeOf = [this](const QString& column) {
        const Statement tables = prepare("select name from sqlite_master where type='table'");
        for (const char* type = nullptr; step(tables.get());) {
            const auto* table = reinterpret_cast<const char*>(sqlite3_column_text(tables.get(), 0));
            if (sqlite3_table_column_metadata(db_.get(), nullptr, table, qUtf8Printable(column), &type,
                                              nullptr, nullptr, nullptr, nullptr)
                == SQLITE_OK)
                return QString(type);
        }
        return QString();
    };
    return RowSet(typedFields(sql, results, rows, declaredTypeOf), rows);
}

SqlError Database::lastError() const
{
    return SqlError(sqlite3_errmsg(db_.get()));
}

} // namespace kovra::standin
