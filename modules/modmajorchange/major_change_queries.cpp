/*
 * Builds the query for one major's students in one year, ordered by archive number, and leaves
 * running it to the caller.
 */
#include "modules/modmajorchange/major_change_queries.h"

namespace kovra::majorchange {

pub::Sql studentsOfMajor(const QString& institution, const QString& major, const QString& year)
{
    return {
        "select xsda_h,xm,xb,sfz_h,dazt_h from p_pq where yx_h1=? and dazt_h<=10 and yxzy_h1=? and yxzy_nf1=?"
        " order by xsda_h",
        {institution, major, year}};
}

} // namespace kovra::majorchange
