/*
 * Assembles a list screen from its profile and keeps the major tree, the grid and the count in
 * step. Tree nodes, the name box and the search dialog each choose a query, and all of them end in
 * load(), which fills the shared `rows_` and shows the count. loadList() also tells the tree that
 * its node no longer stands for the rows, while filter() narrows the loaded rows without a query.
 * Menu rules read a fresh state() whenever they are asked.
 */
#include "modules/common/list_screen.h"

namespace kovra {

// Members are initialised in the order of their declaration, so `profile_`, `scope_` and `rows_`
// exist when the tree and the grid take them; keep that order in the class.
ListScreen::ListScreen(ListProfile profile, std::map<QString, Handler> commands)
    : profile_(std::move(profile))
    , rows_(profile_.names.table)
    , majors_(new MajorTree(profile_.majors(scope_)))
    , grid_(new Grid(profile_.names.grid, rows_, profile_.columns))
    , nameBox_(new LineEdit(profile_.names.nameBox))
    , count_(label({}, profile_.names.count))
{
    TreeView* tree = majors_->tree();
    tree->setToolTip(profile_.treeHint);
    grid_->setToolTip(profile_.gridHint);
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid_->sortOnTitleClick();

    using namespace layout;
    Splitter{
        majors_,
        grow(Column{
            Line{"姓名", sized(nameBox_, 12),
                 button(profile_.names.search, "搜索(&S)", [this] { searchByName(); }), stretch},
            grow(grid_),
            count_,
        }),
    }
        .attachTo(this);

    popupMenu(tree, profile_.names.treeMenu, {{"N1", "刷新", [this] { refreshTree(); }}});
    on(tree, &TreeView::nodeActivated, this, [this] { listMajor(); });
    onEnter(nameBox_, [this] { searchByName(); });

    QList<Command> entries;
    for (const ListEntry& entry : profile_.menu) {
        if (entry.name.isEmpty()) {
            entries.append(separator);
            continue;
        }
        std::function<bool()> enabled;
        if (entry.enabled)
            enabled = [this, rule = entry.enabled] { return rule(state()); };
        entries.append(Command{entry.name, entry.text, handlerOf(entry, commands), enabled});
    }
    menu_ = popupMenu(grid_, profile_.names.listMenu, entries);
}

Handler ListScreen::handlerOf(const ListEntry& entry, const std::map<QString, Handler>& commands)
{
    switch (entry.action) {
    case ListAction::Own:
        // Returns a copy, since `commands` ends with the constructor. An entry whose name has no
        // command gets an empty handler.
        return commands.contains(entry.name) ? commands.at(entry.name) : Handler();
    case ListAction::TickAll:
        return [this] { grid_->SetAllTicks(true); };
    case ListAction::UntickAll:
        return [this] { grid_->SetAllTicks(false); };
    case ListAction::TickSelected:
        return [this] { grid_->SetSelectedTicks(true); };
    case ListAction::UntickSelected:
        return [this] { grid_->SetSelectedTicks(false); };
    case ListAction::Search:
        return [this, title = entry.text] { search(title); };
    case ListAction::Filter:
        return [this, title = entry.text] { filter(title); };
    }
    return {};
}

ListState ListScreen::state() const
{
    const std::optional<GridColumn> column = grid_->menuColumn();
    return {.scopeKnown = scopeKnown_,
            .isOpen = rows_.isOpen(),
            .hasRows = !rows_.isEmpty(),
            .roleMode = roleMode_,
            .column = column ? column->field : QString()};
}

void ListScreen::updateWhere(const QString& field, const QVariant& value, const FieldValues& values)
{
    rows_.updateWhere(fieldEquals(field, value), values);
}

void ListScreen::listMajor()
{
    // A node whose key is not positive loads nothing and leaves the list as it is.
    const qint64 major = nodeKey(majors_->tree()->selectedNode());
    // On a failed load listSelected() moves the selection back, so that it matches the rows still
    // shown.
    if (major > 0)
        majors_->listSelected([&] { return load(profile_.queries.ofMajor(scope_, major)); });
}

bool ListScreen::loadList(const Sql& query)
{
    if (!load(query))
        return false;
    // With the node forgotten, a later failed load from the tree clears the selection instead of
    // going back to a node whose rows are gone.
    majors_->listedElsewhere();
    return true;
}

bool ListScreen::load(const Sql& query)
{
    if (!attempt("查询失败！", [&] { svr->execQuery(query, rows_); }))
        return false;
    // Comes before showCount(), which counts the rows that the filter lets through.
    rows_.clearFilter();
    grid_->fitColumns();
    showCount();
    grid_->setFocus();
    return true;
}

void ListScreen::showCount()
{
    count_->setText(profile_.count.arg(rows_.recordCount()));
}

void ListScreen::searchByName()
{
    const QString name = trim(nameBox_->text());
    if (!name.isEmpty())
        loadList(profile_.queries.named(scope_, name));
}

TSearcher& ListScreen::searcher()
{
    // Made at first use and kept, so search and filter share one dialog; as a child of the form it
    // is deleted with it.
    if (!searcher_)
        searcher_ = new TSearcher(this, profile_.searchItems());
    return *searcher_;
}

void ListScreen::search(const QString& title)
{
    // Without conditions from the dialog no query runs and the present rows stay.
    if (const std::optional<Sql> conditions = searcher().search(title))
        loadList(profile_.queries.where(scope_, *conditions));
}

void ListScreen::filter(const QString& title)
{
    if (!searcher().filter(title, rows_))
        return;
    showCount();
    grid_->setFocus();
}

} // namespace kovra
