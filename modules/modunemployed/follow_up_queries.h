#pragma once

#include "modules/common/scope.h"

namespace kovra::unemployed {

pub::Sql reasonCodes();
/// Per governed major with students: all of them `cnt`, those to report `cnt1`, those reported `cnt2`.
pub::Sql followUpCounts(const Scope& scope);
/// The students of the major who take part in the follow-up.
pub::Sql followedStudents(const Scope& scope, qint64 major);

} // namespace kovra::unemployed
