#pragma once

#include "modules/common/scope.h"

namespace kovra::students {

/// The waiting change requests of the scope's governed majors, counted by major (`cnt`, `yxzy_h1`).
Sql waitingRequestCounts(const Scope& scope);
/// The waiting requests of one major, or of all governed majors for a major of 0 or less, oldest first.
Sql waitingRequests(const Scope& scope, qint64 major);
/// The student's waiting requests, with the display texts of the record and of what it asks for.
Sql requestComparison(const QString& student);

} // namespace kovra::students
