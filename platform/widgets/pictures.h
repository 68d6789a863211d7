#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <optional>

class QScrollArea;

namespace kovra {

/// Where a PictureViewer's pictures come from. Both may throw an Error.
struct PictureSource
{
    /// Picture `number`, from 0, as the bytes of a JPEG file; empty when there is none.
    std::function<QByteArray(int number)> fetch;
    /// How many pictures there are.
    std::function<int()> count;
};

/// A modal dialog that pages through the pictures of one record, holding only the one on show.
///
/// Showing it fetches picture 0, then the count; "上一张" and "下一张" fetch the neighbour. An empty
/// reply leaves the picture on show (at first a placeholder), and so does a failed fetch, which says
/// "图片下载错误！" with the reason; the number and the buttons move on either way. A picture too large to be
/// held whole in memory is shown smaller; one of more than kMostJpegScans scans is not shown. With `canSave`,
/// "图片另存..." writes the picture on show to a JPEG file.
class PictureViewer : public QDialog
{
    Q_OBJECT

public:
    PictureViewer(const QString& title, PictureSource source, bool canSave, QWidget* parent = nullptr);

    int number() const { return number_; }
    int total() const { return total_; }
    /// The JPEG bytes on show: the placeholder's until a picture has arrived.
    const QByteArray& shownBytes() const { return shown_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void start();
    void step(int by);
    /// Shows the fetched picture `number`; what tells why it cannot, when it cannot.
    std::optional<QString> showPicture(const QByteArray& bytes, int number);
    void enableButtons();
    void save();

    PictureSource source_;
    QScrollArea* area_;
    QLabel* picture_;
    QPushButton* prior_;
    QPushButton* next_;
    QByteArray shown_;
    int number_ = 0;
    int total_ = 0;
    bool started_ = false;
};

/// The most pixels that a picture to be sent may have: a colour scan of A4 paper at 600 dpi has 35 million.
inline constexpr qint64 kLargestPicturePixels = 50'000'000;

/// The most scans that a JPEG picture to be sent or shown may have. Each is a pass over the blocks of its
/// components, however few bytes it holds; cameras and scanners write one, or about ten in a progressive
/// picture.
inline constexpr int kMostJpegScans = 100;

/// The bytes of the JPEG picture in the file `path`, up to its end marker, once they have proved to be a
/// whole JPEG picture: they decode without the decoder's warning that the coded data ended before the last
/// row, every component, and in a progressive picture every coefficient, was coded, as a JPEG file they end,
/// and they hold at most kLargestPicturePixels pixels in at most kMostJpegScans scans, which is known before
/// any is decoded. What a camera wrote behind the picture stays behind. Throws an Error that names the file
/// otherwise, one that names the kind of a JPEG picture that the decoder does not read, and one that says so
/// for a picture too large.
QByteArray wholeJpegFile(const QString& path);

/// Shows a picture file, decoded by its extension: .jpg and .jpeg, .png, .bmp and .ico. At its own
/// size, or stretched to the box; one too large to be held whole in memory is shown smaller.
class PictureBox : public QLabel
{
    Q_OBJECT

public:
    explicit PictureBox(const QString& name);

    void setStretched(bool stretched);
    /// Throws an Error naming the file when it cannot be read or is not a picture of its kind; the box
    /// is then empty.
    void showFile(const QString& path);
    /// Throws an Error when the bytes are no JPEG picture; the box is then empty.
    void showJpeg(const QByteArray& jpeg);
    void clearPicture();
    bool hasPicture() const { return !pixmap().isNull(); }
    /// The file's bytes of the picture on show, as they came; empty for none.
    const QByteArray& bytes() const { return bytes_; }

private:
    void showBytes(const QByteArray& bytes, const char* format, const QString& name);

    QByteArray bytes_;
};

} // namespace kovra
