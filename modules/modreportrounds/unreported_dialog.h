#pragma once

#include "framework/module.h"
#include "modules/modreportrounds/round.h"

namespace kovra::rounds {

/// The majors that have no figures in a round yet.
class UnreportedDialog : public TbaseDialogForm
{
public:
    UnreportedDialog(const Reporter& who, const Round& round, QWidget* owner);

private:
    MemTable majors_{"kbmMemTable1"};
};

} // namespace kovra::rounds
