#include "platform/widgets/pictures.h"

#include "platform/data/error.h"
#include "platform/data/files.h"
#include "platform/data/text.h"
#include "platform/widgets/desktop.h"
#include "platform/widgets/guard.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/look.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QScrollArea>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace kovra {
namespace {

/// What the viewer shows before any picture has come: a small grey card.
QByteArray placeholderJpeg()
{
    QImage card(120, 145, QImage::Format_RGB32);
    card.fill(QColor(0xe6, 0xe9, 0xed));
    QPainter painter(&card);
    painter.setPen(QColor(0x9a, 0xa1, 0xa9));
    painter.drawRect(card.rect().adjusted(0, 0, -1, -1));
    painter.drawText(card.rect(), Qt::AlignCenter, "无图片");
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    card.save(&buffer, "JPEG");
    return bytes;
}

/// The picture that `bytes` hold in `format`, to be shown. One too large for the reader to hold whole is
/// decoded at a half, a quarter or an eighth of its size, which a JPEG decoder does at little cost, taking at
/// most half of what the reader may hold. Null when the bytes are no picture of that format.
QImage shownImage(const QByteArray& bytes, const char* format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    const QSize size = reader.size();
    const qint64 room = qint64(reader.allocationLimit()) * 1024 * 1024;
    const auto bytesAt = [&size](int part) {
        return qint64(size.width() / part) * (size.height() / part) * 4;
    };
    if (room > 0 && size.isValid() && bytesAt(1) > room) {
        int part = 2;
        while (part < 8 && bytesAt(part) > room / 2)
            part *= 2;
        reader.setScaledSize(QSize(std::max(1, size.width() / part), std::max(1, size.height() / part)));
    }
    return reader.read();
}

void showDownloadFailure(const QString& detail)
{
    desktop().show({Prompt::Kind::Error, "图片下载错误！\n\n" + detail});
}

/// What the markers of a JPEG file tell before any pixel is decoded.
struct JpegLayout
{
    /// The size that the first frame header gives; invalid when there is none.
    QSize frame;
    /// Where the picture ends, just after its end marker; 0 when it does not reach one.
    qsizetype end = 0;
    /// The scans met on the way, each of which the decoder goes through.
    int scans = 0;
};

bool isRestart(uint marker)
{
    return marker >= JPEG_RST0 && marker <= JPEG_RST0 + 7;
}

/// Follows the JPEG file's markers: through its segments, and through each scan's coded data up to the marker
/// that follows it, as far as the end marker. A decoder makes up the rest of a file that was cut short, and
/// takes it for a whole one. What follows the end marker is no part of the picture: phones put other data
/// there.
JpegLayout layoutOf(QByteArrayView bytes)
{
    const auto at = [&bytes](qsizetype i) { return i < bytes.size() ? uchar(bytes[i]) : 0u; };
    // The frame headers: all of 0xC0 to 0xCF but the Huffman tables, the extension and the arithmetic tables.
    const auto isFrame = [](uint marker) {
        return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    };
    JpegLayout layout;
    if (at(0) != 0xFF || at(1) != 0xD8)
        return layout;
    for (qsizetype i = 2; i < bytes.size();) {
        if (at(i) != 0xFF)
            return layout;
        while (at(i) == 0xFF) // fill bytes
            ++i;
        const uint marker = at(i++);
        if (marker == 0xD9) {
            layout.end = i;
            return layout;
        }
        if (marker == 0x00 || marker == 0x01 || isRestart(marker))
            continue;
        const qsizetype length = qsizetype(at(i)) << 8 | at(i + 1);
        if (length < 2 || i + length > bytes.size())
            return layout;
        if (isFrame(marker) && !layout.frame.isValid() && length >= 7)
            layout.frame = QSize(int(at(i + 5) << 8 | at(i + 6)), int(at(i + 3) << 8 | at(i + 4)));
        i += length;
        if (marker != 0xDA)
            continue;
        ++layout.scans;
        // The coded data of a scan: a 0xFF in it is followed by a zero or is a restart marker.
        while (i + 1 < bytes.size() && !(at(i) == 0xFF && at(i + 1) != 0x00 && !isRestart(at(i + 1))))
            ++i;
    }
    return layout;
}

/// The most pixels that the decoder takes on a side.
constexpr int kLongestJpegSide = 65500;

/// The scans of a JPEG picture when they are more than the decoder is given to go through, or 0: each scan is
/// a pass over the blocks of its components, whatever few bytes it holds.
int scansBeyondBound(QByteArrayView bytes)
{
    const int scans = layoutOf(bytes).scans;
    return scans > kMostJpegScans ? scans : 0;
}

/// What the decoder made of a JPEG picture read to its last row.
struct Decoding
{
    /// The decoder made up what the coded data did not hold: it warned that the data ended before the last
    /// row, an arithmetic-coded scan met a marker before its last row, no scan coded a component, or the
    /// scans of a progressive picture did not code a coefficient to its last bit.
    bool endedEarly = false;
    /// The components that a scan coded, a bit each.
    uint codedComponents = 0;
    /// The error that stopped it, 0 for none, and the value that the error names.
    int error = 0;
    int errorValue = 0;
};

/// The decoder's error manager: it counts the warnings, notes one that the coded data ran out, and leaves by
/// a long jump on an error.
struct DecoderErrors
{
    jpeg_error_mgr manager; // first, so that the decoder's pointer to it is a pointer to the whole
    std::jmp_buf failed;
    Decoding* decoding;
};

[[noreturn]] void leaveDecoding(j_common_ptr info)
{
    auto* errors = reinterpret_cast<DecoderErrors*>(info->err);
    errors->decoding->error = info->err->msg_code;
    errors->decoding->errorValue = info->err->msg_parm.i[0];
    std::longjmp(errors->failed, 1);
}

void noteMessage(j_common_ptr info, int level)
{
    if (level >= 0) // a trace
        return;
    auto* errors = reinterpret_cast<DecoderErrors*>(info->err);
    ++info->err->num_warnings;
    // It ran out of coded data, either at a marker or at the end of the bytes.
    if (info->err->msg_code == JWRN_HIT_MARKER || info->err->msg_code == JWRN_JPEG_EOF)
        errors->decoding->endedEarly = true;
}

/// What the decoder reports before each row that it reads: the scan that it is in, and a marker that the
/// scan's coded data has met.
struct DecoderProgress
{
    jpeg_progress_mgr manager; // first, as in DecoderErrors
    Decoding* decoding;
};

void noteProgress(j_common_ptr common)
{
    auto* info = reinterpret_cast<j_decompress_ptr>(common);
    Decoding& decoding = *reinterpret_cast<DecoderProgress*>(info->progress)->decoding;
    for (int i = 0; i < info->comps_in_scan; ++i)
        decoding.codedComponents |= 1u << info->cur_comp_info[i]->component_index;
    // The arithmetic decoder makes up zeros past a marker without a warning, since its coder leaves out the
    // zeros that end a scan: within the scan's last row that is the end of the scan, before it the data was
    // cut. A restart marker ends an interval, not the scan.
    const auto marker = uint(info->unread_marker);
    if (info->arith_code && marker != 0 && !isRestart(marker) && info->input_iMCU_row < info->total_iMCU_rows)
        decoding.endedEarly = true;
}

/// Whether a progressive picture's scans coded every coefficient of every component to its last bit.
bool everyCoefficientCoded(const jpeg_decompress_struct& info)
{
    for (int component = 0; component < info.num_components; ++component) {
        const int* bits = info.coef_bits[component];
        if (std::any_of(bits, bits + DCTSIZE2, [](int left) { return left != 0; }))
            return false;
    }
    return true;
}

/// Decodes the picture to its last row, one row at a time, at an eighth of its size: that reads all of its
/// coded data as the whole size does, but holds a row of an eighth of its width. Nothing here may have a
/// destructor, since an error jumps out past it.
void decodeRows(jpeg_decompress_struct& info, DecoderErrors& errors, DecoderProgress& progress,
                const QByteArray& picture, std::vector<JSAMPLE>& row)
{
    if (setjmp(errors.failed))
        return;
    jpeg_create_decompress(&info);
    info.progress = &progress.manager;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(picture.constData()), ulong(picture.size()));
    jpeg_read_header(&info, TRUE);
    info.scale_num = 1;
    info.scale_denom = 8;
    info.dct_method = JDCT_IFAST;
    info.do_fancy_upsampling = FALSE;
    info.do_block_smoothing = FALSE;
    jpeg_calc_output_dimensions(&info);
    row.resize(size_t(info.output_width) * size_t(info.out_color_components));
    jpeg_start_decompress(&info);
    JSAMPROW rows[1] = {row.data()};
    while (info.output_scanline < info.output_height)
        jpeg_read_scanlines(&info, rows, 1);
    // All coded data has been read by now; what the scans coded goes with the picture's memory at the finish.
    const uint components = (1u << info.num_components) - 1;
    if ((errors.decoding->codedComponents & components) != components
        || (info.progressive_mode && !everyCoefficientCoded(info)))
        errors.decoding->endedEarly = true;
    jpeg_finish_decompress(&info);
}

