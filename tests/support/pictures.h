#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace kovra::test {

/// A picture of one colour in the file format `format` ("JPEG", "PNG", "BMP").
inline QByteArray pictureOf(QSize size, Qt::GlobalColor colour, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer file;
    image.save(&file, format);
    return file.data();
}

/// A JPEG picture of one colour, as a scanner writes it.
inline QByteArray jpegOf(QSize size, Qt::GlobalColor colour)
{
    return pictureOf(size, colour, "JPEG");
}

/// A colour JPEG picture of one grey, of any size up to the format's, written without an image of its pixels:
/// it has one code for each coefficient's kind, so that each block of 8×8 pixels takes two bits of coded
/// data, and a photograph of tens of millions of pixels takes a few hundred kilobytes.
inline QByteArray greyJpeg(QSize size)
{
    const auto word = [](int value) {
        const char bytes[] = {char(value >> 8), char(value & 0xFF)};
        return QByteArray(bytes, 2);
    };
    QByteArray jpeg("\xFF\xD8", 2);
    jpeg += QByteArray("\xFF\xDB\x00\x43\x00", 5) + QByteArray(64, 1); // all quantisers 1
    jpeg += QByteArray("\xFF\xC0\x00\x11\x08", 5) + word(size.height()) + word(size.width());
    jpeg += QByteArray("\x03\x01\x11\x00\x02\x11\x00\x03\x11\x00", 10); // three components, 1×1
    // A DC table and an AC table, each with one code of one bit: a difference of 0, and the end of the block.
    jpeg += QByteArray("\xFF\xC4\x00\x26", 4);
    for (const char kind : {'\x00', '\x10'})
        jpeg += kind + QByteArray("\x01", 1) + QByteArray(15, 0) + QByteArray(1, 0);
    jpeg += QByteArray("\xFF\xDA\x00\x0C\x03\x01\x00\x02\x00\x03\x00\x00\x3F\x00", 14);
    const qint64 blocks = qint64((size.width() + 7) / 8) * ((size.height() + 7) / 8) * 3;
    jpeg += QByteArray((blocks * 2 + 7) / 8, 0);
    if (const int spare = int(-blocks * 2 & 7))
        jpeg.back() = char((1 << spare) - 1); // the bits after the last code are ones
    return jpeg + QByteArray("\xFF\xD9", 2);
}

/// What a JPEG file must not be taken for, by name: cut short, cut right after its scan's header, junk behind
/// a JPEG file's first header, and a frame header that claims 60000×60000 pixels.
inline QList<std::pair<QString, QByteArray>> brokenJpegs()
{
    const QByteArray whole = jpegOf({400, 300}, Qt::darkGreen);
    QByteArray junk = whole.first(20);
    for (int i = 0; i < 4000; ++i)
        junk += char((i * 7919) >> 3);
    QByteArray huge = whole;
    const qsizetype frame = huge.indexOf("\xFF\xC0");
    for (const qsizetype at : {frame + 5, frame + 7})
        huge.replace(at, 2, QByteArray::fromHex("ea60")); // 60000
    const qsizetype scan = whole.indexOf("\xFF\xDA");
    const QByteArray headersOnly =
        whole.first(scan + 2 + (uchar(whole[scan + 2]) << 8 | uchar(whole[scan + 3])));
    return {
        {"截断.jpg", whole.chopped(12)}, {"无数据.jpg", headersOnly}, {"杂乱.jpg", junk}, {"巨幅.jpg", huge}};
}

} // namespace kovra::test
