#pragma once

#include "standin/areas/area.h"

/// What happens to a graduating student's status: the qualification review against the enrolment data,
/// a change of major, the follow-up of those without a job, and the national export's codes.
namespace kovra::standin {

void createStatusData(Database& db);
Actions statusActions();

} // namespace kovra::standin
