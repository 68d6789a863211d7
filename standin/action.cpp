/*
 * Turns posted forms into fields and action results into reply bodies. Both Request constructors
 * decode names from GBK but keep values as bytes, which text(), integer() and key() convert when
 * asked. Replies are value lists, with one escaped line per value, or table streams that are
 * packed once they reach kCompressFrom.
 */
#include "standin/action.h"

#include "platform/data/gbk.h"
#include "platform/data/table_stream.h"

#include <zlib.h>

namespace kovra::standin {
namespace {

constexpr qsizetype kCompressFrom = 8 * 1024;

QByteArray formDecoded(QByteArray bytes)
{
    // The plus signs are replaced first; after decoding, a real plus sent as %2B would become a
    // space too.
    return QByteArray::fromPercentEncoding(bytes.replace('+', ' '));
}

QString escaped(QString text)
{
    // The percent sign must come first, or it would double those that the later steps add: "a=b"
    // would end as "a%%+b".
    return text.replace("%", "%%")
        .replace("=", "%+")
        .replace(QChar::Null, "%0")
        .replace("\r", "%c")
        .replace("\n", "%n");
}

} // namespace

Request::Request(const QByteArray& form)
{
    for (const QByteArray& pair : form.split('&')) {
        // A pair without "=" or without a name is dropped; one with an empty value is kept, so
        // has() is true for it.
        if (const qsizetype equals = pair.indexOf('='); equals > 0)
            fields_.insert(gbk::decode(formDecoded(pair.first(equals))),
                           formDecoded(pair.sliced(equals + 1)));
    }
}

Request::Request(const QList<FormPart>& parts)
{
    for (const FormPart& part : parts) {
        if (part.fileName.isEmpty())
            fields_.insert(gbk::decode(part.name), part.content);
        else
            files_[gbk::decode(part.name)].append(part.content);
    }
}

QString Request::text(const QString& name) const
{
    return gbk::decode(bytes(name));
}

int Request::integer(const QString& name) const
{
    bool ok = false;
    const int value = bytes(name).toInt(&ok);
    if (!ok)
        throw Refusal{InvalidParameters};
    return value;
}

qint64 Request::key(const QString& name) const
{
    bool ok = false;
    const qint64 value = bytes(name).toLongLong(&ok);
    if (!ok)
        throw Refusal{InvalidParameters};
    return value;
}

Reply Reply::values(const QVariantList& values)
{
    QString lines;
    for (const QVariant& value : values) {
        const bool isInteger = value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong;
        lines += (isInteger ? "Integer=" : "String=") + escaped(value.toString()) + "\r\n";
    }
    return {gbk::encode(lines)};
}

Reply Reply::table(const RowSet& rows)
{
    const QByteArray stream = writeTableStream(rows);
    if (stream.size() < kCompressFrom)
        return {stream};
    uLong size = compressBound(uLong(stream.size()));
    QByteArray packed(qsizetype(size), '\0');
    // size goes in as the room available and comes back as the packed length, to which the buffer
    // is then cut.
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(stream.data()),
             uLong(stream.size()));
    return {packed.first(qsizetype(size))};
}

int Call::workingYear() const
{
    return db.value("select cfg_workyear from x_gsgxjg where gxjg_h=?", {user.authority}).toInt();
}

} // namespace kovra::standin
