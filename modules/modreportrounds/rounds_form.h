#pragma once

#include "framework/module.h"
#include "modules/modreportrounds/round_lists.h"
#include "modules/modreportrounds/round_prints.h"

namespace kovra::rounds {

/// The open rounds of the working year: entering, reviewing, printing and exporting their figures.
class RoundsForm : public TbaseModuleForm
{
public:
    RoundsForm();

private:
    /// The user's majors, and the round that they and the rows in the grid were loaded for.
    struct Loaded
    {
        QString roundKey;
        RowSet majors;
    };

    void FormCreate() override;
    void loadRounds();
    void loadMajors();
    void enterInstitution();
    void enterMajors();
    void review(int state);
    void showPastRounds();

    Reporter who_;
    RoundLists lists_{who_, Period::Open, this};
    RoundPrints prints_{who_, Period::Open, this};
    std::optional<Loaded> loaded_;
    QWidgetList topUsersButtons_;
};

} // namespace kovra::rounds
