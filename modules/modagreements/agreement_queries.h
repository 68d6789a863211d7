#pragma once

#include "modules/common/scope.h"

namespace kovra::agreements {

/// What the search boxes hold, trimmed.
struct Criteria
{
    QString names;
    QString major;
    QString numbers;
    QString campus;
    QString department;
    QString firstBarcode;
    QString lastBarcode;
    enum class Range { Any, Bound, Unbound } range = Range::Any;
};

/// The search of the issue form, or nothing with `refusal` set when no box counts or a barcode is no number.
struct Search
{
    Sql sql;
    QString refusal;
};
Search issueSearch(const Scope& scope, const Criteria& criteria);
/// The management form's: bound students only, names and numbers not split, no binding time or tick.
Search managementSearch(const Scope& scope, const Criteria& criteria);

Sql bindingHistory(const QString& student);

/// Students, unbound, bound and rebound, grouped by "校区", "系", "专业" or "班级".
Sql bindingCounts(const Scope& scope, const QString& grouping);

} // namespace kovra::agreements
