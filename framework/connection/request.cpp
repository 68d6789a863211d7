#include "framework/connection/request.h"

#include "platform/data/error.h"
#include "platform/data/gbk.h"
#include "platform/data/settings.h"

namespace kovra::pub {
namespace {

constexpr Setting kScrambleTable{"server", "scrambleTable",
                                 "abcdefghijklmnopqrstuvwxyz ,.=()0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"};
constexpr qsizetype kScrambleTableSize = 68;
/// The most expressions that the server takes in one list.
constexpr qsizetype kLongestList = 1000;

Sql splitList(const QString& field, const QStringList& values, const char* test, const char* joint)
{
    QList<Sql> lists;
    for (qsizetype from = 0; from == 0 || from < values.size(); from += kLongestList) {
        const QStringList part = values.mid(from, kLongestList);
        Sql list(concat(field, test, "(", QStringList(part.size(), "?").join(','), ")"));
        list.params = part;
        lists.append(std::move(list));
    }
    if (lists.size() == 1)
        return lists.first();
    return Sql("(") + Sql::join(lists, joint) + ")";
}

} // namespace

RequestFields& RequestFields::add(const QString& name, const Text& value)
{
    entries_.append({name, value});
    return *this;
}

RequestFields& RequestFields::add(const RequestFields& more)
{
    entries_ += more.entries_;
    return *this;
}

RequestFields& RequestFields::addItem(const QString& list, int index, const Text& value)
{
    return add(concat(list, index), value);
}

RequestFields& RequestFields::addCount(const QString& list, qsizetype count)
{
    return add(list + "Cnt", count);
}

QStringList RequestFields::lines() const
{
    QStringList result;
    for (const auto& [name, value] : entries_)
        result.append(concat(name, "=", value));
    return result;
}

QByteArray RequestFields::toForm() const
{
    QByteArrayList pairs;
    for (const auto& [name, value] : entries_)
        pairs.append(formEncoded(gbk::encode(name)) + '=' + formEncoded(gbk::encode(value.toString())));
    return pairs.join('&');
}

QByteArray formEncoded(const QByteArray& bytes)
{
    return bytes.toPercentEncoding();
}

Sql::Sql(const char* text)
    : text(text)
{}

Sql::Sql(QString text, std::initializer_list<Text> params)
    : text(std::move(text))
{
    for (const Text& param : params)
        this->params.append(param.toString());
}

// The server refuses an empty list: no values are written as the condition that they stand for.
Sql Sql::in(const QString& field, const QStringList& values)
{
    return values.isEmpty() ? Sql("1=0") : splitList(field, values, " in ", " or ");
}

Sql Sql::notIn(const QString& field, const QStringList& values)
{
    return values.isEmpty() ? Sql("1=1") : splitList(field, values, " not in ", " and ");
}

Sql Sql::join(const QList<Sql>& pieces, const QString& separator)
{
    Sql result;
    for (const Sql& piece : pieces)
        result += result.isEmpty() ? piece : Sql(separator) + piece;
    return result;
}

Sql& Sql::operator+=(const Sql& more)
{
    text += more.text;
    params += more.params;
    return *this;
}

QByteArray EncodeQueryText(const QString& query)
{
    const QByteArray table = gbk::encode(kScrambleTable.text());
    if (table.size() != kScrambleTableSize)
        throw Error(concat("设置项", kScrambleTable.key, "必须是", kScrambleTableSize, "个字节！"));

    QByteArray bytes = gbk::encode(query).mid(qstrlen("select "));
    for (char& byte : bytes) {
        if (const qsizetype position = table.indexOf(byte); position >= 0)
            byte = table[kScrambleTableSize - 1 - position];
    }
    return bytes;
}

} // namespace kovra::pub
