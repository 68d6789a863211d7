#include "bench/bench.h"
#include "platform/report/pagination.h"

namespace kovra::bench {
namespace {

using namespace report;

double secondsToLayOut(int rows)
{
    const RowSet students = studentTable(rows);
    Band header{Band::Kind::PageHeader, 8};
    Band line{Band::Kind::Data, 8};
    for (int column = 0; column < 8; ++column) {
        const QRectF cell(column * 23, 0, 23, 8);
        header.objects.append({.rect = cell, .text = students.fields()[column].name});
        line.objects.append({.rect = cell, .text = '[' + students.fields()[column].name + ']'});
    }
    const Template list{.dataset = "students", .pages{{.bands{header, line}}}};
    const Data data{.datasets{{"students", students}}};
    // The sheets are kept, so that the short list does not get the warm memory of its previous run.
    QList<Sheets> kept;
    return seconds([&] { kept.append(paginate(list, data)); }, {}, 9);
}

const Benchmark longList("report_5000_vs_500_rows",
                         [] { return secondsToLayOut(5000) / secondsToLayOut(500); });

} // namespace
} // namespace kovra::bench
