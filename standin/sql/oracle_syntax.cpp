#include "standin/sql/database.h"
#include "standin/sql/dialect.h"
#include "standin/sql/insertions.h"

#include "platform/data/sql_tokens.h"
#include "platform/data/text.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <set>

namespace kovra::standin {
namespace {

QRegularExpression pattern(const QString& text)
{
    return QRegularExpression(text, QRegularExpression::CaseInsensitiveOption
                                        | QRegularExpression::DotMatchesEverythingOption);
}

struct Token
{
    qsizetype start;
    qsizetype end;
    QString text; ///< Lower case.

    bool isWord() const { return text.front().isLetter() || text.front() == u'_'; }
};

QList<Token> tokensOf(const QString& sql)
{
    static const QRegularExpression token(R"('(?:[^']|'')*'|"[^"]*"|[a-z_][\w$#]*|\d+(?:\.\d*)?|\|\||\S)",
                                          QRegularExpression::CaseInsensitiveOption);
    QList<Token> tokens;
    for (const QRegularExpressionMatch& match : token.globalMatch(sql))
        tokens.append({match.capturedStart(), match.capturedEnd(), match.captured().toLower()});
    return tokens;
}

/// The words after which a bracket opens a list or a subquery, not the arguments of a function.
bool isKeyword(const QString& word)
{
    static const QSet<QString> keywords{"and", "or",   "not",    "in",    "exists", "when", "then", "else",
                                        "on",  "from", "select", "where", "by",     "as",   "case", "is"};
    return keywords.contains(word);
}

/// The index of the token that closes (or, going back, opens) the one at `i`.
qsizetype matching(const QList<Token>& tokens, qsizetype i, const QString& open, const QString& close,
                   int step)
{
    int depth = 0;
    for (; i >= 0 && i < tokens.size(); i += step) {
        depth += (tokens[i].text == open) - (tokens[i].text == close);
        if (depth == 0)
            return i;
    }
    throw SqlError("unbalanced " + open + " and " + close);
}

/// The tokens of the operand of "||" that ends at `last`.
qsizetype operandStart(const QList<Token>& tokens, qsizetype last)
{
    if (tokens[last].text == ")") {
        const qsizetype open = matching(tokens, last, ")", "(", -1);
        return open > 0 && tokens[open - 1].isWord() && !isKeyword(tokens[open - 1].text) ? open - 1 : open;
    }
    if (tokens[last].text == "end")
        return matching(tokens, last, "end", "case", -1);
    qsizetype first = last;
    while (first >= 2 && tokens[first - 1].text == "." && tokens[first - 2].isWord())
        first -= 2;
    return first;
}

/// The tokens of the operand of "||" that begins at `first`.
qsizetype operandEnd(const QList<Token>& tokens, qsizetype first)
{
    if (tokens[first].text == "(")
        return matching(tokens, first, "(", ")", 1);
    if (tokens[first].text == "case")
        return matching(tokens, first, "case", "end", 1);
    qsizetype last = first;
    while (last + 2 < tokens.size() && tokens[last + 1].text == "." && tokens[last + 2].isWord())
        last += 2;
    if (last + 1 < tokens.size() && tokens[last].isWord() && tokens[last + 1].text == "(")
        return matching(tokens, last + 1, "(", ")", 1);
    return last;
}

/// Each operand of "||" counts null as empty text, and "/" divides without dropping the fraction and fails
/// on a divisor of zero.
QString withOracleOperators(const QString& sql)
{
    const QList<Token> tokens = tokensOf(sql);
    std::set<std::pair<qsizetype, qsizetype>> operands;
    Insertions insertions;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (tokens[i].text == "/") {
            if (i + 1 == tokens.size())
                throw SqlError("/ without a divisor");
            // The divisor, with its sign, is checked for zero as the server checks it.
            const qsizetype first = i + 1;
            const bool isSigned = tokens[first].text == "-" || tokens[first].text == "+";
            if (isSigned && first + 1 == tokens.size())
                throw SqlError("/ without a divisor");
            const qsizetype last = operandEnd(tokens, isSigned ? first + 1 : first);
            insertions.add(tokens[i].start, "*1.0");
            insertions.enclose(tokens[first].start, tokens[last].end, "divisor__(", ")");
        } else if (tokens[i].text == "||") {
            if (i == 0 || i + 1 == tokens.size())
                throw SqlError("|| without an operand");
            operands.emplace(operandStart(tokens, i - 1), i - 1);
            operands.emplace(i + 1, operandEnd(tokens, i + 1));
        }
    }
    for (const auto& [first, last] : operands)
        insertions.enclose(tokens[first].start, tokens[last].end, "ifnull(", ",'')");
    return insertions.into(sql);
}

/// The start of the text inside a q'…' or nq'…' literal: after its quote and its delimiter.
qsizetype alternativeQuoteBody(const QString& literal)
{
    if (literal.front() == u'\'')
        return -1;
    const qsizetype quote = literal.indexOf(u'\'');
    return literal[quote - 1].toLower() == u'q' ? quote + 2 : -1;
}

/// "… and rownum < n" at the end: the first n - 1 rows that meet the rest, before "distinct" drops any.
QString withRowNumbers(const QString& sql)
{
    const std::optional<RowLimit> trailing = trailingRowLimit(sql);
    if (!trailing)
        return sql;
    const QString limited = concat(sql.first(trailing->start).trimmed(), " limit ", trailing->rows);
    static const auto distinct = pattern(R"(\A\s*select\s+distinct\s+)");
    if (const QRegularExpressionMatch d = distinct.match(limited); d.hasMatch())
        return concat("select distinct * from (select ", limited.sliced(d.capturedEnd()), ")");
    return limited;
}

/// "select … from … start with … connect by prior parent = child": the rows of the tree below the
/// starting rows, depth first, each row before its children and siblings in the order of their keys.
QString withHierarchy(const QString& sql)
{
    static const auto hierarchical = pattern(
        R"(\A\s*select\s+(.+?)\s+from\s+(.+?)\s+start\s+with\s+(.+?)\s+connect\s+by\s+prior\s+([\w.]+)\s*=\s*([\w.]+)\s*\z)");
    const QRegularExpressionMatch match = hierarchical.match(sql);
    if (!match.hasMatch())
        return sql;
    const QString columns = match.captured(1);
    const QString from = match.captured(2);
    const QString start = match.captured(3);
    const QString parent = match.captured(4);
    const QString child = match.captured(5);
    if (columns.contains('?') || from.contains('?') || from.contains(pattern(R"(\bwhere\b)")))
        throw SqlError("the stand-in takes parameters of a hierarchical query only after \"start with\"");
    const QString step = concat("printf('%020d',", parent, ")");
    // A row met again on its own path is a loop in the data, which ends that branch.
    return concat("with recursive tree__(key__,path__) as (select ", parent, ",", step, " from ", from,
                  " where ", start, " union all select ", parent, ",tree__.path__||'/'||", step, " from ",
                  from, " join tree__ on ", child, "=tree__.key__ where instr(tree__.path__,", step,
                  ")=0) select ", columns, " from ", from, " join tree__ on ", parent,
                  "=tree__.key__ order by tree__.path__");
}

} // namespace

QString withPlainQuotes(const QString& sql)
{
    QString result;
    qsizetype done = 0;
    for (const SqlToken& token : sqlTokens(sql)) {
        if (token.kind != SqlTokenKind::Text || !token.closed)
            continue;
        const qsizetype body = alternativeQuoteBody(token.text);
        if (body < 0)
            continue;
        const QString text = token.text.sliced(body, token.text.size() - body - 2);
        result += sql.sliced(done, token.start - done) + u'\'' + QString(text).replace("'", "''") + u'\'';
        done = token.end;
    }
    return result + sql.sliced(done);
}

std::optional<RowLimit> trailingRowLimit(const QString& sql)
{
    const QList<SqlToken> tokens = sqlTokens(sql);
    const qsizetype n = tokens.size();
    if (n < 5 || tokens[n - 1].kind != SqlTokenKind::Number
        || !(tokens[n - 2].is(u"<") || tokens[n - 2].is(u"<=")) || !tokens[n - 3].is(u"rownum")
        || !(tokens[n - 4].is(u"and") || tokens[n - 4].is(u"where")))
        return std::nullopt;
    // The clause of the statement's own level that the condition ends: "where" for "and rownum", the
    // tables for "where rownum". After "order by", "group by" or a tree's "connect by" it is no
    // condition, and the server does not read it as one.
    static const QSet<QString> clauses{"select", "from",    "where", "group", "order",    "having",
                                       "start",  "connect", "union", "minus", "intersect"};
    QString clause;
    for (qsizetype i = 0; i < n - 4; ++i) {
        if (tokens[i].is(u"("))
            i = closingBracket(tokens, i);
        else if (tokens[i].kind == SqlTokenKind::Word && clauses.contains(tokens[i].text))
            clause = tokens[i].text;
    }
    if (clause != QString(tokens[n - 4].is(u"and") ? "where" : "from"))
        throw SqlError(concat("SQL command not properly ended: rownum after ", clause, " is no condition"));
    const int rows = tokens[n - 1].text.toInt() - (tokens[n - 2].is(u"<") ? 1 : 0);
    return RowLimit{tokens[n - 4].start, std::max(rows, 0)};
}

std::optional<QString> serverSyntaxFault(const QString& sql)
{
    for (const SqlToken& token : sqlTokens(sql)) {
        if (token.is(u"[") || token.is(u"]") || token.is(u"`"))
            return concat("invalid character: ", token.text);
        if (token.kind == SqlTokenKind::Text && !token.closed)
            return concat("quoted string not properly terminated: ", token.text);
    }
    if (std::optional<QString> fault = overlongList(sql))
        return fault;
    try {
        trailingRowLimit(sql);
    } catch (const SqlError& refused) {
        return refused.message();
    }
    return std::nullopt;
}

QString fromOracle(const QString& sql, sqlite3* db)
{
    if (const std::optional<QString> fault = serverSyntaxFault(sql))
        throw SqlError(*fault);
    return withHierarchy(
        withRowNumbers(withOracleOperators(withNumberComparisons(withPlainQuotes(sql), db))));
}

} // namespace kovra::standin
