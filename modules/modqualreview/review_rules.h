#pragma once

#include "framework/connection/request.h"
#include "platform/data/row_set.h"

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

/// What the clerk is told after an export of enrolment rows whose region or level code is no number, and
/// whose looked-up names are therefore empty: how many, then a line for each of the first rows (`xm`,
/// `sfzh`, `dq_h`, `xldm`).
QString codesNoNumberHeadline(qsizetype rows);
QString codesNoNumberDetail(const RowSet& rows);

/// The caption of the button that exports the year's enrolment data.
QString enrolmentCaption(const QString& year);

} // namespace kovra::qualreview
