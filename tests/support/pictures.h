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

/// What a JPEG file must not be taken for, by name: cut short, junk behind a JPEG file's first header, and a
/// frame header that claims 60000×60000 pixels.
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
    return {{"截断.jpg", whole.chopped(12)}, {"杂乱.jpg", junk}, {"巨幅.jpg", huge}};
}

} // namespace kovra::test
