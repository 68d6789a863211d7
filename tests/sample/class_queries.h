#pragma once

#include "modules/common/scope.h"

namespace kovra::sample {

/// The institution's classes of the working year, by name.
Sql classesOf(const Scope& scope);

} // namespace kovra::sample
