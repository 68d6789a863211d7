#pragma once

#include "standin/areas/area.h"

/// The institution's student records.
namespace kovra::standin {

void createStudentsData(Database& db);
Actions studentsActions();

} // namespace kovra::standin
