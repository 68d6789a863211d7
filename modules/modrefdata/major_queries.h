#pragma once

#include "modules/common/scope.h"
#include "modules/modrefdata/major_rules.h"

namespace kovra::refdata {

Sql levelCounts(const Scope& scope);
Sql majorsOfLevel(const Scope& scope, int level);
/// With Chinese column names.
Sql governedMajorsToExport(const Scope& scope);
/// With `zymc`, which compositeKey() makes of an imported row.
Sql majorsWithCompositeKey(const Scope& scope);

Sql pastYearsWithMajors(const Scope& scope);
Sql majorsOfPastYear(const Scope& scope, const QString& year);
Sql majorsToCopy(const Scope& scope);

Sql categoriesOf(Band band);
Sql standardMajorsOf(Band band, int year);

} // namespace kovra::refdata
