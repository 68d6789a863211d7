#pragma once

#include "standin/areas/area.h"

/// Batches of per-major figures that institutions fill in.
namespace kovra::standin {

void createRoundsData(Database& db);
Actions roundsActions();

} // namespace kovra::standin
