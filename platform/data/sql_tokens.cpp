/*
 * Splits an SQL statement into tokens in one pass from left to right, and matches brackets over
 * the resulting list. In sqlTokens() the first characters choose a branch, which moves `i` past
 * the token and sets its kind; the shared tail then cuts out the text and records the positions.
 * Quoted text and comments become single tokens, so closingBracket() is not misled by brackets
 * inside them.
 */
#include "platform/data/sql_tokens.h"

#include <QStringList>

namespace kovra {
namespace {

bool isWordStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

// Digits, '$' and '#' may continue a word but not start one.
bool isWordPart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

/// The character that closes a q'…' text opened by `open`: the partner of a bracket, else `open` itself.
QChar closingQuote(QChar open)
{
    switch (open.unicode()) {
    case u'[':
        return u']';
    case u'(':
        return u')';
    case u'{':
        return u'}';
    case u'<':
        return u'>';
    default:
        return open;
    }
}

bool sameLetter(QChar c, char16_t lower)
{
    return c.toLower() == QChar(lower);
}

} // namespace

QList<SqlToken> sqlTokens(const QString& sql, SqlComments comments)
{
    QList<SqlToken> tokens;
    const qsizetype size = sql.size();
    // Gives a null character past the end, so looking ahead needs no bounds check.
    const auto at = [&](qsizetype i) { return i < size ? sql[i] : QChar(); };
    qsizetype i = 0;
    while (i < size) {
        const QChar c = sql[i];
        const qsizetype start = i;
        if (c.isSpace()) {
            ++i;
            continue;
        }
        SqlTokenKind kind = SqlTokenKind::Symbol;
        bool closed = true;
        // Where the quote of a q'…' or nq'…' text would be.
        const qsizetype quote = sameLetter(c, u'q')                                  ? i + 1
                                : sameLetter(c, u'n') && sameLetter(at(i + 1), u'q') ? i + 2
                                                                                     : -1;
        // The order of the tests matters: q'…' and n'…' must be tried before words, or their
        // prefix would be taken as a name.
        if (c == u'-' && at(i + 1) == u'-') {
            while (i < size && sql[i] != u'\n')
                ++i;
            kind = SqlTokenKind::Comment;
        } else if (c == u'/' && at(i + 1) == u'*') {
            const qsizetype end = sql.indexOf(u"*/", i + 2);
            closed = end >= 0;
            i = closed ? end + 2 : size;
            kind = SqlTokenKind::Comment;
        } else if (quote > 0 && at(quote) == u'\'') {
            // The delimiter is any character but a blank; a bracket closes with its partner.
            const QChar open = at(quote + 1);
            // Taken as unclosed up to the end of the statement until the closing pair is found.
            closed = false;
            i = size;
            if (!open.isNull() && !open.isSpace()) {
                const QChar close = closingQuote(open);
                // In q'[a'b]' the search starts at 3; the quote at 4 does not follow "]", the one
                // at 7 does, so `i` becomes 8.
                for (qsizetype end = quote + 2; end + 1 < size; ++end) {
                    if (sql[end] == close && sql[end + 1] == u'\'') {
                        closed = true;
                        i = end + 2;
                        break;
                    }
                }
            }
            kind = SqlTokenKind::Text;
        } else if (c == u'\'' || (sameLetter(c, u'n') && at(i + 1) == u'\'')) {
            i += c == u'\'' ? 1 : 2;
            closed = false;
            while (i < size) {
                // A doubled quote belongs to the text: 'a''b' is one token of six characters.
                if (sql[i] == u'\'' && at(i + 1) == u'\'') {
                    i += 2;
                } else if (sql[i++] == u'\'') {
                    closed = true;
                    break;
                }
            }
            kind = SqlTokenKind::Text;
        } else if (c == u'"') {
            const qsizetype end = sql.indexOf(u'"', i + 1);
            closed = end >= 0;
            i = closed ? end + 1 : size;
            kind = SqlTokenKind::Name;
        } else if (isWordStart(c)) {
            while (i < size && isWordPart(sql[i]))
                ++i;
            kind = SqlTokenKind::Word;
        } else if (c.isDigit() || (c == u'.' && at(i + 1).isDigit())) {
            while (i < size && (sql[i].isDigit() || sql[i] == u'.'))
                ++i;
            // An exponent counts only when a digit follows: "1e3" is one number, but "1e+" gives
            // the number 1, the word e and the symbol +.
            if ((at(i) == u'e' || at(i) == u'E')
                && (at(i + 1).isDigit() || ((at(i + 1) == u'+' || at(i + 1) == u'-') && at(i + 2).isDigit())))
                for (i += 2; i < size && sql[i].isDigit();)
                    ++i;
            kind = SqlTokenKind::Number;
        } else if (c == u'?') {
            ++i;
            kind = SqlTokenKind::Parameter;
        } else {
            // Pairs are tried first, so that "<=" is not split; the length is limited because the
            // last character has no neighbour.
            static const QStringList pairs{"||", "::", "<>", "!=", "<=", ">=", "=>"};
            i += pairs.contains(sql.sliced(i, std::min<qsizetype>(2, size - i))) ? 2 : 1;
        }
        // `i` is already past the comment, so skipping it here loses nothing else.
        if (kind == SqlTokenKind::Comment && comments == SqlComments::Dropped)
            continue;
        const QString text = sql.sliced(start, i - start);
        tokens.append({kind, start, i, kind == SqlTokenKind::Word ? text.toLower() : text, closed});
    }
    return tokens;
}

// The token at `open` must be an opening bracket; for one that is no bracket the depth stays 0 and
// `open` itself is returned. In "f(a,(b))" from token 1 the depth goes 1, 2, 1, 0 and the result
// is 7.
qsizetype closingBracket(const QList<SqlToken>& tokens, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < tokens.size(); ++i) {
        depth += tokens[i].is(u"(") - tokens[i].is(u")");
        if (depth == 0)
            return i;
    }
    return tokens.size();
}

} // namespace kovra
