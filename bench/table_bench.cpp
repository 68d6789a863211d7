/*
 * Sets the cost of loading, storing, painting, sorting and ticking a table of 100,000 rows against
 * a yardstick: zlib, the size of the stream, std::stable_sort, or the same work on a smaller
 * table. The large stream is made once and shared, and it is always made outside the measured
 * work.
 */
#include "bench/bench.h"
#include "framework/connection/server.h"
#include "platform/data/table_stream.h"
#include "platform/widgets/grid.h"

#include <malloc.h>
#include <zlib.h>

namespace kovra::bench {
namespace {

const QByteArray& bigStream()
{
    static const QByteArray stream = studentStream(100'000);
    return stream;
}

double loadVsInflate()
{
    const QByteArray reply = qCompress(bigStream()).mid(4); // Less Qt's length prefix.
    QByteArray ready(bigStream().size(), '\0');
    const double inflating = seconds([&] {
        // uncompress() reads the room in the buffer from this variable and overwrites it with the
        // length of the output, so it is set anew in each run.
        uLongf size = uLongf(ready.size());
        uncompress(reinterpret_cast<Bytef*>(ready.data()), &size,
                   reinterpret_cast<const Bytef*>(reply.data()), uLong(reply.size()));
    });
    MemTable table;
    pub::TZlib inflater;
    return seconds([&] { table.load(pub::readTableReply(reply, inflater)); }, [&] { table.close(); })
           / inflating;
}

double memoryVsReply()
{
    // glibc serves large blocks by mmap and counts them in hblkhd, apart from the smaller ones in
    // uordblks. A big table may use both.
    const auto inUse = [] { return double(mallinfo2().uordblks + mallinfo2().hblkhd); };
    // Fetched before the first reading, or else the memory of the stream itself would count as the
    // table's.
    const QByteArray& stream = bigStream();
    const double before = inUse();
    MemTable table;
    table.load(readTableStream(stream));
    return (inUse() - before) / double(stream.size());
}

double painting(const QByteArray& stream)
{
    MemTable table;
    table.load(readTableStream(stream));
    // Each run builds a new grid over the loaded table. If the cost depends only on the rows in
    // view, the ratio of 100,000 to 1,000 rows stays near 1.
    return seconds([&] {
        Grid grid("grid", table);
        grid.resize(1200, 700);
        grid.grab();
    });
}

double sortVsStd()
{
    const RowSet rows = readTableStream(bigStream());
    QStringList names;
    // The names are filled in again before each run, since sorting a list that is already in order
    // would be quicker.
    const double plain =
        seconds([&] { std::stable_sort(names.begin(), names.end()); }, [&] { names = rows.texts("xm"); });
    MemTable table;
    return seconds([&] { table.sort("xm"); }, [&] { table.load(rows); }) / plain;
}

double ticking(const QByteArray& stream)
{
    MemTable table;
    Grid grid("grid", table, {tickColumn("st", "选择"), {"xm", "姓名"}});
    table.load(readTableStream(stream));
    grid.show();
    // Unticking beforehand, untimed, leaves every run the same ticks to set.
    return seconds([&] { grid.SetAllTicks(true); }, [&] { grid.SetAllTicks(false); });
}

const Benchmark kBenchmarks[]{
    {"load_vs_inflate", loadVsInflate},
    {"memory_vs_reply", memoryVsReply},
    {"paint_100k_vs_1k", [] { return painting(bigStream()) / painting(studentStream(1000)); }},
    {"sort_vs_std", sortVsStd},
    {"tick_all_100k_vs_10k", [] { return ticking(bigStream()) / ticking(studentStream(10'000)); }},
};

} // namespace
} // namespace kovra::bench
