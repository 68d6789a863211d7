#include "platform/data/gbk.h"

#include "platform/data/error.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QThreadStorage>

#include <algorithm>
#include <optional>
#include <vector>

namespace kovra::gbk {
namespace {

/// A converter of the thread's own, as a converter is not to be shared. Not thread_local: MinGW destroys
/// such an object after its thread's storage has gone, which crashes the thread's end.
template <typename Converter>
Converter& converter()
{
    static QThreadStorage<Converter*> converters;
    if (!converters.hasLocalData())
        converters.setLocalData(new Converter("GBK", Converter::Flag::Stateless));
    return *converters.localData();
}

std::optional<QByteArray> encodeExactly(QStringView text)
{
    const QByteArray bytes = converter<QStringEncoder>()(text);
    // The way back also finds the invisible characters that the encoder drops without complaint.
    return decode(bytes) == text ? std::optional(bytes) : std::nullopt;
}

constexpr int kFirstLead = 0x81;
constexpr int kFirstTrail = 0x40;
constexpr int kTrails = 0xFF - kFirstTrail;

/// The character of each two-byte sequence, 0 where it has none, learnt once from the converter.
const std::vector<char16_t>& characterOfPair()
{
    static const std::vector<char16_t> table = [] {
        std::vector<char16_t> characters(size_t((0xFF - kFirstLead) * kTrails));
        QStringDecoder decoder("GBK", QStringDecoder::Flag::Stateless);
        for (int lead = kFirstLead; lead < 0xFF; ++lead) {
            for (int trail = kFirstTrail; trail < 0xFF; ++trail) {
                const char pair[]{char(lead), char(trail)};
                const QString character = decoder(QByteArrayView(pair, 2));
                if (character.size() == 1 && character[0] != QChar::ReplacementCharacter)
                    characters[size_t((lead - kFirstLead) * kTrails + trail - kFirstTrail)] =
                        character[0].unicode();
            }
        }
        return characters;
    }();
    return table;
}

/// Most texts are ASCII and well-formed pairs, which a table turns into characters faster than the
/// converter does. Anything else is left to the converter.
std::optional<QString> decodePairs(QByteArrayView bytes)
{
    const std::vector<char16_t>& table = characterOfPair();
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype at = 0; at < bytes.size();) {
        const int lead = uchar(bytes[at++]);
        if (lead < 0x80) {
            *out++ = QChar(lead);
            continue;
        }
        const int trail = at < bytes.size() ? uchar(bytes[at++]) : 0;
        if (lead < kFirstLead || lead == 0xFF || trail < kFirstTrail || trail == 0xFF)
            return std::nullopt;
        const char16_t character = table[size_t((lead - kFirstLead) * kTrails + trail - kFirstTrail)];
        if (character == 0)
            return std::nullopt;
        *out++ = QChar(character);
    }
    text.truncate(out - text.constData());
    return text;
}

/// The GBK bytes of each character of the BMP, learnt once from the pairs and the single bytes above ASCII.
const std::vector<quint16>& codeOfCharacter()
{
    static const std::vector<quint16> table = [] {
        std::vector<quint16> codes(0x10000);
        for (int byte = 0; byte < 0x80; ++byte)
            codes[size_t(byte)] = quint16(byte);
        // A lead byte alone may decode to a character that it does not stand for (0xA4 to "¤").
        QStringDecoder decoder("GBK", QStringDecoder::Flag::Stateless);
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            const QByteArray single(1, char(byte));
            const QString character = decoder(single);
            if (character.size() == 1 && encodeExactly(character) == single)
                codes[character[0].unicode()] = quint16(byte);
        }
        const std::vector<char16_t>& characters = characterOfPair();
        for (size_t pair = 0; pair < characters.size(); ++pair) {
            if (const char16_t character = characters[pair]; character != 0 && codes[character] == 0)
                codes[character] =
                    quint16((kFirstLead + pair / kTrails) << 8 | (kFirstTrail + pair % kTrails));
        }
        return codes;
    }();
    return table;
}

int bytesOf(QChar unit)
{
    if (unit.isLowSurrogate())
        return 0;
    return unit.unicode() < 0x80 ? 1 : 2;
}

} // namespace

QString decode(QByteArrayView bytes)
{
    if (std::ranges::all_of(bytes, [](char byte) { return uchar(byte) < 0x80; }))
        return QString::fromLatin1(bytes);
    if (auto text = decodePairs(bytes))
        return *std::move(text);
    return converter<QStringDecoder>()(bytes);
}

QByteArray encode(QStringView text)
{
    if (std::ranges::all_of(text, [](QChar unit) { return unit.unicode() < 0x80; }))
        return text.toLatin1();
    if (const auto bytes = encodeExactly(text))
        return *bytes;

    QByteArray bytes;
    for (const char32_t code : text.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        const auto encoded = encodeExactly(character);
        if (!encoded) {
            throw Error(QString("字符“%1”(U+%2)不在GBK字符集中，请改用其他字符！")
                            .arg(character, QString::number(code, 16).toUpper().rightJustified(4, '0')));
        }
        bytes += *encoded;
    }
    return bytes;
}

qsizetype length(QStringView text)
{
    qsizetype bytes = 0;
    for (const QChar unit : text)
        bytes += bytesOf(unit);
    return bytes;
}

QString left(const QString& text, qsizetype bytes)
{
    qsizetype end = 0;
    while (end < text.size() && (bytes -= bytesOf(text[end])) >= 0)
        ++end;
    return text.first(end);
}

quint16 codeOf(char16_t character)
{
    return codeOfCharacter()[character];
}

} // namespace kovra::gbk
