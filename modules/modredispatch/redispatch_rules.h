#pragma once

#include "framework/connection/request.h"
#include "platform/data/row.h"

#include <optional>

/// The re-dispatch applications: their states, the institution's decisions on them and the hand-over of
/// the new certificates.
namespace kovra::redispatch {

/// The words of the states 0 to 6 in the list of applications; other states as they stand.
QString stateName(const QString& sqzt);
/// The words of the states of the hand-over (5, 7 and 8); other states as they stand.
QString handOverStateName(const QString& sqzt);
/// "自取" and "邮寄".
QString pickUpName(const QString& qzfs);

/// The list's state filter, by the index of its item.
QString stateCondition(int filter);
/// The hand-over list's state filter, by the index of its item.
QString handOverCondition(int filter);

/// How the review dialog opens: the institution's review of a new application, the check of the paper
/// materials of a passed one, or looking only.
enum class Review { Institution = 1, Papers = 2, Look = 3 };
/// The review that a double click opens for a state.
Review reviewOf(int state);

/// The unit in charge as the server keeps it: twelve digits.
QString authorityCode(qint64 key);

/// A drop-down tree of the review as it stands at the decision.
struct BoxReading
{
    bool changed = false; ///< Its text or its node differs from what the dialog showed at first.
    QString text;
    std::optional<qint64> key; ///< Of the selected node.
};
/// What goes to the server for the unit in charge: the stored code while the box is as it was shown,
/// else the chosen unit, or nothing when the box is empty or names no unit.
QString authorityValue(const QString& stored, const BoxReading& box);
/// The same for the report-to region: "-1" for a text that names no region.
QString regionValue(const QString& stored, const BoxReading& box);

/// "具体派遣单位" holds no line breaks and no blanks.
QString cleanedUnit(QString text);

/// The application's fields that a decision sends, as they are after the normalisation.
struct Decision
{
    Review review = Review::Institution;
    bool agreed = false;
    QString reason; ///< Trimmed; sent only with a refusal.
};
QString reviewAction(Review review);
pub::RequestFields decisionFields(const Decision& decision, const Row& application);
/// The state after a decision that the server accepted.
int stateAfter(const Decision& decision);

/// What a reply means: nothing for success, otherwise the headline and its level.
struct ReviewRefusal
{
    QString headline;
    bool isError = true; ///< An error box, or an information box.
};
std::optional<ReviewRefusal> reviewRefusal(const Decision& decision, int code);

/// What the reply to a step of the hand-over does: whether the application moved on, and what is said.
struct StepOutcome
{
    bool moved = false;
    std::optional<QString> message;
};
/// The receipt of a new certificate; the message goes into a box.
StepOutcome receiptOutcome(int code, const QString& detail);
/// A pick-up or a dispatch by courier; the message goes into the status line.
StepOutcome handOverOutcome(const QString& name, int code, const QString& detail);

} // namespace kovra::redispatch
