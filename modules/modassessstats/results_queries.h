#pragma once

#include "framework/connection/request.h"

namespace kovra::assessstats {

using pub::Sql;

Sql projectsOf(const QString& centre);
Sql modulesOf(const QString& centre);
/// The assessments of the centre's members; their conditions follow.
Sql assessmentsOf(const QString& centre);
Sql usageOf(const QString& centre);

} // namespace kovra::assessstats
