#pragma once

#include <QString>

struct sqlite3;

namespace kovra::standin {

class Database;

/// Adds what SQLite lacks: decode, nvl, to_char, to_date, lpad, mod, bitand, concat, sysdate, the table
/// dual, a "like" that minds case, and the collation "password", under which a stored hash equals the
/// password that it was made from.
void installDialect(sqlite3* db, const Database& clock);

/// Turns the bare word sysdate, outside literals, into a call. Refuses an empty "in ()" list, as the real
/// server does.
QString toSqlite(const QString& sql);

} // namespace kovra::standin
