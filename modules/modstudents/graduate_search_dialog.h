#pragma once

#include "modules/common/scope.h"

#include <optional>

class QWidget;

namespace kovra::students {

/// Finds the students of one of the two years before the working year, by major, name or student number: the
/// conditions on the records `p`; nothing when the user gave up.
std::optional<Sql> searchGraduates(QWidget* owner, const Scope& scope);

} // namespace kovra::students
