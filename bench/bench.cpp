/*
 * Gathers the benchmarks by name while namespace-scope objects are constructed, then runs those
 * named on the command line, or else all in the order of their names, and prints each ratio.
 */
#include "bench/bench.h"

#include "platform/widgets/look.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMap>

#include <cstdio>

namespace kovra::bench {
namespace {

// A static inside the function exists by the first insert, whichever source file's Benchmark
// objects are constructed first.
QMap<QString, double (*)()>& benchmarks()
{
    static QMap<QString, double (*)()> all;
    return all;
}

} // namespace

Benchmark::Benchmark(const char* name, double (*ratio)())
{
    benchmarks().insert(name, ratio);
}

double seconds(const std::function<void()>& work, const std::function<void()>& prepare, int runs)
{
    qint64 shortest = std::numeric_limits<qint64>::max();
    for (int run = 0; run < runs; ++run) {
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        // Other work on the machine can only lengthen a run, so the shortest is the closest to the
        // true cost.
        shortest = std::min(shortest, timer.nsecsElapsed());
    }
    return double(shortest) / 1e9;
}

} // namespace kovra::bench

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    kovra::applyLook(application);
    const auto& all = kovra::bench::benchmarks();
    for (const QString& name : argc > 1 ? QApplication::arguments().mid(1) : all.keys()) {
        // Checked as its turn comes, so the benchmarks named before an unknown one have already
        // run.
        if (!all.contains(name)) {
            qCritical("%s is none of: %s", qPrintable(name), qPrintable(all.keys().join(' ')));
            return 1;
        }
        std::printf("%s: %s\n", qPrintable(name), qPrintable(QString::number(all[name](), 'f', 2)));
        std::fflush(stdout);
    }
}
