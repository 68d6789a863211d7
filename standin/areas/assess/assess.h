#pragma once

#include "standin/areas/area.h"

/// The institution's online assessment centre: its site, projects, purchased modules, cards, and the
/// members' assessments and test results.
namespace kovra::standin {

void createAssessData(Database& db);
Actions assessActions();

} // namespace kovra::standin
