#include "standin/sql/dialect.h"

#include "platform/data/sql_tokens.h"

#include <QHash>
#include <QSet>

#include <sqlite3.h>

#include <set>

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
                return false;
            found = true;
        }
        return found;
    }

private:
    sqlite3* db_;
    QMultiHash<QString, QString> tables_;
};

/// Whether the operand that ends at `last` is a number: a column declared so, or a call that gives one.
bool endsNumber(const Tokens& tokens, qsizetype last, const Schema& schema)
{
    const SqlToken& token = at(tokens, last);
    if (token.is(u")")) {
        qsizetype depth = 0;
        for (qsizetype i = last; i >= 0; --i) {
            depth += tokens[i].is(u")") - tokens[i].is(u"(");
            if (depth == 0)
                return at(tokens, i - 1).kind == SqlTokenKind::Word && isNumberFunction(tokens[i - 1].text);
        }
        return false;
    }
    if (token.kind != SqlTokenKind::Word || isClauseWord(token.text))
        return false;
    const bool isQualified = at(tokens, last - 1).is(u".") && at(tokens, last - 2).kind == SqlTokenKind::Word;
    const qsizetype first = isQualified ? last - 2 : last;
    // Joined to a text by "||", it is a text.
    if (at(tokens, first - 1).is(u"||"))
        return false;
    return schema.isNumber(isQualified ? tokens[last - 2].text : QString(), token.text);
}

/// Whether the operand that begins at `first` is a number column, standing alone.
bool beginsNumber(const Tokens& tokens, qsizetype first, const Schema& schema)
{
    const bool isQualified = at(tokens, first + 1).is(u".");
    const qsizetype last = isQualified ? first + 2 : first;
    if (at(tokens, last).kind != SqlTokenKind::Word || at(tokens, last + 1).is(u"(")
        || at(tokens, last + 1).is(u"||") || at(tokens, last + 1).is(u"."))
        return false;
    return endsNumber(tokens, last, schema);
}

/// A parameter or a text literal alone, not part of a longer expression.
bool isLoneValue(const Tokens& tokens, qsizetype i)
{
    const SqlToken& token = at(tokens, i);
    const bool isValue =
        token.kind == SqlTokenKind::Parameter || (token.kind == SqlTokenKind::Text && token.closed);
    return isValue && !at(tokens, i - 1).is(u"||") && !at(tokens, i + 1).is(u"||");
}

bool isComparison(const SqlToken& token)
{
    static const QSet<QString> operators{"=", "<>", "!=", "^=", "<", ">", "<=", ">="};
    return token.kind == SqlTokenKind::Symbol && operators.contains(token.text);
}

} // namespace

QString withNumberComparisons(const QString& sql, sqlite3* db)
{
    const Tokens tokens = sqlTokens(sql);
    const Schema schema(db, tokens);
    std::set<qsizetype> values;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const SqlToken& token = tokens[i];
        if (isComparison(token)) {
            if (isLoneValue(tokens, i + 1) && endsNumber(tokens, i - 1, schema))
                values.insert(i + 1);
            else if (isLoneValue(tokens, i - 1) && beginsNumber(tokens, i + 1, schema))
                values.insert(i - 1);
        } else if (token.is(u"between") && endsNumber(tokens, i - 1, schema)) {
            if (isLoneValue(tokens, i + 1) && at(tokens, i + 2).is(u"and") && isLoneValue(tokens, i + 3)) {
                values.insert(i + 1);
                values.insert(i + 3);
            }
        } else if (token.is(u"in") && at(tokens, i + 1).is(u"(") && !at(tokens, i + 2).is(u"select")
                   && !at(tokens, i + 2).is(u"with")
                   && endsNumber(tokens, at(tokens, i - 1).is(u"not") ? i - 2 : i - 1, schema)) {
            const qsizetype close = closingBracket(tokens, i + 1);
            qsizetype item = i + 2;
            for (qsizetype j = i + 2; j <= close && j < tokens.size() + 1; ++j) {
                if (at(tokens, j).is(u"(") && j < close) {
                    j = closingBracket(tokens, j);
                    continue;
                }
                if (j == close || at(tokens, j).is(u",")) {
                    // A value in brackets is the value.
                    qsizetype first = item;
                    qsizetype last = j - 1;
                    while (first < last && tokens[first].is(u"(") && closingBracket(tokens, first) == last) {
                        ++first;
                        --last;
                    }
                    if (first == last && isLoneValue(tokens, first))
                        values.insert(first);
                    item = j + 1;
                }
            }
        }
    }
    QString result;
    qsizetype done = 0;
    for (const qsizetype i : values) {
        result += sql.sliced(done, tokens[i].start - done) + "number__("
                  + sql.sliced(tokens[i].start, tokens[i].end - tokens[i].start) + ")";
        done = tokens[i].end;
    }
    return result + sql.sliced(done);
}

} // namespace kovra::standin
