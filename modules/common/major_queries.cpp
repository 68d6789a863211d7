/*
 * Builds the SQL that limits majors and dispatch records to those that y_user_zy assigns to the
 * scope's user, and the titles under which majors are listed.
 */
#include "modules/common/major_queries.h"

#include "platform/data/text.h"

namespace kovra {

Sql governedMajors(const Scope& scope, const QString& order)
{
    // The left join keeps a major whose level has no row in c_bxcc, with an empty level name.
    // `order` becomes part of the SQL text and is not bound, so it has to be a list of columns.
    return {"select z.yxzy_h,z.yxzy_mc,bx.bxcc_mc,z.yxzy_nf,z.xz,z.xq_x,z.bxcc_h,z.xy,z.x from y_yxzy z"
            " join y_user_zy uz on uz.yx_h=z.yx_h and uz.yxzy_nf=z.yxzy_nf and uz.yxzy_h=z.yxzy_h"
            " left join c_bxcc bx on bx.bxcc_h=z.bxcc_h"
            " where z.yx_h=? and z.yxzy_nf=? and uz.yx_uid=? order by "
                + order,
            {scope.institution, scope.year, scope.user}};
}

Sql isGoverned(const QString& alias, const Scope& scope)
{
    return {QString("%1.yx_h1=? and %1.yxzy_nf1=? and %1.yxzy_h1 in (select u.yxzy_h from y_user_zy u"
                    " where u.yx_h=%1.yx_h1 and u.yxzy_nf=%1.yxzy_nf1 and u.yx_uid=?)")
                .arg(alias),
            {scope.institution, scope.year, scope.user}};
}

QString majorTitle(const Row& major, const MajorTitle& title)
{
    QString text = major.text("yxzy_mc");
    if (title.level)
        text += concat("[", major.text("bxcc_mc"), "]");
    text += concat("[", major.text("xz"), "年]");
    for (const QString& place : title.places) {
        // MajorFinder searches the text before the first "[", so these places and the length are
        // not found by it.
        if (!major.text(place).isEmpty())
            text += concat("[", major.text(place), "]");
    }
    return text;
}

} // namespace kovra
