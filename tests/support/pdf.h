#pragma once

#include <QRectF>
#include <QStringList>

namespace kovra::test {

/// A PDF file as poppler's tools read it. Lengths are in millimetres.
class Pdf
{
public:
    explicit Pdf(const QString& path);

    int pageCount() const { return int(pages_.size()); }
    /// Rounded to whole millimetres. Pages count from 1.
    QSize paper(int page = 1) const { return pages_.at(page - 1).size.toSize(); }
    /// From top to bottom; the words of a line from left to right, with one blank between them.
    QStringList lines(int page = 1) const;
    /// Where the first such word lies.
    QRectF placeOf(const QString& word, int page = 1) const;
    /// Where each such word lies, from top to bottom.
    QList<QRectF> placesOf(const QString& word, int page = 1) const;
    /// The pictures drawn on the page, each counted once however it is masked.
    int pictureCount(int page = 1) const;

private:
    struct Word
    {
        QString text;
        QRectF place;
    };
    struct Page
    {
        QSizeF size;
        QList<Word> words;
    };

    QString path_;
    QList<Page> pages_;
};

} // namespace kovra::test
