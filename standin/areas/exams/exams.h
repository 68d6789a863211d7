#pragma once

#include "standin/areas/area.h"

/// The authority's qualification examinations: their kinds, the registration points and examination
/// sites, and the accounts of the sites' staff, who log in on the sites' server.
namespace kovra::standin {

void createExamsData(Database& db);
Actions examsActions();

} // namespace kovra::standin
