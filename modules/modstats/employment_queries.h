#pragma once

#include "modules/common/scope.h"

#include <QDate>

namespace kovra::stats {

/// The days between which the centre's approvals are taken, both whole; none for every approval.
struct ApprovalDays
{
    QDate from;
    QDate to;
};

/// What the search narrows the majors by; blank texts narrow nothing.
struct MajorFilter
{
    QString campus;
    QString department;
    QString name;
};

/// The students of the managed majors that the centre approved a plan of, with their employment data.
Sql approvedStudents(const Scope& scope, const std::optional<ApprovalDays>& days, const MajorFilter& filter);

/// Every student of the managed majors with the employment data, and with the nation, by level and major.
Sql managedMajorStudents(const Scope& scope, const std::optional<ApprovalDays>& days);

} // namespace kovra::stats
