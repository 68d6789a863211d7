/*
 * Builds JPEG data for tests, from computed pixels or from hand-written markers. The photographs
 * are patterns of their coordinates, handed to encodedJpeg with settings or a scan script that
 * choose the coding. manyScansJpeg needs no pixels: it writes the headers and tables itself and
 * packs the codes of empty blocks through CodedData. firstScansOf shortens a finished file at a
 * scan's header.
 */
#include "tests/support/pictures.h"

#include "tests/support/jpeg_writer.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace kovra::test {
namespace {

QByteArray word(int value)
{
    const char bytes[] = {char(value >> 8), char(value & 0xFF)};
    return QByteArray(bytes, 2);
}

/// The coded data of a scan, bit by bit: a 0xFF is followed by a zero, and the last byte is filled with ones.
class CodedData
{
public:
    // Takes the lowest `count` bits, highest first: put(5, 3) adds 1, 0, 1. The zero after 0xFF
    // keeps a decoder from seeing a marker there.
    void put(uint bits, int count)
    {
        for (int bit = count - 1; bit >= 0; --bit) {
            byte_ = byte_ << 1 | (bits >> bit & 1);
            if (++filled_ == 8) {
                bytes_ += char(byte_);
                if (byte_ == 0xFF)
                    bytes_ += '\0';
                byte_ = 0;
                filled_ = 0;
            }
        }
    }

    // With 3 bits waiting, put adds 5 ones, the value 31. The object is then empty and ready for
    // the next scan.
    QByteArray finished()
    {
        if (filled_)
            put((1u << (8 - filled_)) - 1, 8 - filled_);
        return std::exchange(bytes_, {});
    }

private:
    QByteArray bytes_;
    uint byte_ = 0;
    int filled_ = 0;
};

} // namespace

QByteArray codedPhoto(QSize size, Coding coding)
{
    QImage photo(size, QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            photo.setPixel(x, y, qRgb(x * 255 / size.width(), y * 255 / size.height(), (x ^ y) * 37 & 0xFF));
    }
    JpegCoding how;
    how.arithmetic = coding == Coding::Arithmetic || coding == Coding::ArithmeticProgressive
                     || coding == Coding::ArithmeticRestarts;
    how.progressive = coding == Coding::Progressive || coding == Coding::ArithmeticProgressive;
    if (coding == Coding::ArithmeticRestarts)
        how.restartRows = 1;
    if (coding == Coding::ScanPerComponent) {
        for (int component = 0; component < 3; ++component)
            how.scans.push_back({1, {component}, 0, 63, 0, 0});
    }
    // libjpeg codes a script that stops short of coefficient 63 as progressive, though
    // how.progressive stays false.
    if (coding == Coding::DcAlone)
        how.scans.push_back({3, {0, 1, 2}, 0, 0, 0, 0});
    return encodedJpeg(photo, how);
}

QByteArray photoInScans(QSize size, int scans)
{
    QImage photo(size, QImage::Format_Grayscale8);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            photo.scanLine(y)[x] = uchar((x ^ y) * 37);
    }
    JpegCoding how;
    how.scans.push_back({1, {0}, 0, 0, 0, 0});
    for (int coefficient = 1; coefficient < 64; ++coefficient) {
        // 64 scans take each coefficient once, and each further scan splits one more: with 66, the
        // first two leave their lowest bit to a second scan.
        if (coefficient <= scans - 64) {
            how.scans.push_back({1, {0}, coefficient, coefficient, 0, 1});
            how.scans.push_back({1, {0}, coefficient, coefficient, 1, 0});
        } else {
            how.scans.push_back({1, {0}, coefficient, coefficient, 0, 0});
        }
    }
    return encodedJpeg(photo, how);
}

// Cuts before the header of the first scan to drop, hence `scans` + 1 searches; the picture must
// have at least that many scans.
QByteArray firstScansOf(const QByteArray& jpeg, int scans)
{
    qsizetype scan = 0;
    for (int i = 0; i <= scans; ++i)
        scan = jpeg.indexOf("\xFF\xDA", scan + 1);
    return jpeg.first(scan) + "\xFF\xD9";
}

QByteArray manyScansJpeg(QSize size, int alone)
{
    QByteArray jpeg("\xFF\xD8", 2);
    jpeg += QByteArray("\xFF\xDB\x00\x43\x00", 5) + QByteArray(64, 1);
    jpeg += QByteArray("\xFF\xC2\x00\x0B\x08", 5) + word(size.height()) + word(size.width());
    jpeg += QByteArray("\x01\x01\x11\x00", 4);
    // A DC table of one code, a difference of 0, and an AC table of the runs of empty blocks (EOB0 to EOB14),
    // each in four bits.
    jpeg += QByteArray("\xFF\xC4\x00\x14\x00\x01", 6) + QByteArray(15, 0) + QByteArray(1, 0);
    jpeg += QByteArray("\xFF\xC4\x00\x22\x10\x00\x00\x00\x0F", 9) + QByteArray(12, 0);
    for (int run = 0; run < 15; ++run)
        jpeg += char(run << 4);
    const int blocks = ((size.width() + 7) / 8) * ((size.height() + 7) / 8);
    CodedData data;
    const auto scan = [&](int first, int last, int high, int low) {
        jpeg +=
            QByteArray("\xFF\xDA\x00\x08\x01\x01\x00", 7) + char(first) + char(last) + char(high << 4 | low);
        if (first == 0) {
            for (int block = 0; block < blocks; ++block)
                data.put(0, 1);
        }
        // EOB14 covers at most 32767 blocks, so longer runs are split. The four-bit codes equal
        // their order: 1000 blocks give 9, then 1000 - 512 = 488 in 9 bits. Refinement scans can
        // use the same data, since no coefficient is nonzero and none needs a correction bit.
        for (int left = first == 0 ? 0 : blocks; left > 0;) {
            const int run = std::min(left, 32767);
            const int order = std::bit_width(uint(run)) - 1;
            data.put(uint(order), 4);
            data.put(uint(run - (1 << order)), order);
            left -= run;
        }
        jpeg += data.finished();
    };
    scan(0, 0, 0, 0);
    for (int coefficient = 1; coefficient <= alone; ++coefficient) {
        // Each scan after the first must name the previous one's low bit as its high: (0, 13),
        // (13, 12) and so on. With `alone` at 2 the file has 1 + 28 + 1 = 30 scans.
        for (int bit = 13; bit >= 0; --bit)
            scan(coefficient, coefficient, bit == 13 ? 0 : bit + 1, bit);
    }
    if (alone < 63)
        scan(alone + 1, 63, 0, 0);
    return jpeg + QByteArray("\xFF\xD9", 2);
}

} // namespace kovra::test
