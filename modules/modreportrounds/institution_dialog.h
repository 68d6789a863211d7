#pragma once

#include "modules/modreportrounds/round.h"

#include <optional>

class QWidget;

namespace kovra::rounds {

/// The institution's own figures of a round, entered for `roundRow`, a row of the round
/// list: those that the server took; nothing when it took none.
std::optional<FieldValues> enterInstitutionFigures(const Reporter& who, const Row& roundRow, QWidget* owner);

} // namespace kovra::rounds
