#include "platform/data/counts.h"

#include "platform/data/error.h"
#include "platform/data/text.h"

#include <QtNumeric>

#include <limits>

namespace kovra {

int countPlus(qint64 count, qint64 more, const QString& what)
{
    qint64 result = 0;
    if (qAddOverflow(count, more, &result) || result < std::numeric_limits<int>::min()
        || result > std::numeric_limits<int>::max())
        throw Error(concat(what, "超出范围：", count));
    return int(result);
}

qint64 sumPlus(qint64 sum, qint64 more)
{
    qint64 result = 0;
    if (qAddOverflow(sum, more, &result))
        throw Error("合计超出了可以计算的范围！");
    return result;
}

} // namespace kovra
