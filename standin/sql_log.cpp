/*
 * Turns a logged query into one line of text and back. Escaping takes raw tabs and line ends out
 * of the sender and the text, so the two tabs that the writer adds are the only ones, and the
 * reader can split on them before it undoes the escapes.
 */
#include "standin/sql_log.h"

#include <algorithm>

namespace kovra::standin {
namespace {

/// The characters that a line writes after a backslash.
constexpr std::pair<char16_t, char16_t> kEscapes[]{
    {u'\\', u'\\'}, {u'\t', u't'}, {u'\n', u'n'}, {u'\r', u'r'}};

QString escaped(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const auto* escape = std::ranges::find(kEscapes, c.unicode(), &std::pair<char16_t, char16_t>::first);
        if (escape == std::end(kEscapes)) {
            result += c;
        } else {
            result += u'\\';
            result += QChar(escape->second);
        }
    }
    return result;
}

// Gives none for a raw tab, for a backslash before a character that no escape uses, and for a
// backslash at the end.
std::optional<QString> unescaped(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\t')
            return std::nullopt;
        if (text[i] != u'\\') {
            result += text[i];
            continue;
        }
        // Steps past the backslash, so the character after it is not read again: two backslashes
        // and an n give a backslash and an n, not a line feed. At the end of the text this becomes
        // 0, which no escape matches.
        const char16_t written = ++i < text.size() ? text[i].unicode() : 0;
        const auto* escape = std::ranges::find(kEscapes, written, &std::pair<char16_t, char16_t>::second);
        if (escape == std::end(kEscapes))
            return std::nullopt;
        result += QChar(escape->first);
    }
    return result;
}

} // namespace

QByteArray sqlLogLine(const LoggedQuery& query)
{
    return (escaped(query.sender) + u'\t' + QString::number(query.parameters) + u'\t' + escaped(query.text))
               .toUtf8()
           + '\n';
}

std::optional<LoggedQuery> loggedQueryOf(QByteArrayView line)
{
    const QString text = QString::fromUtf8(line);
    const qsizetype first = text.indexOf(u'\t');
    const qsizetype second = first < 0 ? -1 : text.indexOf(u'\t', first + 1);
    if (second < 0)
        return std::nullopt;
    // An empty or non-numeric count leaves this false; a negative one parses and is refused by its
    // sign.
    bool isCount = false;
    const int parameters = text.sliced(first + 1, second - first - 1).toInt(&isCount);
    const std::optional<QString> sender = unescaped(text.first(first));
    const std::optional<QString> sql = unescaped(text.sliced(second + 1));
    if (!isCount || parameters < 0 || !sender || !sql)
        return std::nullopt;
    return LoggedQuery{*sender, parameters, *sql};
}

} // namespace kovra::standin
