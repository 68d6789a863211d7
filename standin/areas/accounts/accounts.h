#pragma once

#include "standin/areas/area.h"

/// The institution's user accounts, who may hand out which role and major, and its teachers' accounts.
namespace kovra::standin {

void createAccountsData(Database& db);
Actions accountsActions();

} // namespace kovra::standin
