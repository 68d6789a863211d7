#pragma once

#include <QByteArray>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace kovra::test {

/// How a JPEG picture is coded: with Huffman codes or arithmetic ones, in one scan of all components, in the
/// scans of the library's usual progression, or in the scans given; with a restart marker after every so many
/// rows of blocks, or none.
struct JpegCoding
{
    bool arithmetic = false;
    bool progressive = false;
    std::vector<jpeg_scan_info> scans;
    int restartRows = 0;
};

/// The picture, coded as a JPEG file of quality 90 with all components at full resolution. The pictures are
/// the caller's own: an error of the library ends the program.
inline QByteArray encodedJpeg(const QImage& picture, const JpegCoding& coding)
{
    const bool grey = picture.format() == QImage::Format_Grayscale8;
    const QImage samples = grey ? picture : picture.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* data = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &data, &size);
    info.image_width = JDIMENSION(samples.width());
    info.image_height = JDIMENSION(samples.height());
    info.input_components = grey ? 1 : 3;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    info.comp_info[0].h_samp_factor = 1;
    info.comp_info[0].v_samp_factor = 1;
    info.arith_code = coding.arithmetic ? TRUE : FALSE;
    info.restart_in_rows = coding.restartRows;
    if (coding.progressive)
        jpeg_simple_progression(&info);
    if (!coding.scans.empty()) {
        info.scan_info = coding.scans.data();
        info.num_scans = int(coding.scans.size());
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<uchar*>(samples.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray jpeg(reinterpret_cast<const char*>(data), qsizetype(size));
    std::free(data);
    return jpeg;
}

} // namespace kovra::test
