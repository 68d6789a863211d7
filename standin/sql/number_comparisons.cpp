#include "standin/sql/dialect.h"
#include "standin/sql/insertions.h"

#include "platform/data/sql_tokens.h"

#include <QHash>
#include <QSet>

#include <sqlite3.h>

#include <algorithm>
#include <set>
#include <tuple>

namespace kovra::standin {
namespace {

using Tokens = QList<SqlToken>;

const SqlToken& at(const Tokens& tokens, qsizetype i)
{
    static const SqlToken none{SqlTokenKind::Symbol, 0, 0, {}};
    return i >= 0 && i < tokens.size() ? tokens[i] : none;
}

/// The words that end a table's place in FROM rather than name its alias.
bool isClauseWord(const QString& word)
{
    static const QSet<QString> words{"where", "join",    "left",  "right",     "inner",   "outer",  "full",
                                     "cross", "natural", "on",    "using",     "group",   "order",  "having",
                                     "union", "minus",   "start", "intersect", "connect", "select", "from",
                                     "and",   "or",      "with",  "as",        "by",      "fetch"};
    return words.contains(word);
}

/// The calls whose result is a number, with which the server compares a text as a number.
bool isNumberFunction(const QString& word)
{
    static const QSet<QString> words{"trunc", "round",  "mod",    "to_number", "count",
                                     "sum",   "avg",    "length", "abs",       "floor",
                                     "ceil",  "bitand", "sign",   "instr",     "lengthb"};
    return words.contains(word);
}

class Schema
{
public:
    Schema(sqlite3* db, const Tokens& tokens)
        : db_(db)
    {
        // The tables that FROM and JOIN name, by their alias and by their own name.
        for (qsizetype i = 0; i < tokens.size(); ++i) {
            if (!tokens[i].is(u"from") && !tokens[i].is(u"join"))
                continue;
            for (qsizetype j = i + 1;; ++j) {
                if (at(tokens, j).kind != SqlTokenKind::Word || isClauseWord(at(tokens, j).text))
                    break;
                QString table = tokens[j].text;
                if (at(tokens, j + 1).is(u".") && at(tokens, j + 2).kind == SqlTokenKind::Word) {
                    table += "." + tokens[j + 2].text;
                    j += 2;
                }
                tables_.insert(table.section('.', -1), table);
                if (at(tokens, j + 1).kind == SqlTokenKind::Word && !isClauseWord(tokens[j + 1].text))
                    tables_.insert(tokens[++j].text, table);
                if (!tokens[i].is(u"from") || !at(tokens, j + 1).is(u","))
                    break;
                ++j;
            }
        }
    }

    /// Whether the column, of the table that `qualifier` names or of any table of the statement, is declared
    /// a number in every one that has it.
    bool isNumber(const QString& qualifier, const QString& column) const
    {
        return typeOf(qualifier, column) == Type::Number;
    }

    /// Whether a table of the statement has the column: none for a word such as rownum, or a column of a
    /// query in FROM.
    bool has(const QString& qualifier, const QString& column) const
    {
        return typeOf(qualifier, column) != Type::None;
    }

private:
    enum class Type { None, Number, Other };

    Type typeOf(const QString& qualifier, const QString& column) const
    {
        const QStringList tables =
            qualifier.isEmpty() ? QSet(tables_.cbegin(), tables_.cend()).values() : tables_.values(qualifier);
        bool found = false;
        for (const QString& table : tables) {
            const char* type = nullptr;
            const QByteArray schema = table.contains('.') ? table.section('.', 0, 0).toUtf8() : QByteArray();
            if (sqlite3_table_column_metadata(db_, schema.isEmpty() ? nullptr : schema.constData(),
                                              table.section('.', -1).toUtf8().constData(),
                                              column.toUtf8().constData(), &type, nullptr, nullptr, nullptr,
                                              nullptr)
                != SQLITE_OK)
                continue;
            const QString declared = QString(type).toLower();
            static const QStringList numbers{"int",    "integer", "bigint", "smallint", "real",
                                             "double", "float",   "number", "numeric",  "decimal"};
            if (!numbers.contains(declared.section('(', 0, 0).trimmed()))
                return Type::Other;
            found = true;
        }
        return found ? Type::Number : Type::None;
    }

