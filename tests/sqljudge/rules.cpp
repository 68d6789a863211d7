#include "tests/sqljudge/rules.h"

#include "platform/data/text.h"
#include "standin/sql/database.h"
#include "standin/sql/dialect.h"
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
    static const QSet<QString> clauses{"where",  "join",  "left",    "right",     "inner", "full",
                                       "cross",  "on",    "group",   "order",     "union", "minus",
                                       "having", "start", "connect", "intersect", "using"};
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

/// A trailing "and rownum < n" (or "where rownum <= n") of the where clause: PostgreSQL has no rownum, and
/// the limit is no matter of whether the text is sound. Where the server reads no condition there (after
/// "order by", say), the text stays as it is, and PostgreSQL refuses the rownum.
QString withoutTrailingRownum(const QString& sql)
{
    try {
        if (const std::optional<standin::RowLimit> limit = standin::trailingRowLimit(sql))
            return sql.first(limit->start).trimmed();
    } catch (const standin::SqlError&) {
    }
    return sql;
}

/// The clauses that may follow a tree's "connect by" condition.
bool endsConnectBy(const SqlToken& token)
{
    static const QSet<QString> words{"group", "order", "having", "union", "minus", "intersect"};
    return token.kind == SqlTokenKind::Word && words.contains(token.text);
}

/// "… start with a connect by prior b = c …", which PostgreSQL does not know, as the conditions that it
/// checks: "… where (a) and (b = c) …". The server takes no subquery in "connect by", so a condition with
/// one stays as it is, and PostgreSQL refuses it.
QString withHierarchyAsConditions(const QString& sql)
{
    const Tokens tokens = sqlTokens(sql);
    qsizetype start = -1;
    qsizetype connect = -1;
    qsizetype linkEnd = tokens.size();
    bool hasWhere = false;
    for (qsizetype i = 0; i + 1 < tokens.size(); ++i) {
        if (tokens[i].is(u"("))
            i = closing(tokens, i);
        else if (tokens[i].is(u"where") && start < 0)
            hasWhere = true;
        else if (start < 0 && tokens[i].is(u"start") && tokens[i + 1].is(u"with"))
            start = i;
        else if (start >= 0 && connect < 0 && tokens[i].is(u"connect") && tokens[i + 1].is(u"by"))
            connect = i;
        else if (connect >= 0 && endsConnectBy(tokens[i]) && linkEnd == tokens.size())
            linkEnd = i;
    }
    if (start < 0 || connect < 0 || connect + 3 >= linkEnd || !tokens[connect + 2].is(u"prior"))
        return sql;
    for (qsizetype i = connect + 3; i < linkEnd; ++i) {
        if (tokens[i].is(u"select"))
            return sql;
    }
    const QString condition =
        sql.sliced(tokens[start + 2].start, tokens[connect - 1].end - tokens[start + 2].start);
    const QString link =
        sql.sliced(tokens[connect + 3].start, tokens[linkEnd - 1].end - tokens[connect + 3].start);
    const QString rest = linkEnd < tokens.size() ? " " + sql.sliced(tokens[linkEnd].start) : QString();
    return concat(sql.first(tokens[start].start), hasWhere ? "and (" : "where (", condition, ") and (", link,
                  ")", rest);
}

/// decode(x, s1, r1, …, default) with more pairs than orafce's three as a chain of decodes of three
/// pairs, each the default of the one before; the result has the type of the first, as on the server.
/// The server takes 255 arguments at most.
QString withDecodesChained(const QString& sql)
{
    const Tokens tokens = sqlTokens(sql);
    QString result;
    qsizetype done = 0;
    const auto text = [&](std::pair<qsizetype, qsizetype> item) {
        return sql.sliced(tokens[item.first].start, tokens[item.second - 1].end - tokens[item.first].start);
    };
    for (qsizetype i = 0; i + 1 < tokens.size(); ++i) {
        if (!tokens[i].is(u"decode") || !tokens[i + 1].is(u"(") || (i > 0 && tokens[i - 1].is(u".")))
            continue;
        const qsizetype close = closing(tokens, i + 1);
        const auto items = itemsBetween(tokens, i + 2, close);
        constexpr qsizetype mostOfOrafce = 8;
        constexpr qsizetype mostOfTheServer = 255;
        if (close == tokens.size() || items.size() <= mostOfOrafce || items.size() > mostOfTheServer)
            continue;
        QStringList arguments;
        for (const auto& item : items)
            arguments.append(withDecodesChained(text(item)));
        const QString subject = arguments.takeFirst();
        const QString fallback = arguments.size() % 2 == 1 ? arguments.takeLast() : QString();
        // From the last pairs to the first.
        QString chain = fallback;
        for (qsizetype pair = (arguments.size() / 2 - 1) / 3 * 3; pair >= 0; pair -= 3) {
            QStringList call{subject};
            call += arguments.mid(2 * pair, 6);
            if (!chain.isEmpty())
                call.append(chain);
            chain = concat("decode(", call.join(","), ")");
        }
        result += sql.sliced(done, tokens[i].start - done) + chain;
        done = tokens[close].end;
        i = close;
    }
    return result + sql.sliced(done);
}

/// The server's "minus" of two queries is PostgreSQL's "except".
QString withMinusAsExcept(const QString& sql)
{
    const Tokens tokens = sqlTokens(sql);
    QString result = sql;
    for (qsizetype i = tokens.size() - 2; i > 0; --i) {
        if (tokens[i].is(u"minus") && (tokens[i + 1].is(u"select") || tokens[i + 1].is(u"(")))
            result = replaced(result, tokens, i, i, "except");
    }
    return result;
}

/// The server's old outer join, a column marked "(+)", checked as the inner join that has the same names
/// and types. The server refuses the mark in a query that also joins with "join", so there it stays.
QString withoutOuterJoinMarks(const QString& sql)
{
    const Tokens tokens = sqlTokens(sql);
    if (std::ranges::any_of(tokens, [](const SqlToken& token) { return token.is(u"join"); }))
        return sql;
    QString result = sql;
    for (qsizetype i = tokens.size() - 3; i > 0; --i) {
        if (tokens[i].is(u"(") && tokens[i + 1].is(u"+") && tokens[i + 2].is(u")") && tokens[i - 1].isName())
            result = replaced(result, tokens, i, i + 2, "");
    }
    return result;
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

/// The server's "||" writes a number as its text; PostgreSQL has no "||" of two numbers.
QString concatenatedNumbers()
{
    QString definitions;
    const QStringList types{"integer", "bigint", "numeric"};
    for (const QString& left : types) {
        for (const QString& right : types) {
            const QString function = concat(left, "_", right, "_concatenated");
            definitions += concat(
                "create function ", function, "(", left, ", ", right,
                ") returns text immutable language sql as $$select $1::text || $2::text$$;\n",
                "create operator || (leftarg=", left, ", rightarg=", right, ", function=", function, ");\n");
        }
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
        {"decode", "decode with more pairs than orafce declares, as a chain of its own", withDecodesChained},
        {"minus", "the server's minus is PostgreSQL's except", withMinusAsExcept},
        {"outer join mark", "a column marked (+) joins as an inner join would, with the same types",
         withoutOuterJoinMarks},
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
        {"numbers concatenated", "the server's || writes a number as its text", nullptr,
         concatenatedNumbers()},
    };
    return rules;
}

} // namespace kovra::judge
