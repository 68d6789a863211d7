#pragma once

#include "modules/common/scope.h"

/// The majors that a user governs.
namespace kovra {

/// yxzy_h, yxzy_mc, bxcc_mc, yxzy_nf, xz, xq_x, bxcc_h, xy and x of the majors that the scope's user
/// governs, in `order`.
Sql governedMajors(const Scope& scope, const QString& order = "z.bxcc_h,z.yxzy_mc");

/// The condition that the dispatch record `alias` belongs to the scope's institution and year, and to a
/// major that its user governs.
Sql isGoverned(const QString& alias, const Scope& scope);

/// What follows a major's name where it is listed, each part in brackets.
struct MajorTitle
{
    /// The education level "[本科生]", which stands even when it is empty.
    bool level = false;
    /// Of the fields `xq_x`, `xy` and `x`, those to show after the length "[4年]", each when it is not empty.
    QStringList places;
};

/// "计算机科学与技术[本科生][4年][东校区]", as `title` says.
QString majorTitle(const Row& major, const MajorTitle& title);

} // namespace kovra
