#pragma once

#include "modules/common/scope.h"

/// What the résumé review asks the server.
namespace kovra::resumes {

/// Per governed major with dispatch records past the review: `rs` and the fourteen counts of résumé states.
Sql resumeCounts(const Scope& scope);

/// The condition of a node of the tree: its major, and the fragment of its state code (0 for a major node).
Sql nodeCondition(const Scope& scope, qint64 major, int state);
/// The condition of a search by name, the name trimmed.
Sql nameCondition(const Scope& scope, const QString& name);
/// The student list under a condition.
Sql resumeList(const Scope& scope, const Sql& condition);

/// The résumé under review, and its practice records.
Sql resumeDetail(qint64 resume);
Sql resumePractice(qint64 resume);

/// The statistics of the governed majors, one row per institution and major name.
Sql resumeStatistics(const Scope& scope);

} // namespace kovra::resumes
