#include "tests/sqljudge/coverage.h"

#include "platform/data/error.h"
#include "platform/data/sql_tokens.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace kovra::judge {
namespace {

/// A literal's text with its escapes resolved.
QString unescaped(QStringView text)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\' || i + 1 == text.size()) {
            result += text[i];
            continue;
        }
        switch (const QChar c = text[++i]; c.unicode()) {
        case u'n':
            result += u'\n';
            break;
        case u't':
            result += u'\t';
            break;
        case u'r':
            result += u'\r';
            break;
        default:
            result += c;
        }
    }
    return result;
}

bool isIdentifierPart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

/// The text that decides whether a literal is covered: white space as single blanks, in lower case.
QString comparable(const QString& text)
{
    return text.simplified().toLower();
}

} // namespace

QList<QString> stringLiteralsOf(const QString& source, QList<int>* lines)
{
    static const QRegularExpression prefix("^(u8|u|U|L)?R?$");
    QList<QString> literals;
    const qsizetype size = source.size();
    int line = 1;
    bool joins = false; // Only blanks and comments since the last literal, which this one continues.
    for (qsizetype i = 0; i < size;) {
        const QChar c = source[i];
        if (c == u'\n')
            ++line;
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (QStringView(source).sliced(i).startsWith(u"//")) {
            while (i < size && source[i] != u'\n')
                ++i;
            continue;
        }
        if (QStringView(source).sliced(i).startsWith(u"/*")) {
            const qsizetype end = source.indexOf(u"*/", i + 2);
            const qsizetype stop = end < 0 ? size : end + 2;
            line += int(source.sliced(i, stop - i).count(u'\n'));
            i = stop;
            continue;
        }
        // A literal's prefix: u8, u, U, L, and R for a raw one.
        qsizetype quote = i;
        while (quote < size && quote - i < 3 && QStringView(u"u8ULR").contains(source[quote]))
            ++quote;
        const bool isLiteral = quote < size && source[quote] == u'"'
                               && (quote == i
                                   || (prefix.match(source.sliced(i, quote - i)).hasMatch()
                                       && (i == 0 || !isIdentifierPart(source[i - 1]))));
        if (isLiteral) {
            QString text;
            qsizetype end = 0;
            if (quote > i && source[quote - 1] == u'R') {
                const qsizetype open = source.indexOf(u'(', quote);
                const QString closing = u')' + source.sliced(quote + 1, open - quote - 1) + u'"';
                const qsizetype close = source.indexOf(closing, open);
                end = close < 0 ? size : close + closing.size();
                text = source.sliced(open + 1, (close < 0 ? size : close) - open - 1);
            } else {
                end = quote + 1;
                while (end < size && source[end] != u'"' && source[end] != u'\n')
                    end += source[end] == u'\\' ? 2 : 1;
                text = unescaped(QStringView(source).sliced(quote + 1, std::min(end, size) - quote - 1));
                ++end;
            }
            if (joins) {
                literals.last() += text;
            } else {
                literals.append(text);
                if (lines)
                    lines->append(line);
            }
            line += int(source.sliced(i, std::min(end, size) - i).count(u'\n'));
            i = end;
            joins = true;
            continue;
        }
        joins = false;
        if (c == u'\'' && (i == 0 || !source[i - 1].isDigit())) {
            // A character (u'x' too); a quote after a digit separates digits.
            for (++i; i < size && source[i] != u'\'' && source[i] != u'\n';)
                i += source[i] == u'\\' ? 2 : 1;
            ++i;
            continue;
        }
        ++i;
    }
    return literals;
}

