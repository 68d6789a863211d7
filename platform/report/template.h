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

/// The barcodes that the engine draws, as bars of vectors.
enum class Symbology { Code39, Gs1_128 };

struct Object
{
    enum class Kind { Text, Line, Box, Picture, Circle, Barcode, Chart };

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

    bool grows = false;    ///< A text taller than its rectangle makes its band grow to hold it.
    bool vertical = false; ///< Its characters one below the other.
    double spacing = 0;    ///< Between characters.
    bool html = false;     ///< The text may hold <b>, <br> and <font color>.
    /// "field=value", "field!=value", with the values separated by "|": printed only when it holds.
    QString when;

    Symbology symbology = Symbology::Code39;
    bool humanReadable = true; ///< A barcode's data printed below its bars.

    /// A chart of horizontal bars, one group for each row of `dataset` (those whose `key` matches the
    /// current row's, when given), named by the field `labels`. `series` is "field:title:#rrggbb;…".
    /// Filled in, `text` holds a line for each bar group: its label and values, separated by tabs.
    QString dataset;
    QString key;
    QString labels;
    QString series;
    double maximum = 0; ///< The value of the longest bar; 0 for the greatest value.

    bool operator==(const Object&) const = default;
};
using Objects = QList<Object>;

struct Band
{
    enum class Kind { Title, PageHeader, Data, Detail, Summary, PageFooter, CrossTab };

    Kind kind = Kind::Data;
    double height = 0;
    QString dataset; ///< Empty for the template's.
    Objects objects;

    int rowsPerSheet = 0; ///< A data band's rows on each sheet; 0 for as many as there is room for.
    /// The last sheet is made up with empty rows: to `rowsPerSheet`, or else until the summaries
    /// that follow would no longer fit.
    bool pads = false;
    QColor zebra; ///< The fill of every second row.
    /// A detail band prints, after each row of the data band before it, its rows whose field `key`
    /// equals that row's.
    QString key;

    /// A cross-tab band sums `cellField` for each value of `rowField` (in data order) against each of
    /// `columnField` (sorted), with totals. Its one object is the look of a cell.
    QString rowField;
    QString columnField;
    QString cellField;
    QString corner;         ///< The text of the top left cell.
    QString rowTotal;       ///< The heading of the row of totals.
    QString columnTotal;    ///< The heading of the column of totals.
    double headerWidth = 0; ///< Of the row headings; 0 for a cell's width.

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
    int copies = 1;       ///< The pages are printed this many times, for each row when they repeat.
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
