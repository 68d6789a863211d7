#pragma once

#include "modules/planning/pq2009/plan_entry.h"

namespace kovra::planning::pq2009 {

/// What the plan dialog lets the user change, and what it says about that.
struct Locks
{
    bool dispatchOpen = false;
    bool employmentOpen = false;
    bool archiveOpen = false;
    bool canSubmit = false;
    QString status;
    QString archiveNote;
};

Locks locksFor(const PlanCase& plan);

} // namespace kovra::planning::pq2009
