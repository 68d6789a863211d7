#include "tests/sqljudge/lint.h"

#include "platform/data/gbk.h"
#include "platform/data/text.h"
#include "tests/sqljudge/tokens.h"

#include <QHash>
#include <QSet>

namespace kovra::judge {
namespace {

using Tokens = QList<SqlToken>;

/// The most arguments that the server's functions take; PostgreSQL's or orafce's may take more.
const QHash<QString, int>& mostArguments()
{
    static const QHash<QString, int> most{
        {"concat", 2},   {"nvl", 2},        {"mod", 2},
        {"nvl2", 3},     {"substr", 3},     {"instr", 4},
        {"trunc", 2},    {"round", 2},      {"to_char", 3},
        {"to_date", 3},  {"to_number", 3},  {"lpad", 3},
        {"rpad", 3},     {"replace", 3},    {"ltrim", 2},
        {"rtrim", 2},    {"length", 1},     {"upper", 1},
        {"lower", 1},    {"abs", 1},        {"sign", 1},
        {"ceil", 1},     {"floor", 1},      {"power", 2},
        {"bitand", 2},   {"add_months", 2}, {"months_between", 2},
        {"last_day", 1}, {"count", 1},      {"sum", 1},
        {"avg", 1},      {"min", 1},        {"max", 1},
    };
    return most;
}

/// Where each query of a statement ends a clause: the words that begin the next one.
bool endsFromClause(const SqlToken& token)
{
    static const QSet<QString> words{"where", "group",   "order", "having", "on",        "using",
                                     "start", "connect", "union", "minus",  "intersect", "select"};
    return token.kind == SqlTokenKind::Word && words.contains(token.text);
}

/// The token that ends the clause starting at `from`, at the same depth: one of `ends`, a closing bracket
/// or the end.
qsizetype clauseEnd(const Tokens& tokens, qsizetype from, const QSet<QString>& ends)
{
    for (qsizetype i = from; i < tokens.size(); ++i) {
        if (tokens[i].is(u"("))
            i = closing(tokens, i);
        else if (tokens[i].is(u")")
                 || (tokens[i].kind == SqlTokenKind::Word && ends.contains(tokens[i].text)))
            return i;
    }
    return tokens.size();
}

/// The aliases of the select list that begins after `select`, each of an expression that is not a column
/// of that name.
QSet<QString> aliasesOfSelectList(const Tokens& tokens, qsizetype select)
{
    QSet<QString> aliases;
    const qsizetype end = clauseEnd(tokens, select + 1, {"from"});
    for (const auto& [first, last] : itemsBetween(tokens, select + 1, end)) {
        if (last - first < 2 || !tokens[last - 1].isName())
            continue;
        const SqlToken& alias = tokens[last - 1];
        const SqlToken& before = tokens[last - 2];
        if (before.is(u".") || (before.kind == SqlTokenKind::Symbol && !before.is(u")")))
            continue;
        const qsizetype expressionEnd = before.is(u"as") ? last - 2 : last - 1;
        const bool isSameColumn = tokens[expressionEnd - 1].text == alias.text
                                  && (expressionEnd - 1 == first || tokens[expressionEnd - 2].is(u"."));
        if (!isSameColumn)
            aliases.insert(alias.text);
    }
    return aliases;
}

/// The "select" that begins the query which the token at `at` belongs to: the last one before it at its
/// depth.
qsizetype selectOf(const Tokens& tokens, qsizetype at)
{
    int depth = 0;
    for (qsizetype i = at; i >= 0; --i) {
        depth += tokens[i].is(u")") - tokens[i].is(u"(");
        if (depth < 0)
            return -1;
        if (depth == 0 && tokens[i].is(u"select"))
            return i;
    }
    return -1;
}

QString where(const Tokens& tokens, qsizetype i, const QString& sql)
{
    return concat(
        "at ", tokens[i].start, ": ",
        sql.sliced(tokens[i].start, std::min<qsizetype>(60, sql.size() - tokens[i].start)).simplified());
}

/// A CASE's result: "number" or "text" for a literal, empty for anything else.
QString literalKindOf(const Tokens& tokens, qsizetype first, qsizetype last)
{
    if (last - first == 2 && tokens[first].is(u"-"))
        ++first;
    if (last - first != 1)
        return {};
    if (tokens[first].kind == SqlTokenKind::Number)
        return "number";
    return tokens[first].kind == SqlTokenKind::Text ? "text" : QString();
}

/// The results of the CASE at `open` mix number and text literals, which the server refuses.
std::optional<QString> mixedCase(const Tokens& tokens, qsizetype open)
{
    QSet<QString> kinds;
    qsizetype resultStart = -1;
    for (qsizetype i = open + 1; i < tokens.size(); ++i) {
        const SqlToken& token = tokens[i];
        const bool endsResult = token.is(u"when") || token.is(u"else") || token.is(u"end");
        if (endsResult && resultStart >= 0) {
            if (const QString kind = literalKindOf(tokens, resultStart, i); !kind.isEmpty())
                kinds.insert(kind);
            resultStart = -1;
        }
        if (token.is(u"end"))
            break;
        if (token.is(u"then") || token.is(u"else"))
            resultStart = i + 1;
        else if (token.is(u"("))
            i = closing(tokens, i);
        else if (token.is(u"case")) {
            int depth = 1;
            while (depth > 0 && ++i < tokens.size())
                depth += tokens[i].is(u"case") - tokens[i].is(u"end");
        }
    }
    if (kinds.size() < 2)
        return std::nullopt;
    return QString("its results are numbers and texts");
}

} // namespace

QList<Finding> findingsOf(const QString& sql)
{
    const Tokens tokens = sqlTokens(sql);
    QList<Finding> findings;
    // The clause that each depth of brackets is in: whether it lists tables.
    QList<bool> inFrom{false};
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const SqlToken& token = tokens[i];
        const SqlToken* next = i + 1 < tokens.size() ? &tokens[i + 1] : nullptr;
        if (token.is(u"(")) {
            inFrom.append(false);
        } else if (token.is(u")")) {
            if (inFrom.size() > 1)
                inFrom.removeLast();
        } else if (token.is(u"from") || token.is(u"join")) {
            inFrom.last() = true;
        } else if (endsFromClause(token)) {
            inFrom.last() = false;
        }

        if (token.is(u"limit"))
            findings.append({"limit", where(tokens, i, sql)});
        else if (token.is(u"::"))
            findings.append({"cast", where(tokens, i, sql)});
        else if (token.is(u"as") && inFrom.last())
            findings.append({"table alias as", where(tokens, i, sql)});

        if (token.isName()
            && gbk::encode(token.kind == SqlTokenKind::Name ? token.text.sliced(1).chopped(1) : token.text)
                       .size()
                   > 30)
            findings.append({"long name", concat(token.text, " is longer than 30 bytes")});

        if (token.kind == SqlTokenKind::Word && next && next->is(u"(") && mostArguments().contains(token.text)
            && (i == 0 || !tokens[i - 1].is(u"."))) {
            const qsizetype close = closing(tokens, i + 1);
            const qsizetype count = itemsBetween(tokens, i + 2, close).size();
            if (const int most = mostArguments().value(token.text); count > most)
                findings.append({"arguments", concat(token.text, " takes at most ", most, ", given ", count,
                                                     " ", where(tokens, i, sql))});
        }

        if (token.is(u"in") && next && next->is(u"(") && i + 2 < tokens.size()
            && tokens[i + 2].is(u"select")) {
            const qsizetype order = clauseEnd(tokens, i + 3, {"order"});
            if (order < tokens.size() && tokens[order].is(u"order"))
                findings.append({"order by in in", where(tokens, i, sql)});
        }

        if (token.is(u"group") && next && next->is(u"by")) {
            const qsizetype select = selectOf(tokens, i);
            const QSet<QString> aliases = select < 0 ? QSet<QString>() : aliasesOfSelectList(tokens, select);
            const qsizetype end =
                clauseEnd(tokens, i + 2, {"having", "order", "union", "minus", "intersect"});
            for (const auto& [first, last] : itemsBetween(tokens, i + 2, end)) {
                if (last - first != 1)
                    continue;
                if (tokens[first].kind == SqlTokenKind::Number)
                    findings.append({"group by position", where(tokens, first, sql)});
                else if (tokens[first].isName() && aliases.contains(tokens[first].text))
                    findings.append({"group by alias", where(tokens, first, sql)});
            }
        }

        if (token.is(u"case"))
            if (const std::optional<QString> mixed = mixedCase(tokens, i))
                findings.append({"case of numbers and texts", concat(*mixed, " ", where(tokens, i, sql))});
    }
    return findings;
}

const QList<LintException>& lintExceptions()
{
    static const QList<LintException> exceptions{
        {"group by position", " group by p.yxzy_h1,3,3",
         "the plan forms' state tree, its count of the unemployed",
         "the server reads a number in group by as that constant, not as a place in the select list: both 3s "
         "are the constant columns sqzt_xs and sqzt, so the rows group alike"},
    };
    return exceptions;
}

const LintException* exceptionFor(const Finding& finding, const QString& sql)
{
    for (const LintException& exception : lintExceptions()) {
        if (exception.rule == finding.rule && sql.contains(exception.fragment))
            return &exception;
    }
    return nullptr;
}

} // namespace kovra::judge
