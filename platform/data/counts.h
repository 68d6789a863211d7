#pragma once

#include <QString>

namespace kovra {

// A count or a figure that a reply or a stored row brings may be any number. Arithmetic on one goes through
// these, so that a result out of range is an Error that says so, never an overflow.

/// `count` + `more` as an int. The Error names the count: "图片数量超出范围：2147483647".
int countPlus(qint64 count, qint64 more, const QString& what);

/// `sum` + `more`.
qint64 sumPlus(qint64 sum, qint64 more);

} // namespace kovra
