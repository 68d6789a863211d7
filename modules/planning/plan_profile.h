#pragma once

#include "framework/forms/searcher.h"
#include "framework/module.h"
#include "modules/planning/plan_scope.h"

/// What a package tells the plan form in order to make it its own.
namespace kovra::planning {

/// The list that a student was opened from.
enum class OpenMode { Report = 1, Review = 2, Resubmit = 3 };

/// The dialog in which one student's plan is edited and submitted.
class PlanEditor : public TbaseDialogForm
{
public:
    using TbaseDialogForm::TbaseDialogForm;

    /// Runs modally on the current record of `list`. Only an accepted submission changes that record, or
    /// in a review removes it; the result is then true.
    virtual bool edit(MemTable& list, OpenMode mode, PlanKind kind) = 0;
};

/// What an entry of a pop-up menu does. Each menu knows those that make sense in it.
enum class Action {
    None, ///< A separator.
    View,
    Edit,
    History,
    Search,
    Filter,
    Refresh,
    ShowTree,
    HideTree,
    ListUnprinted,
    ListPrinted,
    Export,
    ExportAgreed,
    ExportRedispatch,
};

struct MenuEntry
{
    QString name;
    QString text;
    Action action = Action::None;
};
using Menu = QList<MenuEntry>;

/// The pop-up menu of a report list as `side` has it, in the plan packages new and earlier alike: `first`,
/// then the history, the search, the filter, the tree and the refresh, then `afterRefresh`, and the two
/// exports last.
Menu reportListMenu(Side side, const Menu& first = {}, const Menu& afterRefresh = {});

/// Called once at the start-up. It may ask the server, and throw.
using SearchItems = std::function<QList<TSearchItem>()>;

/// A list's query up to its "where".
using ListQuery = std::function<Sql(const PlanScope&, ListSource)>;

/// The state tree and the student list.
struct ReportProfile
{
    /// The condition on `p_pq p` that finds the unemployed, beginning " and ".
    std::function<Sql(const PlanScope&)> unemployed;
    bool countsDeferrals = false;
    Menu treeMenu;

    /// Calls the student `p` and the current application `pq`; `zt` gets the state text.
    ListQuery students;
    Columns columns;
    SearchItems searchItems;
    Menu listMenu;
    /// Whether a filter outlasts the next load.
    bool keepsFilter = false;
    /// The search by student number and the batch query. With them, a name or a number opens the student
    /// when just one is found; without them, a number opens the first that is found.
    bool hasFurtherSearches = false;

    std::function<Sql(const PlanScope&)> agreedPlans;
};

/// The office's review of its departments' applications.
struct ReviewProfile
{
    /// Whether the tree is sorted, and names each major's department.
    bool treeByDepartment = false;
    /// Calls the student `t` and the application `pq`; has the tick `xz`, `btyyy` and the key `sq_h`.
    ListQuery applications;
    /// Those after the tick and the reason.
    Columns columns;
    bool columnsMove = false;
    /// They serve the submitted applications as well.
    SearchItems searchItems;

    std::function<QString(PlanKind)> action;
    /// What follows `agreeCnt` in the request for a decision on `count` applications.
    std::function<RequestFields(PlanKind, bool agree, int count)> closingFields;
};

/// The office's query of submitted applications.
struct SubmittedProfile
{
    /// `conditions` begins " where ", and calls the student `t` and the application `pq`. `decidedByCentre`
    /// tells that it asks for the centre's agreements or refusals.
    std::function<Sql(const PlanScope&, const Sql& conditions, bool decidedByCentre)> applications;
    /// The table behind Action::ExportRedispatch, read with each query. May be empty.
    std::function<Sql(const PlanScope&, const Sql& conditions)> redispatches;
    Columns columns;
    Menu menu;
    bool modifiesRates = false;
    /// Whether the box that holds the year that is queried is shown.
    bool showsYear = false;
};

struct PlanProfile
{
    Side side = Side::Office;
    /// The object name of the history dialog.
    QString historyDialog;
    /// Null when the dialog cannot be built, after it has said why.
    std::function<PlanEditor*(QWidget* owner)> makeEditor;
    ReportProfile report;

    // For the office only.
    ReviewProfile review;
    SubmittedProfile submitted;
};

} // namespace kovra::planning
