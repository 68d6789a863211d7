#pragma once

#include "framework/module.h"
#include "modules/planning/plan_terms.h"
#include "platform/widgets/binding.h"

namespace kovra::planning {

/// The page of the office's plan dialog that lists a student's applications, newest first, when asked to.
class HistoryPage : public QWidget
{
public:
    using Query = std::function<Sql(int studentKey)>;
    /// Takes a past application over into the dialog's editors.
    using Copy = std::function<void(const Row& application)>;

    HistoryPage(const Columns& columns, Query query, Copy copy);

    /// Empties the page for the next student.
    void reset(int studentKey, PlanKind kind);

private:
    void load();

    Query query_;
    MemTable applications_{"kbmMemTable1"};
    Binding decisions_;
    int studentKey_ = 0;
    PlanKind kind_ = NoPlanKind;
};

} // namespace kovra::planning
