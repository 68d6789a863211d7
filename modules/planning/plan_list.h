#pragma once

#include "framework/forms/searcher.h"
#include "framework/module.h"

namespace kovra::planning {

inline constexpr int kListLimit = 5000;
inline constexpr char kSearchTitle[] = "搜索窗口";

/// A list of a plan form: its table, its grid, the label that counts it, and the query that filled it.
class PlanList
{
public:
    struct Names
    {
        QString table, grid, label;
    };

    /// The caller puts the grid and the label into its layout.
    PlanList(const Names& names, const Columns& columns, const QString& countCaption);

    /// Reports a failure, after which the list is as it was.
    bool load(const Sql& query);
    /// Runs the last query again, if there is one.
    void reload();
    void filter(TSearcher& searcher);

    MemTable table;
    Grid* const grid;
    QLabel* const count;

    /// Sees the rows before they are shown. An Error from it fails the load.
    std::function<void(RowSet&)> prepare;
    bool keepsFilter = false;

private:
    void showCount();

    QString countCaption_;
    Sql query_;
    QString filter_;
};

/// " and `field` like" the name in `box`; nothing, after a warning, when the box is empty.
std::optional<Sql> nameCondition(const QString& field, const QLineEdit& box);

} // namespace kovra::planning
