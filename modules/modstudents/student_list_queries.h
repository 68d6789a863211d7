#pragma once

#include "modules/common/scope.h"

/// What the student list asks of the server.
namespace kovra::students {

/// The list's select list and joins, to which each use adds its condition: one row per dispatch record
/// `z`, with the names of its codes.
extern const QString kListSelect;

/// The list with no rows but all its fields.
Sql emptyList();
/// The records of one major, by key.
Sql studentsOfMajor(const Scope& scope, int major);
/// The records of all governed majors whose name contains `name`.
Sql studentsNamed(const Scope& scope, const QString& name);
/// The records of all governed majors that meet the search dialog's conditions.
Sql studentsWhere(const Scope& scope, const Sql& conditions);

/// Records per governed major (`cnt`), of those bound to a member (`cnt1`) and passed the review
/// (`cnt2`, null for none).
Sql studentCounts(const Scope& scope);

/// `dq_h` of the user's managing authority.
Sql authorityRegion(const Scope& scope);
/// The record's key while its registration certificate is not printed.
Sql certificateNotPrinted(int student);

/// The governed majors' records with names for codes, for an export.
Sql governedStudentsExport(const Scope& scope);
/// The governed majors' students with deferred employment.
Sql deferredStudentsExport(const Scope& scope);

} // namespace kovra::students
