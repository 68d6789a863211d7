#pragma once

#include "modules/modreportrounds/round_lists.h"
#include "modules/modreportrounds/round_prints.h"

namespace kovra::rounds {

/// The ended rounds of the last three years. It changes nothing.
class PastRoundsDialog : public TbaseDialogForm
{
public:
    PastRoundsDialog(const Reporter& who, QWidget* owner);

private:
    RoundLists lists_;
    RoundPrints prints_;
};

} // namespace kovra::rounds
