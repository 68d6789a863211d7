/*
 * Trims, parses, joins and splits text by plain rules on character codes. The comma text functions
 * form a pair: what one quotes and doubles, the other unquotes and halves.
 */
#include "platform/data/text.h"

#include <QRegularExpression>

namespace kovra {

QString trim(const QString& text)
{
    QStringView view(text);
    while (!view.isEmpty() && view.front() <= u' ')
        view = view.sliced(1);
    while (!view.isEmpty() && view.back() <= u' ')
        view.chop(1);
    return view.size() == text.size() ? text : view.toString();
}

bool isBlank(const QString& text)
{
    return trim(text).isEmpty();
}

std::optional<qint64> toInteger(QStringView text)
{
    // toLongLong() skips surrounding blanks by itself, so " 12" would pass as 12 without this
    // check.
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return std::nullopt;
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

QString toCommaText(const QStringList& items)
{
    // For example, the items `a b` and `5"` become `"a b","5"""`.
    static const QRegularExpression needsQuotes(R"([\x00- ,"])");
    QStringList written;
    for (QString item : items)
        written.append(item.contains(needsQuotes) ? '"' + item.replace("\"", "\"\"") + '"' : item);
    return written.join(',');
}

QStringList fromCommaText(const QString& text)
{
    // A quoted empty item still captures group 1, so `a,"",b` gives three items.
    static const QRegularExpression item(R"re("((?:[^"]|"")*)"|[^\x00- ,]+)re");
    QStringList items;
    for (const QRegularExpressionMatch& match : item.globalMatch(text))
        items.append(match.hasCaptured(1) ? match.captured(1).replace("\"\"", "\"") : match.captured());
    return items;
}

QString withoutLineEnds(QString text)
{
    return text.removeIf([](QChar c) {
        return (c >= u'\n' && c <= u'\r') || c == u'\x85' || c == QChar::LineSeparator
               || c == QChar::ParagraphSeparator;
    });
}

QStringList splitLines(const QString& text)
{
    // CR LF goes first, or it would count as two breaks. Empty text splits into one empty line,
    // which is then dropped, so the result is an empty list.
    QStringList lines = QString(text).replace("\r\n", "\n").replace('\r', '\n').split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace kovra
