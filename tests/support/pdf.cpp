/*
 * Reads a PDF through poppler's command-line tools and answers questions about its text and
 * pictures. The constructor runs pdftotext once and keeps each page's size and words with their
 * boxes, which the text queries search without the file. Pictures are counted by a fresh run of
 * pdfimages, so the file must still be at its path then.
 */
#include "tests/support/pdf.h"

#include "platform/data/error.h"
#include "tests/support/folders.h"

#include <QProcess>
#include <QXmlStreamReader>

namespace kovra::test {

Pdf::Pdf(const QString& path)
    : path_(path)
{
    const HostRun poppler = runHostProgram("pdftotext", {"-bbox", path, "-"});
    if (!poppler.finished || poppler.exitCode != 0)
        throw Error("pdftotext cannot read " + path);

    QXmlStreamReader xml(poppler.output);
    // From points, 72 to the inch, to millimetres: a width of 595 gives 209.9.
    const auto length = [&](const char* name) { return xml.attributes().value(name).toDouble() * 25.4 / 72; };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page") {
            pages_.append({{length("width"), length("height")}});
        } else if (xml.name() == u"word") {
            // The box is taken first, because readElementText moves the reader past the
            // attributes.
            const QRectF place(QPointF(length("xMin"), length("yMin")),
                               QPointF(length("xMax"), length("yMax")));
            pages_.last().words.append({xml.readElementText(), place});
        }
    }
}

QStringList Pdf::lines(int page) const
{
    QList<Word> words = pages_.at(page - 1).words;
    std::ranges::sort(words, {}, [](const Word& word) { return word.place.center().y(); });
    QStringList lines;
    for (auto first = words.begin(); first != words.end();) {
        // The 1 mm is measured from the line's topmost word, not its latest: centres at 50.0, 50.6
        // and 51.2 make two lines, with the last word alone on the second.
        const double lowest = first->place.center().y() + 1;
        const auto end = std::find_if(first, words.end(),
                                      [&](const Word& word) { return word.place.center().y() > lowest; });
        std::ranges::sort(first, end, {}, [](const Word& word) { return word.place.left(); });
        QStringList line;
        for (; first != end; ++first)
            line.append(first->text);
        lines.append(line.join(' '));
    }
    return lines;
}

QRectF Pdf::placeOf(const QString& word, int page) const
{
    const QList<Word>& words = pages_.at(page - 1).words;
    const auto found = std::ranges::find(words, word, &Word::text);
    if (found == words.end())
        throw Error("the page lacks " + word);
    return found->place;
}

// An absent word gives an empty list, where placeOf throws.
QList<QRectF> Pdf::placesOf(const QString& word, int page) const
{
    QList<QRectF> places;
    for (const Word& each : pages_.at(page - 1).words) {
        if (each.text == word)
            places.append(each.place);
    }
    return places;
}

int Pdf::pictureCount(int page) const
{
    const QString number = QString::number(page);
    const HostRun poppler = runHostProgram("pdfimages", {"-list", "-f", number, "-l", number, path_});
    if (!poppler.finished || poppler.exitCode != 0)
        throw Error("pdfimages cannot read " + path_);
    // Two lines of headings, then one line an image: page, number, type, ...
    int pictures = 0;
    // A soft mask has a line of its own with the type `smask`, which is not counted.
    for (const QByteArray& line : poppler.output.split('\n').mid(2)) {
        if (line.simplified().split(' ').value(2) == "image")
            ++pictures;
    }
    return pictures;
}

} // namespace kovra::test
