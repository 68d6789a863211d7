#pragma once

#include "modules/planning/plan_profile.h"

namespace kovra::planning {

class HistoryDialog;

/// What the tabs of one plan form share: its profile, its scope and its dialogs.
class PlanDesk
{
public:
    PlanDesk(QWidget* form, PlanProfile profile);

    /// Reads the scope and the search items. Throws an Error.
    void start();

    /// Opens the current record in the plan dialog. True when it was submitted.
    bool edit(MemTable& list, OpenMode mode);
    void showHistory(const MemTable& list);
    void exportTable(MemTable& table) const;
    /// exportTable(), unless there is nothing to export.
    void exportRows(MemTable& table) const;

    const PlanProfile profile;
    PlanScope scope;
    TSearcher* const studentSearcher;
    TSearcher* const applicationSearcher;

private:
    QWidget* const form_;
    PlanEditor* editor_ = nullptr;
    HistoryDialog* history_ = nullptr;
};

/// A tab of the plan form, and what fills it when the form opens: false when that failed.
struct PlanTab
{
    QWidget* widget = nullptr;
    std::function<bool()> fill;
};

/// Gives `widget` the pop-up menu `entries`.
void attachMenu(QWidget* widget, const QString& name, const Menu& entries,
                const std::map<Action, Handler>& handlers);

} // namespace kovra::planning
