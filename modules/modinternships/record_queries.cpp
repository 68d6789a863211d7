#include "modules/modinternships/record_queries.h"

namespace kovra::internships {

using pub::Sql;

Sql memberAccount(const QString& login, const QString& password)
{
    // The password travels as a parameter and is compared by the server; it is never kept.
    return {"select xshy_h,yx_h from xs_xshy where login=? and passwd=?", {login, password}};
}

Sql memberRecords(qint64 member)
{
    return {"select xs.grll_h,xs.dwmc,xs.zwmc,xs.comm,xs.kssj,xs.jssj,xs.hy_h,xs.ext_int1,xs.ext_int2,"
            "xs.ext_char1,xs.ext_char2,xs.xxgz,hy.hy_mc from xs_grllb xs join c_hy hy on hy.hy_h=xs.hy_h"
            " where xs.xshy_h=? and (xs.xxgz=? or xs.xxgz=?)",
            {member, "2", "3"}};
}

Sql recordCount(int institution, int type, const QString& employer, const std::optional<QString>& title)
{
    Sql query{"select count(gr.xshy_h) cnt from xs_grllb gr join xs_xshy hy on hy.xshy_h=gr.xshy_h"
              " where hy.yx_h=? and gr.xxgz=? and gr.dwmc=?",
              {institution, type, employer}};
    if (title)
        query += Sql(" and gr.zwmc=?", {*title});
    return query;
}

} // namespace kovra::internships
