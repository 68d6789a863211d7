#pragma once

#include "modules/common/major_tree.h"
#include "modules/planning/plan_desk.h"
#include "modules/planning/plan_list.h"

namespace kovra::planning {

/// Where the office decides on the applications of its departments.
class ReviewTab : public QWidget
{
public:
    explicit ReviewTab(PlanDesk& desk);

    /// After a failure, which it reports, the tree stays as it was.
    bool FillReviewMajorTree();

private:
    void setUpGrid();
    void attachMenus();

    void listMajor();
    /// True when it loaded.
    bool list(ListSource source, const Sql& beforeKind, const Sql& afterKind = {});
    void searchByName();
    void searchByConditions();
    void SetAllReviewTicks(bool ticked);
    void decide(bool agree);
    void edit();
    void enableDecisions();

    PlanDesk& desk_;
    const ReviewProfile& profile_;
    MajorTree* const majors_;
    LineEdit* const name_;
    PlanList list_;
    QPushButton* const agree_;
    QPushButton* const refuse_;
};

} // namespace kovra::planning
