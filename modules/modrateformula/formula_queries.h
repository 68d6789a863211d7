#pragma once

#include "framework/connection/request.h"

namespace kovra::rateformula {

/// The managing authority's lists: `fz` the numerator, `fm` the denominator.
pub::Sql formulaOf(int authority);

} // namespace kovra::rateformula
