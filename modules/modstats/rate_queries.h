#pragma once

#include "modules/common/scope.h"

#include <QDate>

namespace kovra::stats {

/// What the employment rate is counted over: whose students, up to which day of review, and by which formula.
struct RateTerms
{
    Scope scope;
    QDate cutOff;
    QStringList takingPart; ///< Unit natures, `dwxz_h`.
    QStringList employed;   ///< Employer types, `yrdw_h`.
};

enum class Grouping { Major, Campus, Department, DispatchNature, EmployerType, Industry, Region, Occupation };
inline constexpr int kGroupingCount = 8;

/// The captions of the groupings, in their order.
extern const QStringList kGroupingNames;

/// Whether a grouping's rows are counted over the major's columns, rather than over a code table.
bool isByMajor(Grouping grouping);

/// The managing authority's formula: `fz`, `fm`.
Sql rateFormula(int authority);

/// The figures of one grouping, before its totals.
Sql rateFigures(Grouping grouping, const RateTerms& terms);

/// The students who take part in employment by their own record but whose employer type is not counted.
Sql studentsNotCounted(const RateTerms& terms);

} // namespace kovra::stats
