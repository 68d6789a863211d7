#pragma once

#include <QString>
#include <QVariant>

#include <optional>

struct sqlite3;
struct sqlite3_value;

namespace kovra::standin {

class Database;

/// Adds what SQLite lacks, and what it computes otherwise: decode, nvl, to_char (also of numbers), to_date,
/// lpad, mod, substr, bitand, concat, trunc, to_bin, to_number, regexp_like, sysdate, the table dual, a
/// "like" that minds case, sum and avg in decimal (installDecimalSums()), the collation "gbk"
/// (compareAsGbk()) and the collation "password", under which a stored hash equals the password that it was
/// made from. Where the server fails the statement, so do they, with its message: to_number, mod, substr, sum
/// and avg of a text that is no number, to_date of a text that its format does not read, to_char of a format
/// that the server does not know (standin/sql/formats.h).
void installDialect(sqlite3* db, const Database& clock);

/// Turns the bare word sysdate, outside literals, into a call, and orders and compares withServerOrder().
/// Refuses an empty "in ()" list, as the real server does.
QString toSqlite(const QString& sql);

/// `sql` ordered and compared as the server orders and compares. Each item of an "order by" (at any depth,
/// a window's too) that does not say where its nulls go puts them last when it ascends and first when it
/// descends; and texts compare under the collation "gbk" in those items, in max() and min() of one argument,
/// and on either side of <, >, <=, >= and between.
QString withServerOrder(const QString& sql);

/// `text` without what withServerOrder() wrote into it: the name that SQLite gives a column of an expression
/// is the expression's text.
QString withoutServerOrder(QString text);

/// The collation "gbk": texts in the order of their bytes in GBK, the server's character set, whose common
/// Chinese characters stand in the order of their pinyin. A character that GBK lacks counts as the "?" that
/// the server would store, and texts whose bytes tie so go in the order of their characters: only equal texts
/// are equal, as under SQLite's own collation.
int compareAsGbk(void*, int size, const void* text, int otherSize, const void* other);

/// sum() and avg() that add as the server's decimal numbers add: each value to the 15 significant digits of
/// decimal(), exactly, so that a thousand times 0.1 is 100. A sum of integers is an integer.
void installDecimalSums(sqlite3* db);

/// `value` to 15 significant digits, so that 0.58 * 100 is 58 and not 57.999…, as in decimal arithmetic.
/// Every number that a statement gives is read so.
double decimal(double value);

/// An argument that the server converts to a number, an integer or a double; none for null and an empty
/// text. A text that is no number fails with the server's message (SqlError).
std::optional<QVariant> numberArgument(sqlite3_value* value);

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
