#pragma once

#include "framework/module.h"
#include "modules/common/scope.h"
#include "modules/modrefdata/major_dialog.h"

namespace kovra::refdata {

/// The majors of the working year, one education level at a time.
class MajorListPage : public QWidget
{
public:
    MajorListPage(QWidget* form, const Scope& scope);

    /// Fetches the look-up tables. Throws an Error.
    void loadCodes();
    /// Opens the empty list and counts the levels.
    void start();

private:
    void addMenus();
    std::optional<RowSet> QueryLevelCounts();
    void FillLevelTree(const RowSet& counts);
    void countLevels();
    void showLevel();
    void showCount();
    void applyFilter();
    void add();
    void change();
    void removeCurrent();
    void removeTicked();
    void deleteOnServer(const Row& major);
    void tickSelection(bool ticked);
    void exportGoverned();

    QWidget* const form_;
    const Scope& scope_;
    RowSet levels_;
    MemTable majors_{"majors"};
    MajorDialog* const dialog_;
    TreeView* const tree_ = new TreeView("TreeView1");
    TreeNode* const root_ = addNode(tree_->nodes(), "院校专业", 0);
    /// The level whose majors the list shows.
    qint64 listedLevel_ = kNoKey;
    LineEdit* const name_ = new LineEdit("nameFilter");
    LineEdit* const campus_ = new LineEdit("campusFilter");
    LineEdit* const department_ = new LineEdit("departmentFilter");
    Grid* const grid_;
    QLabel* const count_ = label({}, "majorCount");
};

} // namespace kovra::refdata
