#include "platform/data/gbk.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

namespace kovra::test {
namespace {

QString converted(QByteArrayView bytes)
{
    return QStringDecoder("GBK", QStringDecoder::Flag::Stateless)(bytes);
}

TEST(Gbk, DecodesAsTheSystemConverterDoesEveryPairAndEveryBrokenText)
{
    QStringList differing;
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        for (int trail = 0; trail <= 0xFF; ++trail) {
            const char pair[]{char(lead), char(trail)};
            if (gbk::decode({pair, 2}) != converted({pair, 2}))
                differing.append(QString::number(lead * 256 + trail, 16));
        }
    }
    EXPECT_EQ(differing, QStringList());
    for (const char* text :
         {"\x81", "a\xFF", "\x81\x7F", "\xD5\xC5\x80", "\xB0\xA1\xB0", "\xD5\xC5 a\xFE\xFE"})
        EXPECT_EQ(gbk::decode(text), converted(text)) << text;
}

} // namespace
} // namespace kovra::test
