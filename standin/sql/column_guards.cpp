#include "standin/sql/column_guards.h"

#include "platform/data/gbk.h"
#include "platform/data/text.h"
#include "standin/sql/database.h"
#include "standin/sql/formats.h"

#include <QRegularExpression>
#include <QSet>

#include <sqlite3.h>

#include <algorithm>

namespace kovra::standin {
namespace {

/// guard_insert__(layout, first, value…) and guard_update__(layout, first, new value, old value…), which
/// the triggers call with the values of the guarded columns in their order from the first'th, so many at a
/// time as a function takes arguments.
constexpr char kInsertFunction[] = "guard_insert__";
constexpr char kUpdateFunction[] = "guard_update__";

/// The server's names are upper case; the main schema is the service's own.
QString serverName(const QString& schema, const QString& table, const QString& column)
{
    const QString owner = schema == "main" ? QString("FENDREL") : schema.toUpper();
    return concat("\"", owner, "\".\"", table.toUpper(), "\".\"", column.toUpper(), "\"");
}

/// The bytes of text that a column's declared type holds; kNumber for a number column, none for one
/// that the guards leave alone (a date, a blob).
constexpr int kNumber = -1;
std::optional<int> limitOf(const QString& declaredType)
{
    static const QRegularExpression text(R"(\A\s*n?(?:var)?char2?\s*\(\s*(\d+)\s*\))",
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression number(
        R"(\A\s*(?:integer|int|bigint|smallint|real|float|double|number|numeric|decimal)\b)",
        QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch match = text.match(declaredType); match.hasMatch())
        return match.captured(1).toInt();
    if (number.match(declaredType).hasMatch())
        return kNumber;
    return std::nullopt;
}

/// The server's message where `value` does not fit the column; none where it does.
std::optional<QByteArray> faultOf(sqlite3_value* value, const ColumnGuards::Column& column)
{
    const int type = sqlite3_value_type(value);
    // SQLite has already made a number of a text that reads as one in a number column.
    if (type == SQLITE_NULL || type == SQLITE_BLOB || (column.limit == kNumber && type != SQLITE_TEXT))
        return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    const int utf8Bytes = sqlite3_value_bytes(value);
    // No character takes more bytes in GBK than in UTF-8, so most texts need no counting.
    if (column.limit >= utf8Bytes)
        return std::nullopt;
    const QString typed = QString::fromUtf8(text, utf8Bytes);
    if (column.limit == kNumber)
        return numberIn(typed) ? std::nullopt : std::optional<QByteArray>("ORA-01722: invalid number");
    const qsizetype bytes = gbk::length(typed);
    if (bytes <= column.limit)
        return std::nullopt;
    return concat("ORA-12899: value too large for column ", column.name, " (actual: ", bytes,
                  ", maximum: ", column.limit, ")")
        .toUtf8();
}

/// Whether an update leaves the value as it was, byte for byte.
bool isUnchanged(sqlite3_value* now, sqlite3_value* before)
{
    const int type = sqlite3_value_type(now);
    if (type != sqlite3_value_type(before))
        return false;
    if (type == SQLITE_NULL)
        return true;
    if (type != SQLITE_TEXT)
        return false;
    const int bytes = sqlite3_value_bytes(now);
    return bytes == sqlite3_value_bytes(before)
           && std::equal(sqlite3_value_text(now), sqlite3_value_text(now) + bytes,
                         sqlite3_value_text(before));
}

template <bool isUpdate>
void guardRow(sqlite3_context* call, int count, sqlite3_value** values)
{
    const auto& guards = *static_cast<const ColumnGuards*>(sqlite3_user_data(call));
    const QList<ColumnGuards::Column>& columns = guards.columnsOf(int(sqlite3_value_int64(values[0])));
    constexpr int step = isUpdate ? 2 : 1;
    for (qsizetype i = 2, column = sqlite3_value_int64(values[1]);
         i + step - 1 < count && column < columns.size(); i += step, ++column) {
        if (isUpdate && isUnchanged(values[i], values[i + 1]))
            continue;
        if (const std::optional<QByteArray> fault = faultOf(values[i], columns[column])) {
            sqlite3_result_error(call, fault->constData(), int(fault->size()));
            return;
        }
    }
}

QString quoted(const QString& name)
{
    return concat("\"", QString(name).replace('"', "\"\""), "\"");
}

QString literal(const QString& text)
{
    return concat("'", QString(text).replace('\'', "''"), "'");
}

/// The rows of a statement without parameters, each cell as text.
QList<QStringList> rowsOf(sqlite3* db, const QString& sql)
{
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &raw, nullptr) != SQLITE_OK)
        throw SqlError(sqlite3_errmsg(db));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
    QList<QStringList> rows;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(raw)) == SQLITE_ROW) {
        QStringList& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(raw); ++column)
            row.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(raw, column))));
    }
    if (result != SQLITE_DONE)
        throw SqlError(sqlite3_errmsg(db));
    return rows;
}

