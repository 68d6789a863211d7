#include "tests/sqljudge/rules.h"

#include "platform/data/text.h"
#include "tests/sqljudge/tokens.h"

#include <QSet>

namespace kovra::judge {
namespace {

using Tokens = QList<SqlToken>;

/// `sql` with the tokens from `first` to `last` (inclusive) replaced by `text`.
QString replaced(const QString& sql, const Tokens& tokens, qsizetype first, qsizetype last,
                 const QString& text)
{
    return sql.first(tokens[first].start) + text + sql.sliced(tokens[last].end);
}

/// Where a subquery in FROM has ended without an alias.
bool followsWithoutAlias(const Tokens& tokens, qsizetype i)
{
    static const QSet<QString> clauses{"where",  "join",  "left",    "right",    "inner", "full",
                                       "cross",  "on",    "group",   "order",    "union", "minus",
                                       "having", "start", "connect", "intersect"};
    return i >= tokens.size() || tokens[i].kind == SqlTokenKind::Symbol
           || (tokens[i].kind == SqlTokenKind::Word && clauses.contains(tokens[i].text));
}

/// A subquery in FROM needs an alias in PostgreSQL 15; the server takes it without.
QString withSubqueryAliases(const QString& sql)
{
    const Tokens tokens = sqlTokens(sql);
    QList<qsizetype> ends;
    for (qsizetype i = 1; i + 1 < tokens.size(); ++i) {
        if (!tokens[i].is(u"(") || !tokens[i + 1].is(u"select")
            || !(tokens[i - 1].is(u"from") || tokens[i - 1].is(u"join")))
            continue;
        const qsizetype close = closing(tokens, i);
        if (close < tokens.size() && followsWithoutAlias(tokens, close + 1))
            ends.append(tokens[close].end);
    }
    // From the end, so that the places before stay where they are; numbered as they come.
    std::ranges::sort(ends);
    QString result = sql;
    for (qsizetype i = ends.size() - 1; i >= 0; --i)
        result.insert(ends[i], concat(" subquery_", i + 1));
    return result;
}

/// The server's sysdate is a word; orafce's is a function.
QString withSysdateCalled(const QString& sql)
{
    const Tokens tokens = sqlTokens(sql);
    QString result = sql;
    for (qsizetype i = tokens.size() - 1; i >= 0; --i) {
        const bool isCall = i + 1 < tokens.size() && tokens[i + 1].is(u"(");
        if (tokens[i].is(u"sysdate") && !isCall && (i == 0 || !tokens[i - 1].is(u".")))
            result.insert(tokens[i].end, "()");
    }
    return result;
}

bool isComparison(const SqlToken& token)
{
    return token.is(u"=") || token.is(u"<>") || token.is(u"!=");
}

/// The server's empty text is null, so a number compared with '' is compared with null; PostgreSQL
/// refuses '' as a number.
QString withEmptyTextAsNull(const QString& sql)
{
    const Tokens tokens = sqlTokens(sql);
    QString result = sql;
    for (qsizetype i = tokens.size() - 1; i >= 0; --i) {
        const bool isCompared =
            (i > 0 && isComparison(tokens[i - 1])) || (i + 1 < tokens.size() && isComparison(tokens[i + 1]));
        if (tokens[i].kind == SqlTokenKind::Text && tokens[i].text == "''" && isCompared)
            result = replaced(result, tokens, i, i, "null");
    }
    return result;
}

/// A trailing "and rownum < n" (or "where rownum <= n"): PostgreSQL has no rownum, and the limit is no
/// matter of whether the text is sound.
QString withoutTrailingRownum(const QString& sql)
{
    const Tokens tokens = sqlTokens(sql);
    const qsizetype n = tokens.size();
    if (n < 5 || tokens[n - 1].kind != SqlTokenKind::Number
        || !(tokens[n - 2].is(u"<") || tokens[n - 2].is(u"<=")) || !tokens[n - 3].is(u"rownum")
        || !(tokens[n - 4].is(u"and") || tokens[n - 4].is(u"where")))
        return sql;
    return sql.first(tokens[n - 4].start).trimmed();
}

/// "… start with a connect by prior b = c", which PostgreSQL does not know, as the conditions that it
/// checks: "… where (a) and (b = c)".
QString withHierarchyAsConditions(const QString& sql)
{
    const Tokens tokens = sqlTokens(sql);
    qsizetype start = -1;
    qsizetype connect = -1;
    bool hasWhere = false;
    for (qsizetype i = 0; i + 1 < tokens.size(); ++i) {
        if (tokens[i].is(u"("))
            i = closing(tokens, i);
        else if (tokens[i].is(u"where"))
            hasWhere = true;
        else if (tokens[i].is(u"start") && tokens[i + 1].is(u"with"))
            start = i;
        else if (start >= 0 && tokens[i].is(u"connect") && tokens[i + 1].is(u"by"))
            connect = i;
    }
    if (start < 0 || connect < 0 || connect + 3 >= tokens.size() || !tokens[connect + 2].is(u"prior"))
        return sql;
    const QString condition =
        sql.sliced(tokens[start + 2].start, tokens[connect - 1].end - tokens[start + 2].start);
    const QString link = sql.sliced(tokens[connect + 3].start);
    return concat(sql.first(tokens[start].start), hasWhere ? "and (" : "where (", condition, ") and (", link,
                  ")");
}

/// decode(x, s1, r1, …, default) for as many pairs as the client writes: orafce declares three pairs at
/// most. The result has the type of the first, as on the server.
QString longerDecodes()
{
    QString definitions;
    constexpr int mostPairs = 20;
    for (const QString type : {"text", "integer", "numeric"}) {
        for (int pairs = 4; pairs <= mostPairs; ++pairs) {
            for (const bool hasDefault : {false, true}) {
                QStringList arguments{"anyelement"};
                QString body = "case";
                for (int pair = 0; pair < pairs; ++pair) {
                    arguments.append({"anyelement", type});
                    body += concat(" when $1 is not distinct from $", 2 * pair + 2, " then $", 2 * pair + 3);
                }
                if (hasDefault) {
                    arguments.append(type);
                    body += concat(" else $", 2 * pairs + 2);
                }
                definitions += concat("create function decode(", arguments.join(","), ") returns ", type,
                                      " immutable language sql as $$select ", body, " end$$;\n");
            }
        }
    }
    return definitions;
}

/// What the server makes of a number and a text compared, or of texts in arithmetic: numbers.
QString numberTextConversions()
{
    QString definitions;
    const auto define = [&](const QString& symbol, const QString& name, const QString& left,
                            const QString& right, const QString& result) {
        const QString function = concat(left, "_", right, "_", name);
        const auto operand = [](const QString& type, int place) {
            return type == "text" ? concat("$", place, "::numeric") : concat("$", place);
        };
        definitions += concat("create function ", function, "(", left, ", ", right, ") returns ", result,
                              " immutable language sql as $$select ", operand(left, 1), " ", symbol, " ",
                              operand(right, 2), "$$;\n", "create operator ", symbol, " (leftarg=", left,
                              ", rightarg=", right, ", function=", function, ");\n");
    };
    for (const auto& [symbol, name] :
         {std::pair{"=", "eq"}, {"<>", "ne"}, {"<", "lt"}, {">", "gt"}, {"<=", "le"}, {">=", "ge"}}) {
        define(symbol, name, "numeric", "text", "boolean");
        define(symbol, name, "text", "numeric", "boolean");
    }
    for (const auto& [symbol, name] :
         {std::pair{"+", "plus"}, {"-", "minus"}, {"*", "times"}, {"/", "over"}}) {
        define(symbol, name, "numeric", "text", "numeric");
        define(symbol, name, "text", "numeric", "numeric");
        define(symbol, name, "text", "text", "numeric");
    }
    return definitions;
}

} // namespace

const QList<Rule>& rules()
{
    static const QList<Rule> rules{
        {"subquery alias", "a subquery in FROM needs an alias in PostgreSQL 15", withSubqueryAliases},
        {"sysdate", "the server's sysdate is a word, orafce's a function", withSysdateCalled},
        {"empty text", "the server's '' is null, which a number may be compared with", withEmptyTextAsNull},
        {"rownum", "a trailing rownum limits the rows, which PostgreSQL words otherwise",
         withoutTrailingRownum},
        {"hierarchy", "start with … connect by prior, checked as the conditions that it names",
         withHierarchyAsConditions},
        {"decode", "decode with more pairs than orafce declares", nullptr, longerDecodes()},
        {"lpad of a number", "the server pads a number as its text", nullptr,
         "create function lpad(numeric, integer, text) returns text immutable language sql"
         " as $$select pg_catalog.lpad($1::text, $2, $3)$$;\n"
         "create function lpad(numeric, integer) returns text immutable language sql"
         " as $$select pg_catalog.lpad($1::text, $2)$$;\n"
         "create function lpad(double precision, integer, text) returns text immutable language sql"
         " as $$select pg_catalog.lpad($1::text, $2, $3)$$;\n"},
        {"to_char of a text", "the server's to_char gives a text as it is", nullptr,
         "create function to_char(text) returns text immutable language sql as $$select $1$$;\n"},
        {"numbers as texts", "the server compares a number with a text, and counts with texts, as numbers",
         nullptr, numberTextConversions()},
    };
    return rules;
}

} // namespace kovra::judge
