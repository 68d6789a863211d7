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
/// data, and a photograph of tens of millions of pixels takes a few hundred kilobytes. With a `precision` of
/// 12 its frame is an extended one, of 12 bits a sample.
inline QByteArray greyJpeg(QSize size, int precision = 8)
{
    const auto word = [](int value) {
        const char bytes[] = {char(value >> 8), char(value & 0xFF)};
        return QByteArray(bytes, 2);
    };
    QByteArray jpeg("\xFF\xD8", 2);
    jpeg += QByteArray("\xFF\xDB\x00\x43\x00", 5) + QByteArray(64, 1); // all quantisers 1
    jpeg += QByteArray(precision == 8 ? "\xFF\xC0\x00\x11" : "\xFF\xC1\x00\x11", 4) + char(precision);
    jpeg += word(size.height()) + word(size.width());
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

/// A lossless JPEG picture of one grey and one component: each sample is coded as no difference from the one
/// before it, in one bit.
inline QByteArray losslessJpeg(QSize size)
{
    const auto word = [](int value) {
        const char bytes[] = {char(value >> 8), char(value & 0xFF)};
        return QByteArray(bytes, 2);
    };
    QByteArray jpeg("\xFF\xD8", 2);
    jpeg += QByteArray("\xFF\xC3\x00\x0B\x08", 5) + word(size.height()) + word(size.width());
    jpeg += QByteArray("\x01\x01\x11\x00", 4);
    jpeg += QByteArray("\xFF\xC4\x00\x14\x00\x01", 6) + QByteArray(15, 0) + QByteArray(1, 0);
    jpeg += QByteArray("\xFF\xDA\x00\x08\x01\x01\x00\x01\x00\x00", 10); // the first predictor
    const qint64 samples = qint64(size.width()) * size.height();
    jpeg += QByteArray((samples + 7) / 8, 0);
    if (const int spare = int(-samples & 7))
        jpeg.back() = char((1 << spare) - 1);
    return jpeg + QByteArray("\xFF\xD9", 2);
}

/// How a photograph is coded: arithmetic-coded, in one scan or progressive, or in one scan with a restart
/// marker after each row of blocks; progressive in the scans that cameras write; in a scan for each
/// component; progressive in one scan of the DC coefficients alone.
enum class Coding {
    Arithmetic,
    ArithmeticProgressive,
    ArithmeticRestarts,
    Progressive,
    ScanPerComponent,
    DcAlone
};

/// A colour photograph of `size`, with detail in every row, coded so.
QByteArray codedPhoto(QSize size, Coding coding);

/// A grey photograph of `size`, whole in `scans` scans, 64 to 127: one for the DC coefficients and one for
/// each of the others, the first of which are coded in two, half their bits and then the rest.
QByteArray photoInScans(QSize size, int scans);

/// The JPEG picture with its first `scans` scans alone, ended there.
QByteArray firstScansOf(const QByteArray& jpeg, int scans);

/// A grey progressive JPEG picture, every block empty, so that a scan takes a few bytes: one scan for the DC
/// coefficients, for each of the first `alone` other coefficients one for each of its 14 bits, and one for
/// the coefficients after them. Of all 63 alone, 883 scans.
QByteArray manyScansJpeg(QSize size, int alone = 63);

/// What a JPEG file must not be taken for, by name: cut short, cut right after its scan's header, junk behind
/// a JPEG file's first header, a frame header that claims 60000×60000 pixels, one that claims 4000×3000
/// pixels before the coded data of 8×8, two kinds that the decoder does not read (12 bits a sample, and
/// lossless), a component that points at a quantisation table that there is not, and pictures that the
/// decoder makes up without a warning: arithmetic-coded data that an end marker cuts at half, a progressive
/// picture with the first of its 10 scans alone, one whose only scan codes the DC coefficients, and the
/// brightness alone of a picture with a scan for each component. And one that a decoder takes long over:
/// 7071×7071 pixels in 883 scans.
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
    QByteArray claiming = jpegOf({8, 8}, Qt::darkGreen);
    const qsizetype small = claiming.indexOf("\xFF\xC0");
    claiming.replace(small + 5, 4, QByteArray::fromHex("0bb80fa0")); // 3000 rows of 4000
    const qsizetype scan = whole.indexOf("\xFF\xDA");
    const QByteArray headersOnly =
        whole.first(scan + 2 + (uchar(whole[scan + 2]) << 8 | uchar(whole[scan + 3])));
    QByteArray noTable = jpegOf({40, 40}, Qt::red);
    noTable[noTable.indexOf("\xFF\xC0") + 12] = 3; // the brightness's table
    const QByteArray arithmetic = codedPhoto({400, 300}, Coding::Arithmetic);
    const qsizetype data = arithmetic.indexOf("\xFF\xDA") + 2 + 12; // after the header of three components
    qsizetype half = data + (arithmetic.size() - 2 - data) / 2;
    if (uchar(arithmetic[half - 1]) == 0xFF)
        --half;
    return {{"截断.jpg", whole.chopped(12)},
            {"无数据.jpg", headersOnly},
            {"杂乱.jpg", junk},
            {"巨幅.jpg", huge},
            {"残缺.jpg", claiming},
            {"12位.jpg", greyJpeg({40, 30}, 12)},
            {"无损.jpg", losslessJpeg({40, 30})},
            {"无量化表.jpg", noTable},
            {"算术截断.jpg", arithmetic.first(half) + "\xFF\xD9"},
            {"一遍.jpg", firstScansOf(codedPhoto({400, 300}, Coding::Progressive), 1)},
            {"仅直流.jpg", codedPhoto({400, 300}, Coding::DcAlone)},
            {"无色.jpg", firstScansOf(codedPhoto({400, 300}, Coding::ScanPerComponent), 1)},
            {"多遍.jpg", manyScansJpeg({7071, 7071})}};
}

} // namespace kovra::test
