#pragma once

#include "standin/areas/area.h"

namespace kovra::standin {

/// The user, when the password is right. `reply` gets the identity or the refusal.
std::optional<User> logIn(Database& db, UserClass userClass, const Request& request, Reply& reply);

/// The SQL of a "querySQL" request, unscrambled.
QString queryText(const Request& request);
/// The count of its parameters, "pCnt"; none when it is no count.
std::optional<int> parameterCount(const Request& request);

void createCoreData(Database& db);
Actions coreActions();

// The pieces of the core's demo data.
void createCodeTables(Database& db);
void createStudents(Database& db);

} // namespace kovra::standin
