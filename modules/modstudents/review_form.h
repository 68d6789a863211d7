#pragma once

#include "modules/modstudents/governed_majors.h"

namespace kovra::students {

/// The students' waiting change requests, by governed major; each is granted or refused by the institution.
class ReviewForm : public TbaseModuleForm
{
public:
    ReviewForm();
    void FormCreate() override;
    void FormPaint() override;

private:
    bool LoadGovernedMajorCounts();
    void BuildGovernedMajorTree();
    void refreshTree();
    void listRequests();
    void reload();
    void showRequests();
    void review();
    /// Decides the ticked requests at once.
    void decide(bool agree);

    Scope scope_;
    int workStage_ = 0;
    bool inPreparation_ = false;
    Sql reviewQuery_;
    std::optional<GovernedMajors> majors_;
    MemTable requests_{"kbmMemTable3"};
    TreeView* const tree_ = new TreeView("TreeView1");
    Grid* const grid_;
};

} // namespace kovra::students
