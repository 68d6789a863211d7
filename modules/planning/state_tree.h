#pragma once

#include "modules/planning/major_panel.h"
#include "modules/planning/plan_desk.h"

namespace kovra::planning {

/// The governed majors, each with the numbers of its students by the state of their applications.
class StateTree : public MajorPanel
{
public:
    StateTree(const PlanDesk& desk, QWidget* header);

    /// Counts again. After a failure, which it reports, the tree stays as it was.
    bool refresh();
    /// The "where" that lists the selected node's students; nothing for the root.
    std::optional<Sql> selectedConditions() const;

private:
    void FillPlanStateTree(const RowSet& majors, const RowSet& states, const RowSet& unemployed);

    const PlanDesk& desk_;
};

} // namespace kovra::planning
