#pragma once

#include "standin/areas/area.h"

/// The centre's own window over the student records of every institution under its authority.
namespace kovra::standin {

void createCentreData(Database& db);
Actions centreActions();

} // namespace kovra::standin
