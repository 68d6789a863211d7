#include "framework/connection/value_list.h"

#include "framework/core/kovra_exceptions.h"
#include "platform/data/gbk.h"
#include "platform/data/numbers.h"
#include "platform/data/table_stream.h"
#include "platform/data/text.h"

namespace kovra::pub {
namespace {

QString unescaped(const QString& text)
{
    static const QHash<QChar, QChar> meanings{
        {u'%', u'%'}, {u'+', u'='}, {u'0', u'\0'}, {u'c', u'\r'}, {u'n', u'\n'}};
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'%')
            result += text[i];
        else if (++i < text.size())
            result += meanings.value(text[i], text[i]);
    }
    return result;
}

} // namespace

QString ValueList::text(int index) const
{
    const QVariant found = value(index);
    return found.typeId() == QMetaType::QDateTime ? found.toDateTime().toString(kDateTimeFormat)
                                                  : found.toString();
}

QString ValueList::textAsSent(int index) const
{
    return value(index).isValid() ? text(index) : received_.value(index);
}

int ValueList::code(int index) const
{
    if (const QString unread = fault(index); !unread.isEmpty())
        throw KovraException(unread, elInfo);
    const QString found = text(index);
    if (const std::optional<int> whole = isBlank(found) ? std::nullopt : integerNumber(found.toLatin1()))
        return *whole;
    if (value(index).typeId() == QMetaType::Double)
        throw KovraException(unreadableNumber("返回值", received_.value(index)), elInfo);
    throw KovraException("返回结果分析失败！", elInfo);
}

std::optional<ValueList> parseResponse(QByteArrayView reply, int count)
{
    if (isTableStream(reply))
        return std::nullopt;
    QVariantList values;
    QStringList received;
    QStringList faults;
    for (const QString& line : splitLines(gbk::decode(reply)).mid(0, count)) {
        const QString type = line.section('=', 0, 0);
        const QString text = line.section('=', 1);
        values.append(line.contains('=') ? parseLine(type, text) : QVariant());
        received.append(text);
        const bool isNumber = line.contains('=') && (type == "Integer" || type == "Double");
        faults.append(isNumber && !values.last().isValid() && !isBlank(text)
                          ? unreadableNumber("返回值", text)
                          : QString());
    }
    return ValueList(values, received, faults);
}

QVariant parseLine(const QString& type, const QString& text)
{
    bool ok = false;
    QVariant value;
    if (type == "Integer" || type == "Double") {
        // Blanks alone are no number here, unlike an empty cell of a table.
        if (isBlank(text))
            return {};
        const QByteArray spelt = text.toLatin1();
        if (type == "Double") {
            const std::optional<double> real = realNumber(spelt);
            return real ? QVariant(*real) : QVariant();
        }
        const std::optional<int> whole = integerNumber(spelt);
        return whole ? QVariant(*whole) : QVariant();
    } else if (type == "Date") {
        value = parseDateTime(text);
        ok = value.toDateTime().isValid();
    } else if (type == "String") {
        return unescaped(text);
    }
    return ok ? value : QVariant();
}

} // namespace kovra::pub
