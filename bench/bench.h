#pragma once

#include "platform/data/row_set.h"

#include <functional>

/// Each benchmark is a ratio of two measurements taken in one run, so it says the same on any machine.
namespace kovra::bench {

/// Define one at namespace scope to add it to `./dev bench`.
struct Benchmark
{
    Benchmark(const char* name, double (*ratio)());
};

/// The shortest of a few runs. `prepare` runs before each, untimed.
double seconds(const std::function<void()>& work, const std::function<void()>& prepare = {}, int runs = 5);

/// The table stream of a list like that of the students: 62 columns, about 500 bytes a row.
QByteArray studentStream(int rows);
RowSet studentTable(int rows);

} // namespace kovra::bench
