#pragma once

#include "modules/modreportrounds/round.h"
#include "platform/report/report.h"
#include "platform/widgets/layout.h"

class QCheckBox;
class QComboBox;

namespace kovra::rounds {

/// The two prints of a round, and the controls that steer them.
class RoundPrints
{
public:
    RoundPrints(const Reporter& who, Period period, QWidget* owner);

    /// To be laid out once.
    layout::Item controls() const;
    // Without a round these do nothing.
    void printInstitution(const std::optional<Round>& round);
    void printMajors(const std::optional<Round>& round);

private:
    const Reporter& who_;
    Period period_;
    QCheckBox* design_;
    QComboBox* band_;
    report::Report institution_;
    report::Report degreeCategories_;
    report::Report collegeCategories_;
};

} // namespace kovra::rounds
