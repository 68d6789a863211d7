#pragma once

#include "framework/connection/request.h"

namespace kovra::qualreview {

/// A code that the server reads as a number, as a regular expression: digits alone.
inline constexpr char kDigitsOnly[] = "^[0-9]+$";

/// Whose students: the institution, the working year and the user, as text.
struct Reviewer
{
    QString institution;
    QString year;
    QString user;
};

/// Per governed major with students: those not reviewed, refused, passed and in all.
pub::Sql reviewSummary(const Reviewer& who);

enum class ReviewState { NotReviewed, Refused, Passed };
/// The students of one state, of one major or, with an empty `major`, of all governed majors; those of one
/// major show their sex as a word.
pub::Sql studentsIn(const Reviewer& who, ReviewState state, const QString& major);

/// The enrolment data of the year in the layout of the student import; `sex` 0 for both.
pub::Sql enrolmentData(const Reviewer& who, int sex);
/// The rows of the same enrolment data whose region code (`dq_h`) or level code (`xldm`) is no number, so
/// that their looked-up names are empty: `xm`, `sfzh`, `dq_h`, `xldm`.
pub::Sql enrolmentCodesNoNumber(const Reviewer& who, int sex);

} // namespace kovra::qualreview
