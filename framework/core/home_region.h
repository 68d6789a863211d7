#pragma once

#include "platform/data/settings.h"

namespace kovra::pub {

// The six-digit division codes of the province that the service belongs to, and of its capital.
inline constexpr Setting kHomeProvince{"region", "province", "420000"};
inline constexpr Setting kHomeCapital{"region", "capital", "420100"};

} // namespace kovra::pub