/// What the decoder says of the whole JPEG picture.
Decoding decode(const QByteArray& picture)
{
    Decoding decoding;
    jpeg_decompress_struct info{};
    DecoderErrors errors{};
    errors.decoding = &decoding;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leaveDecoding;
    errors.manager.emit_message = noteMessage;
    DecoderProgress progress{{}, &decoding};
    progress.manager.progress_monitor = noteProgress;
    std::vector<JSAMPLE> row;
    decodeRows(info, errors, progress, picture, row);
    jpeg_destroy_decompress(&info);
    return decoding;
}

/// Why the decoder could not read a picture of a kind that it does not know, or empty when that was not why.
QString unreadableKind(const Decoding& decoding)
{
    switch (decoding.error) {
    case JERR_BAD_PRECISION:
        return concat("每个样本", decoding.errorValue, "位");
    case JERR_SOF_UNSUPPORTED:
        return concat("编码方式SOF", decoding.errorValue - 0xC0);
    default:
        return {};
    }
}

} // namespace

QByteArray wholeJpegFile(const QString& path)
{
    const QByteArray bytes = readFile(path);
    const QString name = QFileInfo(path).fileName();
    QBuffer buffer;
    buffer.setData(bytes);
    if (QImageReader(&buffer).format() != "jpeg")
        throw Error(concat("“", name, "”不是JPEG图片，不能上传！"));
    const JpegLayout layout = layoutOf(bytes);
    const QSize size = layout.frame;
    if (qint64(size.width()) * size.height() > kLargestPicturePixels || size.width() > kLongestJpegSide
        || size.height() > kLongestJpegSide)
        throw Error(
            concat("“", name, "”的图片过大（", size.width(), "×", size.height(), "像素），不能上传！"));
    const QByteArray picture = bytes.first(layout.end);
    if (size.isEmpty() || layout.end == 0)
        throw Error(concat("“", name, "”不是完整的JPEG图片，不能上传！"));
    if (layout.scans > kMostJpegScans)
        throw Error(concat("“", name, "”的图片扫描次数过多（", layout.scans, "次），不能上传！"));
    const Decoding decoding = decode(picture);
    if (const QString kind = unreadableKind(decoding); !kind.isEmpty())
        throw Error(concat("“", name, "”是不能读取的JPEG图片（", kind, "），不能上传！"));
    if (decoding.error || decoding.endedEarly)
        throw Error(concat("“", name, "”不是完整的JPEG图片，不能上传！"));
    return picture;
}

