/*
 * Holds the platform's GBK functions against Qt's converter, in both directions and over the whole
 * range instead of samples. Differences are collected and compared once with an empty list, so a
 * failure shows all the codes concerned.
 */
#include "platform/data/gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

namespace kovra::test {
namespace {

QString converted(QByteArrayView bytes)
{
    // Stateless, so that half a character at the end of one text is not carried into the next.
    return QStringDecoder("GBK", QStringDecoder::Flag::Stateless)(bytes);
}

TEST(Gbk, DecodesAsTheSystemConverterDoesEveryPairAndEveryBrokenText)
{
    QStringList differing;
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        for (int trail = 0; trail <= 0xFF; ++trail) {
            const char pair[]{char(lead), char(trail)};
            // The length is given because the second byte may be 0, which would otherwise end the
            // text.
            if (gbk::decode({pair, 2}) != converted({pair, 2}))
                differing.append(QString::number(lead * 256 + trail, 16));
        }
    }
    EXPECT_EQ(differing, QStringList());
    for (const char* text :
         {"\x81", "a\xFF", "\x81\x7F", "\xD5\xC5\x80", "\xB0\xA1\xB0", "\xD5\xC5 a\xFE\xFE"})
        EXPECT_EQ(gbk::decode(text), converted(text)) << text;
}

TEST(Gbk, GivesTheCodeOfEveryCharacterAsTheSystemConverterEncodesIt)
{
    QStringList differing;
    for (char32_t character = 1; character < 0x10000; ++character) {
        if (QChar::isSurrogate(character))
            continue;
        // One of its own: an error stays with a converter.
        QStringEncoder encoder("GBK", QStringEncoder::Flag::Stateless);
        const QString text{QChar(char16_t(character))};
        const QByteArray bytes = encoder(text);
        // Counts only what decodes back to the same character; for all others codeOf has to return
        // 0.
        const bool isEncoded = !encoder.hasError() && converted(bytes) == text;
        quint16 code = 0;
        // Joins the bytes with the first one highest, so B0 and A1 become 0xB0A1.
        for (const char byte : bytes)
            code = quint16(code << 8 | uchar(byte));
        if (gbk::codeOf(char16_t(character)) != (isEncoded ? code : 0))
            differing.append(QString::number(character, 16));
    }
    EXPECT_EQ(differing, QStringList());
    EXPECT_EQ(gbk::codeOf(u'啊'), 0xB0A1);
}

} // namespace
} // namespace kovra::test
