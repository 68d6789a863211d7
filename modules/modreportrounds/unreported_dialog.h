#pragma once

#include "framework/module.h"
#include "modules/modreportrounds/round.h"

namespace kovra::rounds {

/// The majors that have no figures in a round yet.
class Tsbsj_wsbzy : public TbaseDialogForm
{
public:
    Tsbsj_wsbzy(const Reporter& who, const Round& round, QWidget* owner);

private:
    MemTable majors_{"kbmMemTable1"};
};

} // namespace kovra::rounds
