#pragma once

#include "modules/common/scope.h"

class QWidget;

namespace kovra::refdata {

/// Copies the ticked ones of last year's majors into the working year.
QWidget* newMajorCopyPage(const Scope& scope);

} // namespace kovra::refdata
