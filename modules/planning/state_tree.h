#pragma once

#include "modules/common/major_tree.h"
#include "modules/planning/plan_desk.h"

namespace kovra::planning {

/// The governed majors, each with the numbers of its students by the state of their applications.
class StateTree : public MajorTree
{
public:
    StateTree(const PlanDesk& desk, QWidget* header);

    /// The "where" that lists the selected node's students; nothing for the root.
    std::optional<Sql> selectedConditions() const;

private:
    const PlanDesk& desk_;
};

} // namespace kovra::planning
