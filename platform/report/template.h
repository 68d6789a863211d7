#pragma once

#include <QColor>
#include <QList>
#include <QMarginsF>
#include <QRectF>

/// Printed reports. Every length is in millimetres; docs/report-templates.md describes the files.
namespace kovra::report {

/// No length in a template is greater.
inline constexpr double kLongest = 2000;

struct Font
{
    QString family = "宋体";
    double points = 10.5;
    bool bold = false;
    bool underline = false;

    bool operator==(const Font&) const = default;
};

struct Object
{
    enum class Kind { Text, Line, Box, Picture };

    Kind kind = Kind::Text;
    QString name;
    /// From the top left corner of its band, or of the room within the page's margins. A line runs
    /// from this rectangle's top left corner to its bottom right one.
    QRectF rect;
    /// "[name]" stands for a variable or a field, and "[[" for "[".
    QString text;
    Font font;
    Qt::AlignmentFlag align = Qt::AlignLeft;
    Qt::AlignmentFlag verticalAlign = Qt::AlignVCenter;
    bool hidesZero = false; ///< A value of 0 prints as nothing.
    Qt::Edges frame;        ///< A box is always framed.
    double lineWidth = 0.2;
    Qt::PenStyle lineStyle = Qt::SolidLine;
    QColor colour = Qt::black;
    QColor fill;        ///< Invalid for none.
    QByteArray picture; ///< The bytes of an image file.
    QString source;     ///< The name of a picture among the data, which then takes the place of `picture`.

    bool operator==(const Object&) const = default;
};
using Objects = QList<Object>;

struct Band
{
    enum class Kind { Title, PageHeader, Data, Summary, PageFooter };

    Kind kind = Kind::Data;
    double height = 0;
    QString dataset; ///< Empty for the template's.
    Objects objects;

    bool operator==(const Band&) const = default;
};

struct Paper
{
    QSizeF size{210, 297};
    QMarginsF margins{10, 10, 10, 10};

    QRectF withinMargins() const { return QRectF({}, size).marginsRemoved(margins); }
    bool operator==(const Paper&) const = default;
};

/// Gives as many sheets as its bands need, and at least one.
struct Page
{
    Paper paper;
    Objects objects; ///< On every sheet.
    QList<Band> bands;

    bool operator==(const Page&) const = default;
};

struct Template
{
    QString dataset;      ///< Where a field is looked for that names no dataset.
    bool repeats = false; ///< All the pages are printed once for each row of `dataset`.
    QList<Page> pages{Page()};

    bool operator==(const Template&) const = default;
};

/// One sheet of paper, filled in: its objects lie from the paper's corner, and their texts are final.
struct Sheet
{
    QSizeF size;
    Objects objects;

    bool operator==(const Sheet&) const = default;
};
using Sheets = QList<Sheet>;

/// Where the bands lie on the paper when each is printed once, in the order of `page.bands`.
QList<QRectF> bandPlaces(const Page& page);

} // namespace kovra::report
