#pragma once

#include "modules/modreportrounds/round.h"

class QWidget;

namespace kovra::rounds {

/// The majors that have no figures in a round yet.
void listUnreported(const Reporter& who, const Round& round, QWidget* owner);

} // namespace kovra::rounds