PictureViewer::PictureViewer(const QString& title, PictureSource source, bool canSave, QWidget* parent)
    : QDialog(parent)
    , source_(std::move(source))
    , area_(named<QScrollArea>("ScrollBox1"))
    , picture_(named<QLabel>("Image1"))
    , prior_(named<QPushButton>("Button1", "上一张"))
    , next_(named<QPushButton>("Button2", "下一张"))
{
    setWindowTitle(title);
    area_->setWidget(picture_);
    area_->setAlignment(Qt::AlignCenter);
    auto* save = named<QPushButton>("Button4", "图片另存...");
    auto* close = named<QPushButton>("Button3", "关闭");
    save->setVisible(canSave);
    on(prior_, &QPushButton::clicked, this, [this] { step(-1); });
    on(next_, &QPushButton::clicked, this, [this] { step(+1); });
    on(save, &QPushButton::clicked, this, [this] { this->save(); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    using namespace layout;
    Column{grow(area_), Buttons{prior_, next_, save, close}}.attachTo(this);
    setFixedSize(em(40), em(36));

    shown_ = placeholderJpeg();
    picture_->setPixmap(QPixmap::fromImage(QImage::fromData(shown_, "JPEG")));
    picture_->adjustSize();
    enableButtons();
}

void PictureViewer::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!std::exchange(started_, true))
        guarded([this] { start(); });
}