    sqlite3* db_;
    QMultiHash<QString, QString> tables_;
};

/// The words that no operand holds: each ends the operand before it or after it.
bool isReserved(const QString& word)
{
    static const QSet<QString> words{
        "and",    "or",   "not",       "when",  "then",   "else",    "end",       "case",
        "select", "from", "where",     "on",    "having", "group",   "order",     "by",
        "start",  "with", "connect",   "prior", "union",  "minus",   "intersect", "all",
        "any",    "some", "in",        "is",    "like",   "between", "exists",    "distinct",
        "join",   "left", "right",     "inner", "outer",  "full",    "cross",     "natural",
        "using",  "as",   "escape",    "into",  "values", "set",     "asc",       "desc",
        "nulls",  "over", "partition", "fetch", "update", "delete",  "insert"};
    return words.contains(word);
}

bool isComparison(const SqlToken& token)
{
    static const QSet<QString> operators{"=", "<>", "!=", "^=", "<", ">", "<=", ">="};
    return token.kind == SqlTokenKind::Symbol && operators.contains(token.text);
}

bool isSign(const SqlToken& token)
{
    return token.is(u"+") || token.is(u"-");
}

bool isArithmetic(const SqlToken& token)
{
    return isSign(token) || token.is(u"*") || token.is(u"/");
}

/// Whether the token binds looser than an operand's own operators: an operand may end before it or begin
/// after it.
bool isBoundary(const SqlToken& token)
{
    return token.text.isEmpty() || token.is(u"(") || token.is(u")") || token.is(u",") || token.is(u";")
           || isComparison(token) || (token.kind == SqlTokenKind::Word && isReserved(token.text));
}

bool isTerm(const SqlToken& token)
{
    return (token.kind == SqlTokenKind::Word && !isReserved(token.text)) || token.kind == SqlTokenKind::Name;
}

/// The tokens from `first` to `last`; none where `last` is before `first`.
struct Extent
{
    qsizetype first = 0;
    qsizetype last = -1;

