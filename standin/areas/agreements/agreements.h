#pragma once

#include "standin/action.h"

namespace kovra::standin {

void createAgreementData(Database& db);
Actions agreementActions();

} // namespace kovra::standin
