#pragma once

#include "modules/common/majors.h"

/// The majors that the user governs in the working year, with figures per major from a count query.
/// The student list and the review of change requests show them each in their own tree.
namespace kovra::students {

struct GovernedMajors
{
    RowSet majors; ///< Those of governedMajors().
    RowSet counts; ///< The count query's rows, which name their major in `yxzy_h1`.

    /// The sum of a count over the rows of these majors; null counts as 0.
    qint64 sum(const RowSet& ofMajors, const QString& count) const;
};

/// Runs governedMajors() and then `countQuery`. A failure shows "获取管辖专业失败！" or `countFailure`
/// over its reason, and returns nothing.
std::optional<GovernedMajors> loadGovernedMajors(const Scope& scope, const Sql& countQuery,
                                                 const QString& countFailure);

/// Records per governed major (`cnt`), of those bound to a member (`cnt1`) and passed the review
/// (`cnt2`, null for none).
Sql studentCounts(const Scope& scope);

/// The student list's tree: levels and majors, with records, passed and bound. Without majors it is
/// the root alone, "<year>年管辖专业(0个专业)".
void showStudentMajors(TreeNode* root, int year, const std::optional<GovernedMajors>& loaded);

} // namespace kovra::students