void PictureViewer::start()
{
    total_ = 0;
    // A first picture that came but cannot be shown still lets the others be counted and paged to; a failed
    // request leaves the count unasked.
    std::optional<QString> unshown;
    try {
        unshown = showPicture(source_.fetch(0), 0);
        total_ = source_.count();
    } catch (const Error& failure) {
        unshown = failure.message();
    }
    if (unshown)
        showDownloadFailure(*unshown);
    number_ = 0;
    enableButtons();
}

void PictureViewer::step(int by)
{
    number_ += by;
    std::optional<QString> unshown;
    try {
        unshown = showPicture(source_.fetch(number_), number_);
    } catch (const Error& failure) {
        unshown = failure.message();
    }
    if (unshown)
        showDownloadFailure(*unshown);
    enableButtons();
}

std::optional<QString> PictureViewer::showPicture(const QByteArray& bytes, int number)
{
    if (bytes.isEmpty())
        return std::nullopt;
    if (const int scans = scansBeyondBound(bytes))
        return concat("第", number + 1, "张图片扫描次数过多（", scans, "次），不能显示。");
    const QImage image = shownImage(bytes, "JPEG");
    if (image.isNull())
        return "第" + QString::number(number + 1) + "张图片不是JPEG图片。";
    shown_ = bytes;
    picture_->setPixmap(QPixmap::fromImage(image));
    picture_->adjustSize();
    return std::nullopt;
}

void PictureViewer::enableButtons()
{
    prior_->setEnabled(number_ > 0);
    next_->setEnabled(number_ + 1 < total_);
}

void PictureViewer::save()
{
    const QString path = chooseFileToSave("JPEG Image File (*.jpg)|*.jpg", ".jpg");
    if (!path.isEmpty())
        writeFile(path, shown_);
}

PictureBox::PictureBox(const QString& name)
{
    setObjectName(name);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureBox::setStretched(bool stretched)
{
    setScaledContents(stretched);
}

void PictureBox::showFile(const QString& path)
{
    static const QHash<QString, const char*> kFormats{
        {"jpg", "JPEG"}, {"jpeg", "JPEG"}, {"png", "PNG"}, {"bmp", "BMP"}, {"ico", "ICO"},
    };
    clearPicture();
    const QString name = QFileInfo(path).fileName();
    const char* format = kFormats.value(QFileInfo(path).suffix().toLower());
    if (!format)
        throw Error("不能显示" + name + "：只能显示JPEG、PNG、BMP和图标文件。");
    showBytes(readFile(path), format, name);
}

void PictureBox::showJpeg(const QByteArray& jpeg)
{
    clearPicture();
    showBytes(jpeg, "JPEG", "图片");
}

void PictureBox::showBytes(const QByteArray& bytes, const char* format, const QString& name)
{
    if (const int scans = qstrcmp(format, "JPEG") == 0 ? scansBeyondBound(bytes) : 0)
        throw Error(concat("不能显示", name, "：图片扫描次数过多（", scans, "次）。"));
    const QImage image = shownImage(bytes, format);
    if (image.isNull())
        throw Error("不能显示" + name + "：文件不是有效的图片。");
    setPixmap(QPixmap::fromImage(image));
    bytes_ = bytes;
}

void PictureBox::clearPicture()
{
    setPixmap({});
    bytes_.clear();
}

} // namespace kovra
