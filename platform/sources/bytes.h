#pragma once

#include "platform/sources/providers.h"

#include <QtEndian>

/// Little-endian binary files.
namespace kovra::sources {

/// A piece of `bytes`. Where the file says that there is more than there is, it is damaged.
inline QByteArrayView slice(QByteArrayView bytes, qint64 offset, qint64 size)
{
    if (offset < 0 || size < 0 || offset > bytes.size() || size > bytes.size() - offset)
        throw damagedFile();
    return bytes.sliced(offset, size);
}

template <typename Number>
Number numberAt(QByteArrayView bytes, qint64 offset)
{
    return qFromLittleEndian<Number>(slice(bytes, offset, sizeof(Number)).data());
}

/// Builds bytes in the order of a format's description: `Bytes().u16(row).u16(column).f64(value)`.
class Bytes : public QByteArray
{
public:
    Bytes& u8(qint64 number) { return put(quint8(number)); }
    Bytes& u16(qint64 number) { return put(quint16(number)); }
    Bytes& u32(qint64 number) { return put(quint32(number)); }
    Bytes& f64(double number) { return put(number); }
    Bytes& raw(QByteArrayView bytes)
    {
        append(bytes);
        return *this;
    }
    Bytes& utf16(QStringView text)
    {
        for (const QChar unit : text)
            u16(unit.unicode());
        return *this;
    }
    /// Fills up to the next multiple of `unit` bytes.
    Bytes& padTo(qsizetype unit, char filler = '\0')
    {
        append((unit - size() % unit) % unit, filler);
        return *this;
    }

private:
    template <typename Number>
    Bytes& put(Number number)
    {
        char bytes[sizeof(Number)];
        qToLittleEndian(number, bytes);
        return raw({bytes, sizeof(Number)});
    }
};

} // namespace kovra::sources