void run(sqlite3* db, const QString& sql)
{
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw SqlError(sqlite3_errmsg(db));
}

QString triggerName(const QString& when, const QString& table)
{
    return concat("column guard before ", when, " on ", table);
}

} // namespace

ColumnGuards::ColumnGuards(sqlite3* db)
    : db_(db)
{
    sqlite3_create_function(db, kInsertFunction, -1, SQLITE_UTF8, this, guardRow<false>, nullptr, nullptr);
    sqlite3_create_function(db, kUpdateFunction, -1, SQLITE_UTF8, this, guardRow<true>, nullptr, nullptr);
}

void ColumnGuards::notePrepared(int action, const char* first, const char* second, const char* schema)
{
    // SQLite's names are of any case.
    const auto note = [this](const char* schema, const char* table) {
        stale_.insert(
            concat(schema ? QString(schema) : QString("main"), ".", QString::fromUtf8(table)).toLower());
    };
    if (action == SQLITE_CREATE_TABLE || action == SQLITE_DROP_TABLE)
        note(schema, first);
    else if (action == SQLITE_ALTER_TABLE)
        note(first, second);
    else if (action == SQLITE_ATTACH || action == SQLITE_DETACH)
        everyTable_ = true;
}

const QList<ColumnGuards::Column>& ColumnGuards::columnsOf(int table) const
{
    return layouts_.at(table);
}

void ColumnGuards::refresh()
{
    if (!everyTable_ && stale_.isEmpty())
        return;
    QSet<QString> tables = stale_;
    if (everyTable_) {
        tables.unite(QSet<QString>(guarded_.keyBegin(), guarded_.keyEnd()));
        for (const QStringList& schema :
             rowsOf(db_, "select name from pragma_database_list where name<>'temp'")) {
            for (const QStringList& table : rowsOf(db_, concat("select name from ", quoted(schema[0]),
                                                               ".sqlite_master where type='table'")))
                tables.insert(concat(schema[0], ".", table[0]).toLower());
        }
    }
    for (const QString& name : std::as_const(tables)) {
        const QString schema = name.section('.', 0, 0);
        const QString table = name.section('.', 1);
        const QList<QStringList> definition =
            table.startsWith("sqlite_")
                ? QList<QStringList>()
                : rowsOf(db_, concat("select name, sql from ", quoted(schema),
                                     ".sqlite_master where type='table' and name=", literal(table),
                                     " collate nocase"));
        const auto known = guarded_.find(name);
        const int layout = known == guarded_.end() ? -1 : known->layout;
        if (definition.isEmpty()) {
            guarded_.remove(name);
        } else if (known == guarded_.end() || known->definition != definition[0][1]
                   || (layout >= 0
                       && rowsOf(db_, concat("select 1 from temp.sqlite_master where name=",
                                             literal(triggerName("insert", name))))
                              .isEmpty())) {
            guarded_.insert(name, {definition[0][1], guard(schema, definition[0][0], layout)});
        }
    }
    stale_.clear();
    everyTable_ = false;
}

int ColumnGuards::guard(const QString& schema, const QString& table, int layout)
{
    const QString name = concat(schema, ".", table).toLower();
    for (const QString when : {"insert", "update"})
        run(db_, concat("drop trigger if exists temp.", quoted(triggerName(when, name))));
    QList<Column> columns;
    QStringList names;
    for (const QStringList& column : rowsOf(db_, concat("select name, type from pragma_table_info(",
                                                        literal(table), ",", literal(schema), ")"))) {
        if (const std::optional<int> limit = limitOf(column[1])) {
            columns.append({serverName(schema, table, column[0]), *limit});
            names.append(quoted(column[0]));
        }
    }
    if (columns.isEmpty())
        return -1;
    if (layout < 0) {
        layout = int(layouts_.size());
        layouts_.append(columns);
    } else {
        layouts_[layout] = columns;
    }
    // SQLite's functions take at most 127 arguments.
    constexpr qsizetype kColumnsACall = 40;
    QStringList inserted, updated;
    for (qsizetype first = 0; first < names.size(); first += kColumnsACall) {
        QStringList newValues, bothValues;
        for (const QString& column : names.mid(first, kColumnsACall)) {
            newValues.append("new." + column);
            bothValues.append(concat("new.", column, ",old.", column));
        }
        inserted.append(concat(kInsertFunction, "(", layout, ",", first, ",", newValues.join(','), ")"));
        updated.append(concat(kUpdateFunction, "(", layout, ",", first, ",", bothValues.join(','), ")"));
    }
    const QString target = concat(quoted(schema), ".", quoted(table));
    run(db_, concat("create temp trigger ", quoted(triggerName("insert", name)), " before insert on ", target,
                    " begin select ", inserted.join(','), "; end"));
    run(db_, concat("create temp trigger ", quoted(triggerName("update", name)), " before update on ", target,
                    " begin select ", updated.join(','), "; end"));
    return layout;
}

} // namespace kovra::standin
