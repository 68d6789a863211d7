#pragma once

#include <QString>

struct sqlite3;

namespace kovra::standin {

class Database;

/// Adds what SQLite lacks: decode, nvl, to_char (also of numbers), to_date, lpad, mod, bitand, concat, trunc,
/// to_bin, sysdate, the table
/// dual, a "like" that minds case, and the collation "password", under which a stored hash equals the
/// password that it was made from.
void installDialect(sqlite3* db, const Database& clock);

/// Turns the bare word sysdate, outside literals, into a call. Refuses an empty "in ()" list, as the real
/// server does.
QString toSqlite(const QString& sql);

/// What the client's SQL means on the real server, said in SQLite: "||" counts null as empty text, "/"
/// keeps the fraction, a trailing "rownum < n" limits the rows before "distinct", and the one form of
/// "start with … connect by prior …" that the client writes lists the tree depth first.
QString fromOracle(const QString& sql);

} // namespace kovra::standin
