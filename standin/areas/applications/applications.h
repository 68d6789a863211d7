#pragma once

#include "standin/action.h"

namespace kovra::standin {

void createApplicationsData(Database& db);
Actions applicationsActions();

namespace applications {

/// The album of the scanned forms and materials of the applications not to take part in employment.
inline constexpr char kAlbum[] = "cgsq";

} // namespace applications
} // namespace kovra::standin
