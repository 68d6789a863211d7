#include "tests/sqljudge/tokens.h"

namespace kovra::judge {
namespace {

bool isWordStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool isWordPart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

/// The closing delimiter of a q'…' literal that opens with `open`.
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

} // namespace

QList<Token> tokensOf(const QString& sql)
{
    QList<Token> tokens;
    const qsizetype size = sql.size();
    const auto at = [&](qsizetype i) { return i < size ? sql[i] : QChar(); };
    qsizetype i = 0;
    while (i < size) {
        const QChar c = sql[i];
        const qsizetype start = i;
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == u'-' && at(i + 1) == u'-') {
            while (i < size && sql[i] != u'\n')
                ++i;
            continue;
        }
        if (c == u'/' && at(i + 1) == u'*') {
            const qsizetype end = sql.indexOf(u"*/", i + 2);
            i = end < 0 ? size : end + 2;
            continue;
        }
        TokenKind kind = TokenKind::Symbol;
        if ((c == u'q' || c == u'Q') && at(i + 1) == u'\'' && i + 2 < size) {
            const QChar close = closingQuote(sql[i + 2]);
            qsizetype end = i + 3;
            while (end < size && !(sql[end] == close && at(end + 1) == u'\''))
                ++end;
            i = std::min(size, end + 2);
            kind = TokenKind::Text;
        } else if (c == u'\'' || ((c == u'n' || c == u'N') && at(i + 1) == u'\'')) {
            i += c == u'\'' ? 1 : 2;
            while (i < size) {
                if (sql[i] == u'\'' && at(i + 1) == u'\'')
                    i += 2;
                else if (sql[i++] == u'\'')
                    break;
            }
            kind = TokenKind::Text;
        } else if (c == u'"') {
            const qsizetype end = sql.indexOf(u'"', i + 1);
            i = end < 0 ? size : end + 1;
            kind = TokenKind::Name;
        } else if (isWordStart(c)) {
            while (i < size && isWordPart(sql[i]))
                ++i;
            kind = TokenKind::Word;
        } else if (c.isDigit() || (c == u'.' && at(i + 1).isDigit())) {
            while (i < size && (sql[i].isDigit() || sql[i] == u'.'))
                ++i;
            if ((at(i) == u'e' || at(i) == u'E')
                && (at(i + 1).isDigit() || ((at(i + 1) == u'+' || at(i + 1) == u'-') && at(i + 2).isDigit())))
                for (i += 2; i < size && sql[i].isDigit();)
                    ++i;
            kind = TokenKind::Number;
        } else if (c == u'?') {
            ++i;
            kind = TokenKind::Parameter;
        } else {
            static const QStringList pairs{"||", "::", "<>", "!=", "<=", ">=", "=>"};
            i += pairs.contains(sql.sliced(i, std::min<qsizetype>(2, size - i))) ? 2 : 1;
        }
        const QString text = sql.sliced(start, i - start);
        tokens.append({kind, start, i, kind == TokenKind::Word ? text.toLower() : text});
    }
    return tokens;
}

qsizetype closing(const QList<Token>& tokens, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < tokens.size(); ++i) {
        depth += tokens[i].is(u"(") - tokens[i].is(u")");
        if (depth == 0)
            return i;
    }
    return tokens.size();
}

std::pair<QString, int> numberedParameters(const QString& sql)
{
    QString result;
    qsizetype done = 0;
    int count = 0;
    for (const Token& token : tokensOf(sql)) {
        if (token.kind == TokenKind::Parameter) {
            result += sql.sliced(done, token.start - done) + u'$' + QString::number(++count);
            done = token.end;
        }
    }
    return {result + sql.sliced(done), count};
}

} // namespace kovra::judge
