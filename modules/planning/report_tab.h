#pragma once

#include "modules/planning/plan_list.h"
#include "modules/planning/state_tree.h"

namespace kovra::planning {

/// The state tree beside the student list with its searches: the office's first tab, and the whole of a
/// department's form.
class ReportTab : public QWidget
{
public:
    /// `header`, if any, stands above the tree.
    explicit ReportTab(PlanDesk& desk, QWidget* header = nullptr);

    bool refreshTree() { return tree_->refresh(); }

private:
    layout::Item numberBoxes();
    QWidget* batchPanel();
    void attachMenus();

    void listNode();
    bool search(const Sql& condition, ListSource source = ListSource::Search);
    void searchByName();
    void searchByNumber(const QString& whenEmpty, const QString& field, const QString& number);
    void searchByConditions();
    void searchBatch(const QString& field, const QString& values);
    void editIfAlone();
    void edit() { desk_.edit(list_.table, OpenMode::Report); }
    void exportAgreedPlans();

    PlanDesk& desk_;
    const ReportProfile& profile_;
    StateTree* const tree_;
    LineEdit* const name_;
    PlanList list_;
};

} // namespace kovra::planning