namespace {

using Tokens = QList<SqlToken>;

const SqlToken& tokenAt(const Tokens& tokens, qsizetype i)
{
    static const SqlToken none{SqlTokenKind::Symbol, 0, 0, QString()};
    return i >= 0 && i < tokens.size() ? tokens[i] : none;
}

/// A table's or column's name as the client writes them: a word with an underscore, or a qualified one.
bool looksLikeName(const Tokens& tokens, qsizetype i)
{
    const SqlToken& token = tokenAt(tokens, i);
    return token.kind == SqlTokenKind::Word
           && (token.text.contains(u'_') || tokenAt(tokens, i + 1).is(u".")
               || tokenAt(tokens, i - 1).is(u"."));
}

bool isOneOf(const SqlToken& token, std::initializer_list<QStringView> words)
{
    return std::ranges::any_of(words, [&](QStringView word) { return token.is(word); });
}

/// The words that may follow a table: the next clause, or a join.
bool followsTable(const SqlToken& token)
{
    return isOneOf(token, {u"where", u"join", u"left", u"right", u"inner", u"full", u"cross", u"on", u"group",
                           u"order", u"having", u"union", u"minus", u"intersect", u"start", u"connect",
                           u"set", u"values", u"using"});
}

/// A condition on a column begins at `i`: a comparison, "in (", "is [not] null", "like", "between",
/// "not in (" and the like.
bool beginsCondition(const Tokens& tokens, qsizetype i)
{
    const SqlToken& token = tokenAt(tokens, i);
    const SqlToken& next = tokenAt(tokens, i + 1);
    if (isOneOf(token, {u"=", u"<>", u"!=", u"<", u">", u"<=", u">=", u"between"}))
        return true;
    if (token.is(u"not"))
        return isOneOf(next, {u"in", u"like", u"between"}) && beginsCondition(tokens, i + 1);
    if (token.is(u"in"))
        return next.is(u"(");
    if (token.is(u"is"))
        return next.is(u"null") || (next.is(u"not") && tokenAt(tokens, i + 2).is(u"null"));
    if (token.is(u"like"))
        return next.kind == SqlTokenKind::Text || next.kind == SqlTokenKind::Parameter;
    return false;
}

/// The name, perhaps qualified, that begins at `i`: one past its end, or `i` where there is none.
qsizetype afterName(const Tokens& tokens, qsizetype i)
{
    if (!tokenAt(tokens, i).isName())
        return i;
    while (tokenAt(tokens, i + 1).is(u".") && tokenAt(tokens, i + 2).isName())
        i += 2;
    return i + 1;
}

/// The tokens from `i` show a clause of a statement.
bool clauseAt(const Tokens& tokens, qsizetype i)
{
    const SqlToken& token = tokens[i];
    const SqlToken& next = tokenAt(tokens, i + 1);
    const qsizetype end = tokens.size();
    // select … from; insert into t; update t set; delete from t; merge into t; union select.
    if (token.is(u"select"))
        return std::ranges::any_of(tokens.sliced(i + 1), [](const SqlToken& t) {
            return t.is(u"from") || t.is(u",") || t.is(u"(") || t.is(u"*") || t.is(u".");
        });
    if ((token.is(u"insert") || token.is(u"merge")) && next.is(u"into"))
        return afterName(tokens, i + 2) > i + 2;
    if (token.is(u"update") && afterName(tokens, i + 1) > i + 1) {
        const qsizetype after = afterName(tokens, i + 1);
        return tokenAt(tokens, after).is(u"set") || tokenAt(tokens, after + 1).is(u"set");
    }
    if (isOneOf(token, {u"union", u"minus", u"intersect"}))
        return next.is(u"select") || (next.is(u"all") && tokenAt(tokens, i + 2).is(u"select"));
    // from t where, join t b on, from s.t a: a table and what may follow it; a table's name alone
    // where it looks like one.
    if (token.is(u"from") || token.is(u"join")) {
        const qsizetype after = afterName(tokens, i + 1);
        if (after == i + 1)
            return next.is(u"(") && (i + 2 == end || tokenAt(tokens, i + 2).is(u"select"));
        const SqlToken& following = tokenAt(tokens, after);
        const qsizetype rest =
            following.kind == SqlTokenKind::Word && !followsTable(following) ? after + 1 : after;
        return followsTable(tokenAt(tokens, rest))
               || ((rest == end || tokens[rest].is(u",") || tokens[rest].is(u")"))
                   && looksLikeName(tokens, i + 1));
    }
    // where a.b=?, where c in (…), on d.h=e.h, where 1=0. A condition that code adds after "and" or "or"
    // is no SQL of its own: the text that it joins holds the clause.
    if (token.is(u"where") || token.is(u"on")) {
        const bool isValue = next.kind == SqlTokenKind::Number || next.kind == SqlTokenKind::Parameter
                             || (next.kind == SqlTokenKind::Text && next.closed);
        const qsizetype after = isValue ? i + 2 : afterName(tokens, i + 1);
        return after > i + 1 && beginsCondition(tokens, after);
    }
    // order by a, group by b.
    if ((token.is(u"order") || token.is(u"group")) && next.is(u"by"))
        return afterName(tokens, i + 2) > i + 2;
    // x in (select …), x in (?, ?).
    if (token.is(u"in") && next.is(u"("))
        return tokenAt(tokens, i + 2).is(u"select") || tokenAt(tokens, i + 2).kind == SqlTokenKind::Parameter;
    return false;
}

} // namespace

