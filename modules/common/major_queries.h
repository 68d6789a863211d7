#pragma once

#include "modules/common/scope.h"

/// The majors that a user governs.
namespace kovra {

/// yxzy_h, yxzy_mc, bxcc_mc, yxzy_nf, xz, xq_x, bxcc_h and x, by education level and name.
Sql governedMajors(const Scope& scope);

/// The condition that the dispatch record `alias` belongs to the scope's institution and year, and to a
/// major that its user governs.
Sql isGoverned(const QString& alias, const Scope& scope);

/// "[text]", or nothing for an empty text.
QString bracketed(const QString& text);
/// What follows a major's name: "[4年][东校区][计算机系]".
QString majorDetails(const Row& major);

} // namespace kovra
