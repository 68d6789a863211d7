#pragma once

#include "modules/planning/plan_desk.h"
#include "modules/planning/plan_list.h"

namespace kovra::planning {

/// Where the office finds submitted applications by their state and date, and modifies them.
class SubmittedTab : public QWidget
{
public:
    explicit SubmittedTab(PlanDesk& desk);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString year() const;
    bool hasState() const { return state_->currentIndex() > 0; }
    void askFurtherConditions();
    void describeConditions();
    Sql conditions() const;
    void query();
    void edit();

    PlanDesk& desk_;
    const SubmittedProfile& profile_;
    LineEdit* const year_;
    QComboBox* const state_;
    DateEdit* const from_;
    DateEdit* const to_;
    MemoEdit* const description_;
    PlanList list_;
    MemTable redispatches_{"kbmMemTable8"};
    Sql extraWhere_;
    QStringList extraWhereLines_;
};

} // namespace kovra::planning
