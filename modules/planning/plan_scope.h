#pragma once

#include "modules/common/scope.h"
#include "modules/planning/plan_terms.h"

// What the queries of plan reporting are asked with; no widget.
namespace kovra::planning {

/// Whose students a form shows, and what it reports about them.
struct PlanScope : Scope
{
    PlanKind kind = NoPlanKind;
    /// The integer codes that count as employed; may be empty.
    QStringList employedCodes;
};

/// What a list was asked for with.
enum class ListSource { Tree, Search, Number };

} // namespace kovra::planning
