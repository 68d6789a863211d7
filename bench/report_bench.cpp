#include "bench/bench.h"
#include "platform/report/pagination.h"

namespace kovra::bench {
namespace {

using namespace report;

Template listOf(const Fields& fields)
{
    Band header{Band::Kind::PageHeader, 8};
    Band line{Band::Kind::Data, 8};
    for (int column = 0; column < 8; ++column) {
        const QRectF cell(column * 23, 0, 23, 8);
        header.objects.append({.rect = cell, .text = fields[column].name});
        line.objects.append({.rect = cell, .text = '[' + fields[column].name + ']'});
    }
    return {.dataset = "students", .pages{{.bands{header, line}}}};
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

const Benchmark longList("report_5000_vs_500_rows", longAgainstShort);

} // namespace
} // namespace kovra::bench
