#pragma once

#include "framework/connection/request.h"

namespace kovra::assess {

using pub::Sql;

Sql projectsOf(const QString& institution);
Sql purchasedBatches(const QString& institution);
Sql assignedBatches(const QString& project);
/// Members of the institution who do not take part in the project yet, and those who do; their
/// conditions follow.
Sql membersOutside(const QString& project, const QString& institution);
Sql participants(const QString& project, const QString& institution);
Sql waitingCards(const QString& institution);
Sql registeredCards(const QString& institution);
Sql siteOf(const QString& institution);

} // namespace kovra::assess
