#include "framework/connection/value_list.h"

#include "framework/core/kovra_exceptions.h"
#include "platform/data/gbk.h"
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
    bool ok = false;
    const int result = text(index).toInt(&ok);
    if (!ok)
        throw KovraException("返回结果分析失败！", elInfo);
    return result;
}

std::optional<ValueList> parseResponse(QByteArrayView reply, int count)
{
    if (isTableStream(reply))
        return std::nullopt;
    QVariantList values;
    QStringList received;
    for (const QString& line : splitLines(gbk::decode(reply)).mid(0, count)) {
        values.append(line.contains('=') ? parseLine(line.section('=', 0, 0), line.section('=', 1))
                                         : QVariant());
        received.append(line.section('=', 1));
    }
    return ValueList(values, received);
}

QVariant parseLine(const QString& type, const QString& text)
{
    bool ok = false;
    QVariant value;
    if (type == "Integer") {
        value = text.toInt(&ok);
    } else if (type == "Double") {
        value = text.toDouble(&ok);
    } else if (type == "Date") {
        value = parseDateTime(text);
        ok = value.toDateTime().isValid();
    } else if (type == "String") {
        return unescaped(text);
    }
    return ok ? value : QVariant();
}

} // namespace kovra::pub
