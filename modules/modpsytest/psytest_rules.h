#pragma once

#include "platform/data/row_set.h"

#include <QDate>
#include <optional>

namespace kovra::psytest {

/// Why the statistics cannot run as chosen; nothing when they can.
std::optional<QString> statisticsRefusal(bool kindChosen, const QDate& from, const QDate& to,
                                         bool allCategories, bool categoryChosen);
/// The main factors with their row number in `num`, and `s1`, `s2` and `s3`: a tenth of the grade scores of
/// the factor's comments under its own number, 0 under the others, so that the report sums each factor's
/// grades as it prints the factors.
RowSet reportFactors(const RowSet& factors, const RowSet& comments);
/// A computed number without the noise of binary fractions: "511.00000000000006" as "511".
QString numberShown(const QString& stored);
/// A factor average as the grid shows it: stored times 100, shown with two decimals.
QString averageShown(const QString& stored);

} // namespace kovra::psytest
