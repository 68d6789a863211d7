#include "bench/bench.h"
#include "platform/report/output.h"
#include "platform/report/pagination.h"

#include <QTemporaryDir>

namespace kovra::bench {
namespace {

using namespace report;

/// A hand-over list: twenty framed rows a sheet with their number, padding, a barcode, a running sum,
/// and the sheet's count and sum below.
Template listOf(const Fields& fields)
{
    Band header{Band::Kind::PageHeader, 8};
    Band line{.kind = Band::Kind::Data,
              .height = 10,
              .rowsPerSheet = 20,
              .pads = true,
              .zebra = QColor(240, 240, 240)};
    line.objects.append({.rect{0, 0, 10, 10}, .text = "[#sheet-row]", .frame = Qt::LeftEdge | Qt::TopEdge});
    for (int column = 0; column < 6; ++column) {
        const QRectF cell(10 + column * 23, 0, 23, 10);
        header.objects.append({.rect = cell, .text = fields[column].name});
        line.objects.append({.rect = cell, .text = '[' + fields[column].name + ']', .frame = Qt::TopEdge});
    }
    line.objects.append({.kind = Object::Kind::Barcode, .rect{148, 0, 40, 10}, .text = "[f2]"});
    line.objects.append({.rect{0, 0, 30, 10}, .text = "[#sum:f3]", .when = "st!=9"});
    Band footer{Band::Kind::PageFooter, 8};
    footer.objects.append({.rect{0, 0, 190, 8}, .text = "本页[#sheet-count]件 [#sheet-sum:f3] 共[#pages]页"});
    return {.dataset = "students", .pages{{.bands{header, line, footer}}}};
}

/// The time for one list, out of `lists` that are laid out in a run.
double secondsToLayOut(const RowSet& students, int lists)
{
    const Template list = listOf(students.fields());
    const Data data{.datasets{{"students", students}}};
    QList<Sheets> sheets;
    const auto layOut = [&] {
        while (sheets.size() < lists)
            sheets.append(paginate(list, data));
    };
    return seconds(layOut, {}, 1) / lists;
}

/// A run takes only milliseconds. So the lists take turns, in runs of as many rows, and the median counts.
double longAgainstShort()
{
    const RowSet many = studentTable(5000);
    const RowSet few = studentTable(500);
    std::array<double, 41> ratios;
    for (double& ratio : ratios)
        ratio = secondsToLayOut(many, 1) / secondsToLayOut(few, 10);
    std::ranges::sort(ratios);
    return ratios[ratios.size() / 2];
}

/// Sheets of labels, each with a Code 39 and a GS1-128 barcode, written as a PDF.
Sheets labels(int count)
{
    Sheets sheets;
    for (int i = 0; i < count; ++i) {
        if (i % 20 == 0)
            sheets.append({{210, 297}});
        const double top = 10 + i % 20 * 14;
        const QString data = QString::number(2026000000 + i);
        sheets.last().objects.append({.kind = Object::Kind::Barcode, .rect{10, top, 90, 12}, .text = data});
        sheets.last().objects.append({.kind = Object::Kind::Barcode,
                                      .rect{110, top, 90, 12},
                                      .text = data,
                                      .symbology = Symbology::Gs1_128});
    }
    return sheets;
}

double barcodesLongAgainstShort()
{
    const QTemporaryDir folder;
    const Sheets many = labels(5000);
    const Sheets few = labels(500);
    const auto timeOf = [&](const Sheets& sheets) {
        return seconds([&] { writePdf(folder.filePath("labels.pdf"), sheets); }, {}, 3);
    };
    return timeOf(many) / timeOf(few);
}

const Benchmark longList("report_5000_vs_500_rows", longAgainstShort);
const Benchmark barcodes("barcodes_5000_vs_500", barcodesLongAgainstShort);

} // namespace
} // namespace kovra::bench
