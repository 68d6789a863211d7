#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace kovra::test {

/// A JPEG picture of one colour, as a scanner writes it.
inline QByteArray jpegOf(QSize size, Qt::GlobalColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer jpeg;
    image.save(&jpeg, "JPEG");
    return jpeg.data();
}

} // namespace kovra::test
