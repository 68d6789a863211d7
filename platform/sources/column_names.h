#pragma once

#include "platform/sources/source.h"

#include <limits>

namespace kovra::sources {

/// `names`, cut to `bytes` GBK bytes and numbered where they would clash. One that fits and is the
/// first of its kind stays as it is.
QStringList distinctNames(const QStringList& names, qsizetype bytes = std::numeric_limits<int>::max());

/// The names of a new table's columns. An empty or repeated one is an Error, as are more than `most`.
QStringList checkedNames(const NewColumns& columns, int most);

} // namespace kovra::sources
