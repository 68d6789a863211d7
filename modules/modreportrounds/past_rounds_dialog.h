#pragma once

#include "modules/modreportrounds/round.h"

class QWidget;

namespace kovra::rounds {

/// The ended rounds of the last three years. It changes nothing.
void viewPastRounds(const Reporter& who, QWidget* owner);

} // namespace kovra::rounds
