#include "tests/support/folders.h"

namespace kovra::test {

QString sourceFolder()
{
    return FENDREL_SOURCE "/";
}

QString binFolder()
{
    return FENDREL_BIN "/";
}

} // namespace kovra::test
