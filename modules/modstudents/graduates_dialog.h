#pragma once

#include "modules/common/scope.h"

class QWidget;

namespace kovra::students {

/// The earlier graduates that a search found; the ticked ones are moved into the working year, and
/// each move adds a line to a memo. `conditions` on the records `p` already name the institution.
void showGraduates(QWidget* owner, const Sql& conditions, int year);

} // namespace kovra::students
