#pragma once

#include "framework/connection/request.h"
#include "modules/modreportrounds/round.h"

namespace kovra::rounds {

using pub::Sql;

/// The rounds of a year, each with the institution's totals and its own figures.
Sql roundList(const Reporter& who, Period period, const Text& year);
/// The same under Chinese column names. An ended round has a row for each education level.
Sql roundExport(const Reporter& who, Period period, const Text& year);

/// The rows of the user's majors that have graduates. Of an ended round, only the passed ones.
Sql majorRows(const Reporter& who, Period period, const Round& round);
/// The same under Chinese column names, in every review state.
Sql majorExport(const Reporter& who, Period period, const Round& round);

/// The user's majors that have graduates; `sbsj_h` is null for those without a row in the round.
Sql majorsToReport(const Reporter& who, const Round& round);
/// All majors of the round's year that have students and no row in it.
Sql unreportedMajors(const Reporter& who, const Round& round);

// What was reported in the round before this one, of the same year.
Sql previousInstitutionRow(const Reporter& who, const Round& round);
Sql previousMajorRows(const Reporter& who, const Round& round);

// For the prints.
Sql institutionFigures(const Reporter& who, const Round& round);
Sql graduatesByLevel(const Reporter& who, const Round& round);
Sql figuresByCategory(const Reporter& who, Period period, const Round& round, Band band);

} // namespace kovra::rounds
