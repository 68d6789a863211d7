/*
 * Does arithmetic on figures of any size and throws an Error where the result would not fit.
 * Counts are narrowed to int after a check, while sums keep their type.
 */
#include "platform/data/counts.h"

#include "platform/data/error.h"
#include "platform/data/text.h"

#include <QtNumeric>

#include <cmath>
#include <limits>

namespace kovra {
namespace {

const QString kSumOutOfRange = "合计超出了可以计算的范围！";

bool isInt(qint64 number)
{
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

} // namespace

int countPlus(qint64 count, qint64 more, const QString& what)
{
    qint64 result = 0;
    // The sum is checked as a qint64 first and then against int: 2147483647 plus 1 passes the
    // first test and fails the second.
    if (qAddOverflow(count, more, &result) || !isInt(result))
        throw Error(concat(what, "超出范围：", count));
    return int(result);
}

int countOf(qint64 count, const QString& what)
{
    if (count < 0 || !isInt(count))
        throw Error(concat(what, "超出范围：", count));
    return int(count);
}

qint64 sumPlus(qint64 sum, qint64 more)
{
    qint64 result = 0;
    if (qAddOverflow(sum, more, &result))
        throw Error(kSumOutOfRange);
    return result;
}

double sumPlus(double sum, double more)
{
    const double result = sum + more;
    if (!std::isfinite(result))
        throw Error(kSumOutOfRange);
    return result;
}

qint64 roundedTimes(double figure, qint64 count, const QString& what)
{
    // 2^63 is the first double beyond the range; the rounding of a smaller one stays inside it.
    constexpr double kBeyond = 9223372036854775808.0;
    qint64 result = 0;
    const double whole = std::round(figure);
    // The negated comparison also catches NaN, and it comes before the cast, which is undefined
    // for values outside qint64. A figure of 2.5 with a count of 4 gives 3×4 = 12.
    if (!(std::abs(whole) < kBeyond) || qMulOverflow(qint64(whole), count, &result))
        throw Error(concat(what, "超出范围：", QString::number(figure, 'g', 16), "×", count));
    return result;
}

qint64 quotientOf(qint64 sum, qint64 count)
{
    if (count == 0)
        return 0;
    // The one quotient that does not fit: the lowest qint64 has no positive counterpart.
    if (count == -1 && sum == std::numeric_limits<qint64>::min())
        throw Error(kSumOutOfRange);
    return sum / count;
}

} // namespace kovra
