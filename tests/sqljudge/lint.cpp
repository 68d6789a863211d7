#include "tests/sqljudge/lint.h"

#include "platform/data/gbk.h"
#include "platform/data/text.h"
#include "tests/sqljudge/tokens.h"

#include <QHash>
#include <QSet>

#include <limits>

namespace kovra::judge {
namespace {

using Tokens = QList<SqlToken>;

/// How many arguments a function of the server takes.
struct Arity
{
    int least;
    int most;
};

constexpr int many = std::numeric_limits<int>::max();

/// The functions that the client may call on the server: the built-ins of its dialect that the client
/// uses or may use, and the server's own. PostgreSQL's and orafce's others resolve in the strict database
/// as well, and the server has none of them.
const QHash<QString, Arity>& serverFunctions()
{
    static const QHash<QString, Arity> functions{
        // Numbers.
        {"abs", {1, 1}},
        {"ceil", {1, 1}},
        {"floor", {1, 1}},
        {"round", {1, 2}},
        {"trunc", {1, 2}},
        {"mod", {2, 2}},
        {"remainder", {2, 2}},
        {"power", {2, 2}},
        {"sqrt", {1, 1}},
        {"exp", {1, 1}},
        {"ln", {1, 1}},
        {"log", {2, 2}},
        {"sign", {1, 1}},
        {"bitand", {2, 2}},
        {"greatest", {1, many}},
        {"least", {1, many}},
        // Texts.
        {"concat", {2, 2}},
        {"length", {1, 1}},
        {"lengthb", {1, 1}},
        {"lower", {1, 1}},
        {"upper", {1, 1}},
        {"initcap", {1, 1}},
        {"lpad", {2, 3}},
        {"rpad", {2, 3}},
        {"ltrim", {1, 2}},
        {"rtrim", {1, 2}},
        {"trim", {1, 1}},
        {"replace", {2, 3}},
        {"translate", {3, 3}},
        {"substr", {2, 3}},
        {"substrb", {2, 3}},
        {"instr", {2, 4}},
        {"instrb", {2, 4}},
        {"chr", {1, 1}},
        {"ascii", {1, 1}},
        {"nlssort", {1, 2}},
        {"regexp_like", {2, 3}},
        {"regexp_substr", {2, 6}},
        {"regexp_instr", {2, 7}},
        {"regexp_replace", {2, 6}},
        {"regexp_count", {2, 4}},
        // Conversions.
        {"to_char", {1, 3}},
        {"to_date", {1, 3}},
        {"to_number", {1, 3}},
        {"to_timestamp", {1, 3}},
        {"cast", {1, 1}},
        {"hextoraw", {1, 1}},
        {"rawtohex", {1, 1}},
        {"numtodsinterval", {2, 2}},
        {"numtoyminterval", {2, 2}},
        // Dates.
        {"add_months", {2, 2}},
        {"months_between", {2, 2}},
        {"last_day", {1, 1}},
        {"next_day", {2, 2}},
        {"extract", {1, 1}},
        // Nulls and choices.
        {"nvl", {2, 2}},
        {"nvl2", {3, 3}},
        {"nullif", {2, 2}},
        {"coalesce", {2, many}},
        {"decode", {3, 255}},
        // Aggregates and analytic functions.
        {"count", {1, 1}},
        {"sum", {1, 1}},
        {"avg", {1, 1}},
        {"min", {1, 1}},
        {"max", {1, 1}},
        {"stddev", {1, 1}},
        {"variance", {1, 1}},
        {"median", {1, 1}},
        {"listagg", {1, 2}},
        {"wm_concat", {1, 1}},
        {"row_number", {0, 0}},
        {"rank", {0, many}},
        {"dense_rank", {0, many}},
        {"lag", {1, 3}},
        {"lead", {1, 3}},
        {"first_value", {1, 1}},
        {"last_value", {1, 1}},
        {"ratio_to_report", {1, 1}},
        // The session and the rest.
        {"sys_guid", {0, 0}},
        {"userenv", {1, 1}},
        {"sys_context", {2, 3}},
        {"vsize", {1, 1}},
        {"empty_blob", {0, 0}},
        {"empty_clob", {0, 0}},
        // The server's own.
        {"to_bin", {1, 1}},
    };
    return functions;
}

/// The words of the server's dialect that a bracket may follow without being a call: `in (`, `exists (`,
/// `values (`, `over (`, `within group (`, `keep (`, `and (` and the like.
bool isKeywordBeforeBracket(const QString& word)
{
    static const QSet<QString> words{
        "all",   "and",    "any",       "as",     "between", "by",      "case", "connect",   "distinct",
        "else",  "escape", "exists",    "from",   "group",   "having",  "in",   "intersect", "into",
        "is",    "join",   "keep",      "like",   "minus",   "nocycle", "not",  "of",        "on",
        "or",    "over",   "partition", "prior",  "select",  "set",     "some", "start",     "then",
        "union", "unique", "using",     "values", "when",    "where",   "with",
    };
    return words.contains(word);
}

/// The types that the server's cast takes; a size follows some of them, and must for the varying ones.
bool isServerType(const QString& word)
{
    static const QSet<QString> types{
        "varchar2", "nvarchar2", "varchar",      "char",          "nchar",    "character", "number",
        "numeric",  "decimal",   "dec",          "integer",       "int",      "smallint",  "float",
        "real",     "double",    "date",         "timestamp",     "interval", "raw",       "clob",
        "nclob",    "blob",      "binary_float", "binary_double", "rowid",    "urowid",
    };
    return types.contains(word);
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

/// The words that begin or join the clauses of a statement, which are no names of columns or aliases here.
bool isClauseWord(const SqlToken& token)
{
    static const QSet<QString> words{
        "select",  "from",    "where",  "and",    "or",    "not",       "in",        "is",     "null",
        "like",    "between", "exists", "case",   "when",  "then",      "else",      "end",    "as",
        "on",      "join",    "left",   "right",  "inner", "outer",     "full",      "cross",  "using",
        "group",   "order",   "by",     "having", "union", "minus",     "intersect", "all",    "distinct",
        "connect", "start",   "with",   "prior",  "into",  "values",    "set",       "update", "insert",
        "delete",  "asc",     "desc",   "nulls",  "over",  "partition", "escape"};
    return token.kind == SqlTokenKind::Word && words.contains(token.text);
}

/// What may end an operand: a name, a literal, a placeholder or a closing bracket.
bool endsOperand(const SqlToken& token)
{
    return token.is(u")")
           || (token.kind != SqlTokenKind::Symbol && token.kind != SqlTokenKind::Comment
               && !isClauseWord(token));
}

/// What may begin an operand: a name, a literal, a placeholder or an opening bracket.
bool beginsOperand(const SqlToken& token)
{
    return token.is(u"(") || token.is(u"*")
           || (token.kind != SqlTokenKind::Symbol && token.kind != SqlTokenKind::Comment
               && !isClauseWord(token));
}

/// The token at `i`, or one past the end, as an empty symbol that is nothing.
const SqlToken& at(const Tokens& tokens, qsizetype i)
{
    static const SqlToken none{SqlTokenKind::Symbol, 0, 0, QString()};
    return i >= 0 && i < tokens.size() ? tokens[i] : none;
}

/// The word at `i` stands between two operands, as an operator or a clause does and a name does not:
/// `a ilike ?`, `… ) returning id`.
bool joinsOperands(const Tokens& tokens, qsizetype i)
{
    return i > 0 && (endsOperand(tokens[i - 1]) || tokens[i - 1].is(u"not"))
           && beginsOperand(at(tokens, i + 1)) && !at(tokens, i + 1).is(u".");
}

bool isComparisonSymbol(const SqlToken& token)
{
    static const QSet<QString> symbols{"=", "<>", "!=", "<", ">", "<=", ">="};
    return token.kind == SqlTokenKind::Symbol && symbols.contains(token.text);
}

/// What PostgreSQL reads at the word `i` that the server does not have, if anything: its rule.
QString postgresqlFormAt(const Tokens& tokens, qsizetype i)
{
    const SqlToken& token = tokens[i];
    if (token.kind != SqlTokenKind::Word || at(tokens, i - 1).is(u".") || at(tokens, i + 1).is(u"."))
        return {};
    const SqlToken& next = at(tokens, i + 1);
    const QString& word = token.text;
    if (word == "ilike" && joinsOperands(tokens, i))
        return "ilike";
    if ((word == "true" || word == "false") && !at(tokens, i - 1).is(u"as") && !next.is(u"(")) {
        // An alias stands after an operand and before the end of its item.
        const bool isAlias = i > 0 && endsOperand(tokens[i - 1])
                             && (next.text.isEmpty() || next.is(u",") || next.is(u")") || next.is(u"from"));
        if (!isAlias)
            return "boolean";
    }
    if (word == "distinct" && next.is(u"on"))
        return "distinct on";
    if (word == "except" && i > 0 && endsOperand(tokens[i - 1])
        && (next.is(u"select") || next.is(u"(") || next.is(u"all") || next.is(u"distinct")))
        return "except";
    if (word == "returning" && joinsOperands(tokens, i))
        return "returning";
    if (word == "on" && next.is(u"conflict"))
        return "on conflict";
    if (word == "offset" && i > 0 && endsOperand(tokens[i - 1])
        && (next.kind == SqlTokenKind::Number || next.kind == SqlTokenKind::Parameter))
        return "offset fetch";
    if (word == "fetch" && (next.is(u"first") || next.is(u"next")))
        return "offset fetch";
    if (word == "is" && (next.is(u"distinct") || (next.is(u"not") && at(tokens, i + 2).is(u"distinct"))))
        return "is distinct from";
    if (word == "filter" && next.is(u"(") && at(tokens, i + 2).is(u"where"))
        return "filter";
    if (word == "lateral" && next.is(u"("))
        return "lateral";
    if (word == "interval" && next.kind == SqlTokenKind::Text) {
        // The server's interval literal names its unit: interval '3' day.
        static const QSet<QString> units{"year", "month", "day", "hour", "minute", "second"};
        if (!units.contains(at(tokens, i + 2).text))
            return "interval";
    }
    return {};
}

/// The words of a call: the name at `i` and a bracket after it that is no keyword's, no type's size, no
/// insert's column list and no outer join's (+).
bool isCallAt(const Tokens& tokens, qsizetype i)
{
    const SqlToken& token = tokens[i];
    if (token.kind != SqlTokenKind::Word || !at(tokens, i + 1).is(u"(") || isKeywordBeforeBracket(token.text))
        return false;
    // filter (where …), lateral (…), on conflict (…): found as PostgreSQL's forms.
    if (!postgresqlFormAt(tokens, i).isEmpty() || (token.text == "conflict" && at(tokens, i - 1).is(u"on")))
        return false;
    if (at(tokens, i + 2).is(u"+") && at(tokens, i + 3).is(u")"))
        return false;
    // A type inside cast(… as varchar2(10)).
    if (at(tokens, i - 1).is(u"as") && isServerType(token.text))
        return false;
    // insert into t (a, b), insert into s.t (a, b).
    const qsizetype before = at(tokens, i - 1).is(u".") ? i - 3 : i - 1;
    if (at(tokens, before).is(u"into"))
        return false;
    // The columns of a with query: with q (a, b) as (select …).
    const qsizetype close = closing(tokens, i + 1);
    return !(at(tokens, close + 1).is(u"as") && at(tokens, close + 2).is(u"("));
}

/// The name of the call at `i`, with its package where it has one: "pkg.f".
QString calledName(const Tokens& tokens, qsizetype i)
{
    if (at(tokens, i - 1).is(u".") && at(tokens, i - 2).isName())
        return concat(tokens[i - 2].text, ".", tokens[i].text);
    return tokens[i].text;
}

/// The type that the cast at `i` converts to, when the server has none such or wants its size.
std::optional<QString> castTypeFault(const Tokens& tokens, qsizetype i)
{
    const qsizetype close = closing(tokens, i + 1);
    for (qsizetype j = i + 2; j < close; ++j) {
        if (tokens[j].is(u"("))
            j = closing(tokens, j);
        else if (tokens[j].is(u"as") && j + 1 < close) {
            const SqlToken& type = tokens[j + 1];
            if (!isServerType(type.text))
                return concat("the server has no type ", type.text);
            const bool needsSize = type.text == "varchar2" || type.text == "nvarchar2"
                                   || type.text == "varchar" || type.text == "raw";
            if (needsSize && !at(tokens, j + 2).is(u"("))
                return concat(type.text, " needs its size");
            return std::nullopt;
        }
    }
    return std::nullopt;
}

/// The `=` at `i` gives a column of an update its value, and compares nothing.
bool isAssignment(const Tokens& tokens, qsizetype i)
{
    static const QSet<QString> conditions{"where",  "on",     "when", "and",  "or",    "not",
                                          "select", "having", "then", "else", "start", "connect"};
    for (qsizetype j = i - 1; j >= 0; --j) {
        if (tokens[j].is(u")")) {
            int depth = 0;
            for (; j >= 0; --j) {
                depth += tokens[j].is(u")") - tokens[j].is(u"(");
                if (depth == 0)
                    break;
            }
        } else if (tokens[j].is(u"(")
                   || (tokens[j].kind == SqlTokenKind::Word && conditions.contains(tokens[j].text)))
            return false;
        else if (tokens[j].is(u"set"))
            return true;
    }
    return false;
}

/// The query that begins with the `select` at `i` has a FROM: the server's always does, from dual at least.
bool hasFrom(const Tokens& tokens, qsizetype i)
{
    for (qsizetype j = i + 1; j < tokens.size(); ++j) {
        if (tokens[j].is(u"("))
            j = closing(tokens, j);
        else if (tokens[j].is(u")") || tokens[j].is(u"union") || tokens[j].is(u"minus")
                 || tokens[j].is(u"intersect"))
            return false;
        else if (tokens[j].is(u"from"))
            return true;
    }
    return false;
}

/// The `values` at `i` is a list of rows, or a table of them, which the server's insert alone has, of one
/// row.
bool isValuesOfRows(const Tokens& tokens, qsizetype i)
{
    const SqlToken& before = at(tokens, i - 1);
    if (i == 0 || before.is(u"(") || before.is(u"from") || before.is(u"join") || before.is(u",")
        || before.is(u"union") || before.is(u"all"))
        return true;
    return at(tokens, i + 1).is(u"(") && at(tokens, closing(tokens, i + 1) + 1).is(u",");
}

/// The number of expressions in the list of the `in` at `i`; 0 where no list of values follows it.
qsizetype listLengthAt(const Tokens& tokens, qsizetype i)
{
    if (!tokens[i].is(u"in") || !at(tokens, i + 1).is(u"(") || at(tokens, i + 2).is(u"select")
        || at(tokens, i + 2).is(u"with"))
        return 0;
    return itemsBetween(tokens, i + 2, closing(tokens, i + 1)).size();
}

} // namespace

QList<Finding> findingsOf(const QString& sql)
{
    const Tokens tokens = sqlTokens(sql);
    QList<Finding> findings;
    // The clause that each depth of brackets is in: whether it lists tables.
    QList<bool> inFrom{false};
    // Whether each depth is a subquery, and whether one in FROM or a with query, where the server takes
    // an ORDER BY.
    QList<bool> isSubquery{false};
    QList<bool> isInlineView{false};
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const SqlToken& token = tokens[i];
        const SqlToken* next = i + 1 < tokens.size() ? &tokens[i + 1] : nullptr;
        if (token.is(u"(")) {
            const SqlToken& before = at(tokens, i - 1);
            const bool isQuery = next && next->is(u"select");
            isSubquery.append(isQuery);
            isInlineView.append(
                isQuery
                && ((inFrom.last() && (before.is(u"from") || before.is(u"join") || before.is(u",")))
                    || before.is(u"as")));
            inFrom.append(false);
        } else if (token.is(u")")) {
            if (inFrom.size() > 1) {
                inFrom.removeLast();
                isSubquery.removeLast();
                isInlineView.removeLast();
            }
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

        if (isCallAt(tokens, i)) {
            const QString name = calledName(tokens, i);
            const qsizetype count = itemsBetween(tokens, i + 2, closing(tokens, i + 1)).size();
            if (const auto arity = serverFunctions().constFind(name); arity == serverFunctions().cend())
                findings.append(
                    {"function", concat(name, " is no function of the server ", where(tokens, i, sql))});
            else if (count > arity->most)
                findings.append({"arguments", concat(name, " takes at most ", arity->most, ", given ", count,
                                                     " ", where(tokens, i, sql))});
            else if (count < arity->least)
                findings.append({"arguments", concat(name, " takes at least ", arity->least, ", given ",
                                                     count, " ", where(tokens, i, sql))});
            if (name == "cast")
                if (const std::optional<QString> fault = castTypeFault(tokens, i))
                    findings.append({"type", concat(*fault, " ", where(tokens, i, sql))});
        }

        if (const QString form = postgresqlFormAt(tokens, i); !form.isEmpty())
            findings.append({form, where(tokens, i, sql)});
        if (token.is(u"select") && !hasFrom(tokens, i))
            findings.append({"select without from", where(tokens, i, sql)});
        if (token.is(u"values") && isValuesOfRows(tokens, i))
            findings.append({"values of rows", where(tokens, i, sql)});

        if (token.is(u"order") && next && next->is(u"by") && isSubquery.last() && !isInlineView.last())
            findings.append({"order by in subquery", where(tokens, i, sql)});

        if (token.kind == SqlTokenKind::Text && token.text == "''"
            && ((isComparisonSymbol(at(tokens, i - 1)) && !isAssignment(tokens, i - 1))
                || at(tokens, i - 1).is(u"like") || isComparisonSymbol(at(tokens, i + 1))))
            findings.append({"compared with ''", where(tokens, i, sql)});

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

        // The server takes at most 1,000 (ORA-01795).
        if (const qsizetype length = listLengthAt(tokens, i); length > 1000)
            findings.append(
                {"long list", concat("a list of ", length, " expressions ", where(tokens, i, sql))});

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
        {"compared with ''", " or p.yrdw_h='' or p.yrdw_h is null)",
         "the plan forms' counts of the unemployed, a student without a unit",
         "the server's '' is null, so that comparison is never true; the \"is null\" beside it counts the "
         "students without a unit, as meant"},
        {"compared with ''", "when pq.bdz_h is null or pq.bdz_h='' then",
         "the national export's layouts, the number of a student's dispatch note",
         "the server's '' is null, so that comparison is never true; the \"is null\" before it leaves the "
         "number empty for a student without a note, as meant"},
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
