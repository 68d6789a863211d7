#pragma once

#include <QByteArray>

#include <random>

namespace kovra::test {

/// `bytes` with a few random changes: bytes replaced, dropped, repeated, or the end cut off.
inline QByteArray mutated(QByteArray bytes, std::mt19937& random)
{
    const auto below = [&](qsizetype limit) { return qsizetype(random() % quint32(limit)); };
    for (qsizetype changes = 1 + below(3); changes > 0 && !bytes.isEmpty(); --changes) {
        const qsizetype at = below(bytes.size());
        switch (below(5)) {
        case 0:
            bytes[at] = char(random());
            break;
        case 1:
            bytes[at] = bytes.at(below(bytes.size()));
            break;
        case 2:
            bytes.remove(at, 1 + below(4));
            break;
        case 3:
            bytes.insert(at, bytes.mid(at, 1 + below(12)));
            break;
        default:
            bytes.truncate(at);
        }
    }
    return bytes;
}

} // namespace kovra::test
