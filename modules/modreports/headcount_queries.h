#pragma once

#include "modules/common/scope.h"

namespace kovra::reports {

/// The bands of education levels, by the last two digits of the level's key.
enum class Band { Postgraduate, Undergraduate, College, All };

/// Whose graduates of which year, and of which band.
struct HeadcountTerms
{
    int institution = 0;
    int user = 0;
    QString year;
    Band band = Band::All;
};

/// Every record of the year, by major: `cnt`, `yxzy_h1`, `yxzy_mc`, `bxcc_mc`.
Sql headcountByMajor(const HeadcountTerms& terms);

/// Origins of the other provinces by province, or of the home province by city, against the majors: `cnt`,
/// `syd`, `yxzy_h1`, `dq_mc`, `yxzy_mc`, `bxcc_mc`, `xz`. `province` is the home province's two digits.
Sql headcountByOrigin(const HeadcountTerms& terms, const QString& province, bool home);

/// The count of each major's students in each archive state: `cnt`, `yxzy_h1`, `dazt_h`, `yxzy_mc`, `x`,
/// `xq_x`, `bxcc_mc`, `xz`.
Sql headcountByState(int institution, int user, const QString& year);

} // namespace kovra::reports
