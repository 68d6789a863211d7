#pragma once

#include "standin/areas/area.h"

/// Student member accounts and their change requests.
namespace kovra::standin {

void createMembersData(Database& db);
Actions membersActions();

} // namespace kovra::standin
