#include "bench/bench.h"
#include "platform/data/error.h"
#include "platform/data/files.h"
#include "platform/widgets/pictures.h"
#include "tests/support/jpeg_writer.h"

#include <QTemporaryDir>

#include <random>

namespace kovra::bench {
namespace {

/// 49,999,041 pixels: the largest square that goes up.
constexpr QSize kLargest(7071, 7071);

/// The bits that the encoder codes a coefficient in, a scan each at most; the decoder takes 14.
constexpr int kBits = 11;

/// The scans that give the decoder the most work within the bound, as it goes through the blocks of each
/// scan's components: the DC coefficients of all three components a bit at a time, then the other
/// coefficients of each component in bands, each band a bit at a time.
std::vector<jpeg_scan_info> heaviestScans()
{
    std::vector<jpeg_scan_info> scans;
    for (int bit = kBits - 1; bit >= 0; --bit)
        scans.push_back({3, {0, 1, 2}, 0, 0, bit == kBits - 1 ? 0 : bit + 1, bit});
    const int acScans = kMostJpegScans - int(scans.size());
    for (int component = 0; component < 3; ++component) {
        const int left = acScans / 3 + (component < acScans % 3 ? 1 : 0);
        const int bands = (left + kBits - 1) / kBits;
        for (int band = 0; band < bands; ++band) {
            const int bits = band == 0 ? left - kBits * (bands - 1) : kBits;
            for (int bit = bits - 1; bit >= 0; --bit)
                scans.push_back({1,
                                 {component},
                                 1 + band * 63 / bands,
                                 (band + 1) * 63 / bands,
                                 bit == bits - 1 ? 0 : bit + 1,
                                 bit});
        }
    }
    return scans;
}

/// The largest picture, of one grey but for its last rows, which hold detail: coded as a progressive picture
/// usually is, and arithmetic-coded in the heaviest scans, which the decoder goes through block by block.
struct Pictures
{
    QTemporaryDir folder;
    QString usual = folder.filePath("usual.jpg");
    QString heaviest = folder.filePath("heaviest.jpg");

    Pictures()
    {
        QImage picture(kLargest, QImage::Format_RGB888);
        picture.fill(Qt::gray);
        std::mt19937 random(1);
        for (int y = kLargest.height() - 16; y < kLargest.height(); ++y) {
            for (int x = 0; x < kLargest.width(); ++x)
                picture.setPixel(x, y, random() & 0xFFFFFF);
        }
        writeFile(usual, test::encodedJpeg(picture, {.progressive = true}));
        writeFile(heaviest, test::encodedJpeg(picture, {.arithmetic = true, .scans = heaviestScans()}));
    }
};

const Pictures& pictures()
{
    static const Pictures made;
    return made;
}

double checkOfHeaviestVsUsual()
{
    const Pictures& made = pictures();
    // Its scans of the highest bits code nothing, which in arithmetic-coded data cannot be told from data
    // that a marker cut: it is refused, once the decoder has gone through every scan.
    const double heaviest = seconds(
        [&] {
            try {
                wholeJpegFile(made.heaviest);
            } catch (const Error&) {
            }
        },
        {}, 3);
    const double usual = seconds([&] { wholeJpegFile(made.usual); }, {}, 3);
    return heaviest / usual;
}

double viewOfHeaviestVsUsual()
{
    const Pictures& made = pictures();
    const QByteArray usual = readFile(made.usual);
    const QByteArray heaviest = readFile(made.heaviest);
    PictureBox box("Image1");
    return seconds([&] { box.showJpeg(heaviest); }, {}, 3) / seconds([&] { box.showJpeg(usual); }, {}, 3);
}

const Benchmark kBenchmarks[]{
    {"jpeg_check_most_scans_vs_usual", checkOfHeaviestVsUsual},
    {"jpeg_view_most_scans_vs_usual", viewOfHeaviestVsUsual},
};

} // namespace
} // namespace kovra::bench
