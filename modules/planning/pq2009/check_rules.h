#pragma once

#include "modules/planning/pq2009/plan_entry.h"

namespace kovra::planning::pq2009 {

struct Verdict
{
    /// The message of the first check that failed; empty when all passed.
    QString refusal;
    /// The captions of the employment information that is missing. The user may submit without it.
    QStringList missing;
};

/// `capital` is the division code of the provincial capital.
Verdict checkPlan(const PlanCase& plan, const PlanEntry& entry, QDate serverDate, const QString& capital);

QString missingItemsQuestion(const QStringList& missing);

} // namespace kovra::planning::pq2009
