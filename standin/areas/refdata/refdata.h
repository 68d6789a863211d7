#pragma once

#include "standin/areas/area.h"

/// The institution's majors, classes, staff, information and the centre's documents.
namespace kovra::standin {

void createRefdataData(Database& db);
void createMajorCodes(Database& db);
Actions refdataActions();

} // namespace kovra::standin
