#pragma once

#include "framework/connection/request.h"
#include "modules/planning/pq2009/plan_entry.h"

namespace kovra::planning::pq2009 {

/// The student's row as it is with the entry in it. Employment information that is not `complete` is dropped.
FieldValues enteredValues(const PlanCase& plan, const PlanEntry& entry, bool complete);

/// The request for `entered`, the student's row with enteredValues().
pub::RequestFields planRecord(const PlanCase& plan, const Row& entered);

/// Whether `entered` differs from the row that was opened in one of the values that count as a change.
bool isChanged(const PlanCase& plan, const Row& entered, QDate signedOn);

} // namespace kovra::planning::pq2009
