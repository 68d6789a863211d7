#pragma once

#include "framework/connection/request.h"

#include <optional>

namespace kovra::qualreview {

/// The majors to submit, with the counts of those not reviewed and refused among them.
struct Submission
{
    QStringList majors;
    qint64 notReviewed = 0;
    qint64 refused = 0;
};

pub::RequestFields submissionRequest(const Submission& submission);
/// "本次提交审查：" and a line for each count above 0.
QString submissionHeadline(const Submission& submission);

/// The headline's detail and whether it is an error, by the reply of "xszl/zgsc".
struct Outcome
{
    QString detail;
    bool isError = true;
    QString headlineSuffix; ///< Put after the headline, for a shared code.
};
Outcome submissionOutcome(int reply);

pub::RequestFields remarkRequest(const QString& student, const QString& remark);
/// Nothing when the remark was stored.
std::optional<QString> remarkRefusal(int reply);

/// The caption of the button that exports the year's enrolment data.
QString enrolmentCaption(const QString& year);

} // namespace kovra::qualreview
