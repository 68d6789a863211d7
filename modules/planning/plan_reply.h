#pragma once

#include "framework/module.h"

namespace kovra::planning {

/// What a plan action answers: a count or a negative return code, and messages separated by "|".
struct PlanReply
{
    int count = 0;
    QString messages;

    /// What to tell the user: `successLines` and the messages, or the reason of a negative code.
    QString text(const QString& successLines) const;
};

/// Nothing, after the failure has been reported, when no reply came.
std::optional<PlanReply> postPlanAction(const QString& action, const RequestFields& fields);

} // namespace kovra::planning
