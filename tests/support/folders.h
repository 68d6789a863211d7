#pragma once

#include <QString>

namespace kovra::test {

/// The top of the source tree, ending with "/".
QString sourceFolder();
/// Where the programs and packages were built, ending with "/".
QString binFolder();

} // namespace kovra::test
