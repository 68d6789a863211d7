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
    MemTable requests_{"kbmMemTable3"};
    MajorTree* const majors_;
    Grid* const grid_;
};

} // namespace kovra::students
