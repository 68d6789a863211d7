#pragma once

#include "modules/common/scope.h"

namespace kovra::certificates {

/// The student that a scanned number names: among the governed majors' students (receipt), or among all
/// the institution's (issue and recovery).
Sql governedLookUp(const Scope& scope, const QString& number);
Sql institutionLookUp(const Scope& scope, const QString& number);

/// The receipt form's search: confirmed certificates, or printed ones still at the centre; then the search
/// dialog's conditions.
Sql receiptSearch(const Scope& scope, bool confirmed, const Sql& conditions);
Sql unconfirmedOfGovernedMajors(const Scope& scope);

/// Printed, received, issued and taken back, by "校区", "系", "专业" or "班级".
Sql issueCounts(const Scope& scope, const QString& grouping);
Sql receiptCountsByMajor(const Scope& scope);
Sql studentsOfMajor(const Scope& scope, const QString& major, bool confirmed);
/// Printed certificates of governed students whose name begins with `name` or whose number is `number`.
Sql studentStates(const Scope& scope, const QString& name, const QString& number);

} // namespace kovra::certificates
