#pragma once

#include "framework/forms/searcher.h"
#include "modules/common/list_state.h"
#include "modules/common/major_tree.h"

/// A list screen: the governed majors on the left, and on the right a box that finds rows by name, the
/// grid of rows with a pop-up menu of commands, and their count. A screen is its profile and its commands.
namespace kovra {

/// What a list screen asks the server for. Each query has the list's fields.
struct ListQueries
{
    /// No rows: it opens the list, so that a first record can be added.
    std::function<Sql(const Scope&)> empty;
    /// The rows of a major, by key.
    std::function<Sql(const Scope&, qint64 major)> ofMajor;
    /// The rows whose name contains the text of the name box, trimmed.
    std::function<Sql(const Scope&, const QString& name)> named;
    /// The rows that meet the search dialog's conditions.
    std::function<Sql(const Scope&, const Sql& conditions)> where;
};

/// What an entry of the list's menu does: one of the commands that every list has, or the screen's own.
enum class ListAction { Own, TickAll, UntickAll, TickSelected, UntickSelected, Search, Filter };

struct ListEntry
{
    QString name; ///< The object name; empty for a separator.
    QString text; ///< Also the title of the search dialog that the entry opens.
    ListAction action = ListAction::Own;
    /// Asked each time the menu opens; empty means always.
    std::function<bool(const ListState&)> enabled;
};

struct ListProfile
{
    /// The tree, for the scope that the screen reads at its start.
    std::function<MajorTreeProfile(const Scope&)> majors;
    QString treeHint;

    struct Names
    {
        QString table, grid, nameBox, search, count, treeMenu, listMenu;
    };
    Names names;
    QString gridHint;
    Columns columns;
    /// What the count label says, the number standing for "%1".
    QString count;

    ListQueries queries;
    /// The search dialog's items, asked for at the first search or filter.
    std::function<QList<TSearchItem>()> searchItems;
    QList<ListEntry> menu;
};

/// What the commands that work on a list from other files see of it: its rows, not its widgets.
class ListRows
{
public:
    /// The window that their dialogs and messages belong to.
    virtual QWidget* owner() = 0;
    /// Whether the list is open and has rows.
    virtual bool hasRows() const = 0;
    /// The row that the menu's commands mean.
    virtual Row current() const = 0;
    /// The rows whose tick is set, in list order.
    virtual RowSet ticked() const = 0;
    /// Writes `values` into the rows whose `field` holds `value`.
    virtual void updateWhere(const QString& field, const QVariant& value, const FieldValues& values) = 0;

protected:
    ~ListRows() = default;
};

class ListScreen : public TbaseModuleForm, public ListRows
{
protected:
    /// `commands` run the entries of ListAction::Own, by entry name.
    ListScreen(ListProfile profile, std::map<QString, Handler> commands);

    /// Loads the rows that `query` finds and shows them; "查询失败！" on a failure, which keeps the rows.
    bool loadList(const Sql& query);
    /// "当前…" with the number of rows that the filter lets through.
    void showCount();
    /// Asks for the majors and their figures again; a failure leaves the tree as it was.
    void refreshTree() { majors_->refresh(); }
    /// The majors and figures of the last refresh that succeeded.
    const std::optional<MajorFigures>& majors() const { return majors_->figures(); }
    QMenu& listMenu() const { return *menu_; }
    /// What the entries' rules see now.
    ListState state() const;
    /// For ListState: whether the scope was read whole, and the user's roles on the screen's scale.
    bool scopeKnown_ = false;
    int roleMode_ = 0;

    // ListRows
    QWidget* owner() override { return this; }
    bool hasRows() const override { return rows_.isOpen() && !rows_.isEmpty(); }
    Row current() const override { return rows_.current(); }
    RowSet ticked() const override { return grid_->tickedRows(); }
    void updateWhere(const QString& field, const QVariant& value, const FieldValues& values) override;

    const ListProfile profile_;
    Scope scope_;
    MemTable rows_;
    MajorTree* const majors_;
    Grid* const grid_;

private:
    void listMajor();
    /// Loads without forgetting the node that the rows came from.
    bool load(const Sql& query);
    void searchByName();
    void search(const QString& title);
    void filter(const QString& title);
    TSearcher& searcher();
    Handler handlerOf(const ListEntry& entry, const std::map<QString, Handler>& commands);

    LineEdit* const nameBox_;
    QLabel* const count_;
    QMenu* menu_ = nullptr;
    TSearcher* searcher_ = nullptr;
};

} // namespace kovra