bool isSql(const QString& literal)
{
    const Tokens tokens = sqlTokens(literal);
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == SqlTokenKind::Word && clauseAt(tokens, i))
            return true;
    }
    // A piece that code joins with others may begin inside a text or a quoted name: "' zt, p.xm from …".
    const auto open = std::ranges::find_if(tokens, [](const SqlToken& token) { return !token.closed; });
    return open != tokens.end() && isSql(literal.sliced(open->start + 1));
}

QList<SourceLiteral> sqlLiteralsOf(const QString& root, const QStringList& packages)
{
    QStringList folders;
    if (packages.isEmpty()) {
        folders = {"platform", "controls", "framework", "modules", "shell", "updater"};
    } else {
        for (const QString& package : packages) {
            if (QFileInfo(root + "/modules/" + package).isDir())
                folders.append("modules/" + package);
        }
    }
    QStringList files;
    for (const QString& folder : folders) {
        for (QDirIterator sources(root + "/" + folder, {"*.cpp", "*.h"}, QDir::Files,
                                  QDirIterator::Subdirectories);
             sources.hasNext();)
            files.append(sources.next());
    }
    files.sort();
    QList<SourceLiteral> found;
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw Error("cannot read " + path);
        QList<int> lines;
        const QList<QString> literals = stringLiteralsOf(QString::fromUtf8(file.readAll()), &lines);
        for (qsizetype i = 0; i < literals.size(); ++i) {
            if (isSql(literals[i]))
                found.append({QDir(root).relativeFilePath(path), lines[i], literals[i]});
        }
    }
    return found;
}

namespace {

/// As isCoveredBy(), of texts made comparable().
bool isCoveredByComparable(const QString& literal, const QStringList& texts)
{
    static const QRegularExpression placeholder(R"(%L?\d+)");
    QStringList pieces;
    for (const QString& piece : literal.split(placeholder)) {
        if (const QString text = comparable(piece); !text.isEmpty())
            pieces.append(text);
    }
    for (const QString& text : texts) {
        qsizetype from = 0;
        bool holdsAll = true;
        for (const QString& piece : pieces) {
            const qsizetype at = text.indexOf(piece, from);
            if (at < 0) {
                holdsAll = false;
                break;
            }
            from = at + piece.size();
        }
        if (holdsAll)
            return true;
    }
    return false;
}

} // namespace

bool isCoveredBy(const QString& literal, const QStringList& texts)
{
    QStringList comparableTexts;
    for (const QString& text : texts)
        comparableTexts.append(comparable(text));
    return isCoveredByComparable(literal, comparableTexts);
}

const QList<Unreachable>& unreachableLiterals()
{
    static const QList<Unreachable> unreachable{
        {"platform/sources/odbc_database.cpp", "",
         "goes to the database that an import reads or an export writes through ODBC, never to the server"},
    };
    return unreachable;
}

QList<SourceLiteral> uncoveredOf(const QList<SourceLiteral>& literals, const QStringList& texts)
{
    QStringList comparableTexts;
    for (const QString& text : texts)
        comparableTexts.append(comparable(text));
    QList<SourceLiteral> uncovered;
    for (const SourceLiteral& literal : literals) {
        const bool isExcused = std::ranges::any_of(unreachableLiterals(), [&](const Unreachable& entry) {
            return literal.file == entry.file && literal.text.contains(entry.fragment);
        });
        if (!isExcused && !isCoveredByComparable(literal.text, comparableTexts))
            uncovered.append(literal);
    }
    return uncovered;
}

} // namespace kovra::judge
