#pragma once

#include "modules/common/scope.h"

class QWidget;

namespace kovra::archives {

/// The archives stored and those put on delivery notes in a range of days, compared.
void showReceiving(QWidget* owner, const Scope& scope);

} // namespace kovra::archives
