#pragma once

#include <QString>

namespace kovra {

// A count or a figure that a reply or a stored row brings may be any number. Arithmetic on one goes through
// these, so that a result out of range is an Error that says so, never an overflow.

/// `count` + `more` as an int. The Error names the count: "图片数量超出范围：2147483647".
int countPlus(qint64 count, qint64 more, const QString& what);

/// `count` as an int, for a count of things, which is never below 0. The Error names it:
/// "图片数量超出范围：-10".
int countOf(qint64 count, const QString& what);

/// `sum` + `more`.
qint64 sumPlus(qint64 sum, qint64 more);
/// `sum` + `more` of figures with fractions, where a result beyond any number is an Error as sumPlus()'s.
double sumPlus(double sum, double more);

/// `figure`, rounded to a whole number, times `count`. The Error names both:
/// "薪酬合计超出范围：10000000000×2147483647".
qint64 roundedTimes(double figure, qint64 count, const QString& what);

/// `sum` / `count` with the quotient truncated, 0 when `count` is 0.
qint64 quotientOf(qint64 sum, qint64 count);

} // namespace kovra
