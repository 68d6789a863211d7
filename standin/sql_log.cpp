#include "standin/sql_log.h"

namespace kovra::standin {
namespace {

QString escaped(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            result += u"\\\\";
            break;
        case u'\t':
            result += u"\\t";
            break;
        case u'\n':
            result += u"\\n";
            break;
        case u'\r':
            result += u"\\r";
            break;
        default:
            result += c;
        }
    }
    return result;
}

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
        if (++i == text.size())
            return std::nullopt;
        switch (text[i].unicode()) {
        case u'\\':
            result += u'\\';
            break;
        case u't':
            result += u'\t';
            break;
        case u'n':
            result += u'\n';
            break;
        case u'r':
            result += u'\r';
            break;
        default:
            return std::nullopt;
        }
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
    bool isCount = false;
    const int parameters = text.sliced(first + 1, second - first - 1).toInt(&isCount);
    const std::optional<QString> sender = unescaped(text.first(first));
    const std::optional<QString> sql = unescaped(text.sliced(second + 1));
    if (!isCount || parameters < 0 || !sender || !sql)
        return std::nullopt;
    return LoggedQuery{*sender, parameters, *sql};
}

} // namespace kovra::standin
