#pragma once

#include "modules/common/scope.h"

/// What the position forms ask the server.
namespace kovra::jobs {

/// The companies whose authorisation of the user is in force, and which are active.
Sql authorisingCompanies(int user);
/// The positions that the user published for companies whose authorisation is in force.
Sql publishedPositions(int user);
/// The institution's published positions that have not expired.
Sql openPositions(int institution);
/// The completed résumés of a major's students, each with its recommendation to the position when there is
/// one; without a position, none.
Sql majorResumes(const Scope& scope, qint64 major, std::optional<qint64> position);

} // namespace kovra::jobs