    bool isEmpty() const { return last < first; }
};

/// The bracket that opens the one at `close`; -1 where there is none.
qsizetype openingBracket(const Tokens& tokens, qsizetype close)
{
    int depth = 0;
    for (qsizetype i = close; i >= 0; --i) {
        depth += tokens[i].is(u")") - tokens[i].is(u"(");
        if (depth == 0)
            return i;
    }
    return -1;
}

/// The "end" that closes the "case" at `at` (`step` 1), or the "case" that the "end" at `at` closes (`step`
/// -1), passing brackets whole; -1 where there is none.
qsizetype matchingCase(const Tokens& tokens, qsizetype at, int step)
{
    int depth = 0;
    for (qsizetype i = at; i >= 0 && i < tokens.size(); i += step) {
        if (tokens[i].is(step > 0 ? u"(" : u")")) {
            i = step > 0 ? closingBracket(tokens, i) : openingBracket(tokens, i);
            continue;
        }
        if (tokens[i].is(step > 0 ? u")" : u"("))
            return -1;
        depth += tokens[i].is(u"case") - tokens[i].is(u"end");
        if (depth == 0)
            return i;
    }
    return -1;
}

/// Where the term that ends at `last` begins: a value, a name (qualified or not), a call, a bracket or a
/// case; -1 where none ends there.
qsizetype termStart(const Tokens& tokens, qsizetype last)
{
    const SqlToken& token = at(tokens, last);
    qsizetype first = -1;
    if (token.is(u")")) {
        first = openingBracket(tokens, last);
        if (first > 0 && isTerm(tokens[first - 1]))
            --first;
        else
            return first;
    } else if (token.is(u"end")) {
        return matchingCase(tokens, last, -1);
    } else if (isTerm(token)) {
        first = last;
    } else {
        const bool isValue = token.kind == SqlTokenKind::Number || token.kind == SqlTokenKind::Parameter
                             || (token.kind == SqlTokenKind::Text && token.closed);
        return isValue ? last : -1;
    }
    while (at(tokens, first - 1).is(u".") && at(tokens, first - 2).isName())
        first -= 2;
    return first;
}

/// Where the term that begins at `first` ends; -1 where none begins there.
qsizetype termEnd(const Tokens& tokens, qsizetype first)
{
    const SqlToken& token = at(tokens, first);
    if (token.is(u"("))
        return closingBracket(tokens, first) < tokens.size() ? closingBracket(tokens, first) : -1;
    if (token.is(u"case"))
        return matchingCase(tokens, first, 1);
    if (isTerm(token)) {
        qsizetype last = first;
        while (at(tokens, last + 1).is(u".") && at(tokens, last + 2).isName())
            last += 2;
        if (!at(tokens, last + 1).is(u"("))
            return last;
        const qsizetype close = closingBracket(tokens, last + 1);
        return close < tokens.size() ? close : -1;
    }
    const bool isValue = token.kind == SqlTokenKind::Number || token.kind == SqlTokenKind::Parameter
                         || (token.kind == SqlTokenKind::Text && token.closed);
    return isValue ? first : -1;
}

/// The operand of a comparison that ends at `last`: terms with their signs, joined by arithmetic or "||",
/// which bind tighter than a comparison; none where no whole operand ends there.
Extent operandEndingAt(const Tokens& tokens, qsizetype last)
{
    qsizetype first = termStart(tokens, last);
    if (first < 0)
        return {};
    while (isArithmetic(at(tokens, first - 1)) || at(tokens, first - 1).is(u"||")) {
        if (const qsizetype term = termStart(tokens, first - 2); term >= 0)
            first = term;
        else if (isSign(at(tokens, first - 1)))
            --first;
        else
            return {};
    }
    return isBoundary(at(tokens, first - 1)) ? Extent{first, last} : Extent{};
}

/// The operand of a comparison that begins at `first`.
Extent operandBeginningAt(const Tokens& tokens, qsizetype first)
{
    for (qsizetype term = first;;) {
        while (isSign(at(tokens, term)))
            ++term;
        const qsizetype last = termEnd(tokens, term);
        if (last < 0)
            return {};
        const SqlToken& next = at(tokens, last + 1);
        if (!isArithmetic(next) && !next.is(u"||"))
            return isBoundary(next) ? Extent{first, last} : Extent{};
        term = last + 2;
    }
}

/// Whether the operand is a number: a number, a column that the schema declares one, a call that gives
/// one, or arithmetic of these. A text joined by "||" is none.
bool isNumber(const Tokens& tokens, Extent operand, const Schema& schema)
{
    qsizetype first = operand.first;
    while (first < operand.last && isSign(tokens[first]))
        ++first;
    const qsizetype last = termEnd(tokens, first);
    if (last < operand.last) {
        // Arithmetic, of numbers alone.
        return isArithmetic(tokens[last + 1]) && isNumber(tokens, {first, last}, schema)
               && isNumber(tokens, {last + 2, operand.last}, schema);
    }
    const SqlToken& token = tokens[first];
    if (token.kind == SqlTokenKind::Number)
        return true;
    if (token.is(u"(")) {
        const Extent inside = operandBeginningAt(tokens, first + 1);
        return !inside.isEmpty() && inside.last == last - 1 && isNumber(tokens, inside, schema);
    }
    if (token.kind != SqlTokenKind::Word || token.is(u"case"))
        return false;
    if (tokens[last].is(u")"))
        return isNumberFunction(tokens[openingBracket(tokens, last) - 1].text);
    if (last == first)
        return schema.isNumber({}, token.text);
    return last == first + 2 && schema.isNumber(token.text, tokens[last].text);
}

} // namespace

QString withNumberComparisons(const QString& sql, sqlite3* db)
{
    const Tokens tokens = sqlTokens(sql);
    const Schema schema(db, tokens);
    std::set<std::pair<qsizetype, qsizetype>> converted;
    // The operand compared with a number is converted, unless it is a number itself or a name that no table
    // of the statement declares (rownum, a column of a query in FROM).
    const auto convert = [&](Extent operand) {
        if (operand.isEmpty() || isNumber(tokens, operand, schema))
            return;
        const qsizetype size = operand.last - operand.first + 1;
        const SqlToken& last = tokens[operand.last];
        if (last.kind == SqlTokenKind::Word
            && (size == 1 || (size == 3 && tokens[operand.first + 1].is(u".")))
            && !schema.has(size == 1 ? QString() : tokens[operand.first].text, last.text))
            return;
        converted.emplace(operand.first, operand.last);
    };
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const SqlToken& token = tokens[i];
        if (isComparison(token)) {
            const Extent left = operandEndingAt(tokens, i - 1);
            const Extent right = operandBeginningAt(tokens, i + 1);
            // The tree's link, which withHierarchy() reads as two names.
            if (left.isEmpty() || right.isEmpty() || at(tokens, left.first - 1).is(u"prior"))
                continue;
            if (isNumber(tokens, left, schema))
                convert(right);
            else if (isNumber(tokens, right, schema))
                convert(left);
            continue;
        }
        const bool isNegated = at(tokens, i - 1).is(u"not");
        const Extent left = token.is(u"between") || token.is(u"in")
                                ? operandEndingAt(tokens, isNegated ? i - 2 : i - 1)
                                : Extent{};
        if (left.isEmpty() || !isNumber(tokens, left, schema))
            continue;
        if (token.is(u"between")) {
            const Extent low = operandBeginningAt(tokens, i + 1);
            if (low.isEmpty() || !at(tokens, low.last + 1).is(u"and"))
                continue;
            convert(low);
            convert(operandBeginningAt(tokens, low.last + 2));
        } else if (at(tokens, i + 1).is(u"(") && !at(tokens, i + 2).is(u"select")
                   && !at(tokens, i + 2).is(u"with")) {
            const qsizetype close = closingBracket(tokens, i + 1);
            for (qsizetype item = i + 2; item < close;) {
                const Extent operand = operandBeginningAt(tokens, item);
                if (operand.isEmpty()
                    || !(at(tokens, operand.last + 1).is(u",") || operand.last + 1 == close))
                    break;
                convert(operand);
                item = operand.last + 2;
            }
        }
    }
    Insertions insertions;
    for (const auto& [first, last] : converted)
        insertions.enclose(tokens[first].start, tokens[last].end, "number__(", ")");
    return insertions.into(sql);
}

} // namespace kovra::standin
