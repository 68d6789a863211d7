#pragma once

#include <QString>

#include <optional>

struct sqlite3;

namespace kovra::standin {

class Database;

/// Adds what SQLite lacks, and what it computes otherwise: decode, nvl, to_char (also of numbers), to_date,
/// lpad, mod, substr, bitand, concat, trunc, to_bin, to_number, regexp_like, sysdate, the table dual, a
/// "like" that minds case, and the collation "password", under which a stored hash equals the password that
/// it was made from. Where the server fails the statement, so do they, with its message: to_number, mod and
/// substr of a text that is no number, to_date of a text that its format does not read, to_char of a format
/// that the server does not know (standin/sql/formats.h).
void installDialect(sqlite3* db, const Database& clock);

/// Turns the bare word sysdate, outside literals, into a call. Refuses an empty "in ()" list, as the real
/// server does.
QString toSqlite(const QString& sql);

/// What the client's SQL means on the real server, said in SQLite: q'…' texts are plain ones, "||" counts
/// null as empty text, "/" keeps the fraction and fails on a divisor of zero, a trailing "rownum < n" limits
/// the rows before "distinct", and the one form of "start with … connect by prior …" that the client writes
/// lists the tree depth first, and withNumberComparisons(). Throws SqlError with the serverSyntaxFault() of a
/// statement that has one.
QString fromOracle(const QString& sql, sqlite3* db);

/// `sql` with each operand that is compared (=, <>, <, between, in (…)) with a number read as a number, as
/// the server converts it: one that is no number fails the statement (ORA-01722), a null stays null. A number
/// is a column that `db` declares one, a call that gives one such as trunc(), a number written out, or
/// arithmetic of these; the operand read is whatever stands on the other side, up to the words and signs that
/// bind looser than a comparison: a parameter, a text, another column, a call such as substr(), a chain of
/// "||", a case or a bracket. A number beside a number is left as it is, and so is a name that no table of
/// the statement declares, such as rownum.
QString withNumberComparisons(const QString& sql, sqlite3* db);

/// What the server refuses in the client's statement before it reads its names, as its message; none
/// for a statement that it reads on: "[", "]" or "`" outside literals and quoted names, a text that is
/// not closed, a trailing "rownum < n" that is no condition, an overlongList().
std::optional<QString> serverSyntaxFault(const QString& sql);

/// The server's message for an "in (…)" list of more than 1,000 expressions, which it refuses; none when
/// every list is shorter.
std::optional<QString> overlongList(const QString& sql);

/// `sql` with each closed q'…' and nq'…' text (any case, any delimiter) written as an ordinary text, its
/// quotes doubled: the server reads the one as the other.
QString withPlainQuotes(const QString& sql);

/// A trailing "and rownum < n" (or "where rownum <= n") of the statement's own where clause: where its
/// "and" or "where" begins, and how many rows it lets through.
struct RowLimit
{
    qsizetype start;
    int rows;
};
/// None when the statement does not end so; throws SqlError where the trailing rownum stands after
/// "order by", "group by" or "connect by", which the server refuses.
std::optional<RowLimit> trailingRowLimit(const QString& sql);

} // namespace kovra::standin
