#pragma once

#include "modules/planning/plan_desk.h"

namespace kovra::planning {

class ReportTab;
class ReviewTab;

/// The form on which plans are reported. One form serves three menu entries: the caption that it is first
/// opened with fixes its plan kind. The office has three tabs; a department has the first one alone.
class PlanForm : public TbaseModuleForm
{
public:
    explicit PlanForm(PlanProfile profile);

    void FormCreate() override;
    void FormPaint() override;

private:
    bool chooseKind();

    PlanDesk desk_;
    QLabel* const hint_;
    ReportTab* report_ = nullptr;
    ReviewTab* review_ = nullptr;
    std::function<void(const QString&)> showCaption_;
    bool started_ = false;
    bool painted_ = false;
};

} // namespace kovra::planning
