#include "modules/common/major_queries.h"

namespace kovra {

Sql governedMajors(const Scope& scope)
{
    return {"select z.yxzy_h,z.yxzy_mc,bx.bxcc_mc,z.yxzy_nf,z.xz,z.xq_x,z.bxcc_h,z.x from y_yxzy z"
            " join y_user_zy uz on uz.yx_h=z.yx_h and uz.yxzy_nf=z.yxzy_nf and uz.yxzy_h=z.yxzy_h"
            " left join c_bxcc bx on bx.bxcc_h=z.bxcc_h"
            " where z.yx_h=? and z.yxzy_nf=? and uz.yx_uid=? order by z.bxcc_h,z.yxzy_mc",
            {scope.institution, scope.year, scope.user}};
}

Sql isGoverned(const QString& alias, const Scope& scope)
{
    return {QString("%1.yx_h1=? and %1.yxzy_nf1=? and %1.yxzy_h1 in (select u.yxzy_h from y_user_zy u"
                    " where u.yx_h=%1.yx_h1 and u.yxzy_nf=%1.yxzy_nf1 and u.yx_uid=?)")
                .arg(alias),
            {scope.institution, scope.year, scope.user}};
}

QString bracketed(const QString& text)
{
    return text.isEmpty() ? text : '[' + text + ']';
}

QString majorDetails(const Row& major)
{
    return bracketed(major.text("xz") + "年") + bracketed(major.text("xq_x")) + bracketed(major.text("x"));
}

} // namespace kovra
