#include "modules/modusers/user_queries.h"

namespace kovra::users {

Sql passwordIsSet(const QString& user, const QString& institution)
{
    return {"select count(*) cnt from y_yxuser where yx_uid=? and yx_h=? and passwd is not null",
            {user, institution}};
}

Sql userTree(const QString& user)
{
    return Sql("select y1.yx_uid,y1.xm,y1.login,y1.active,y1.zhdlsj,y1.dlcs,y1.owner,y2.xm myowner from y_yxuser y1")
           + " left join y_yxuser y2 on y1.owner=y2.yx_uid"
           + Sql(" start with y1.yx_uid=? connect by prior y1.yx_uid=y1.owner", {user});
}

Sql rolesForKind(int kindBit)
{
    return Sql("select j.yxjs_h,j.yxjs_id,j.yxjs_mc,count(*) cnt from y_js_func jf"
               " join y_func f on jf.yf_h=f.yf_h join y_yxjs j on jf.yxjs_h=j.yxjs_h"
               " group by j.yxjs_h, j.yxjs_id, j.yxjs_mc")
           + (kindBit == 16 ? " having avg(bitand(f.foryx, 16)) = 16"
                            : " having avg(bitand(f.foryx, 1)) = 1");
}

Sql ownRoles(const QString& user)
{
    return {
        "select jy.yxjs_h,j.yxjs_mc from y_js_yh jy join y_yxjs j on j.yxjs_h=jy.yxjs_h where jy.yx_uid=?",
        {user}};
}

Sql majorsOfInstitution(const QString& institution, const QString& year)
{
    return {"select zy.yxzy_h,zy.yxzy_mc,zy.xq_x,zy.xz,zy.bxcc_h,bx.bxcc_mc,zy.x from y_yxzy zy"
            " join c_bxcc bx on bx.bxcc_h=zy.bxcc_h where zy.yxzy_nf=? and zy.yx_h=?"
            " order by zy.bxcc_h desc,zy.yxzy_h",
            {year, institution}};
}

Sql ownMajors(const QString& user, const QString& year, bool withDepartment)
{
    return Sql(withDepartment ? "select uz.yxzy_h,z.yxzy_mc,z.xq_x,z.xz,z.bxcc_h,bx.bxcc_mc,z.x"
                              : "select uz.yxzy_h,z.yxzy_mc,z.xq_x,z.xz,z.bxcc_h,bx.bxcc_mc")
           + Sql(
               " from y_user_zy uz join y_yxzy z on z.yx_h=uz.yx_h and z.yxzy_h=uz.yxzy_h and z.yxzy_nf=uz.yxzy_nf"
               " join c_bxcc bx on bx.bxcc_h=z.bxcc_h where uz.yx_uid=? and uz.yxzy_nf=?"
               " order by z.bxcc_h desc,uz.yxzy_h",
               {user, year});
}

Sql roleMembers(const QStringList& users)
{
    return Sql("select jy.yxjs_h,js.yxjs_mc,jy.yx_uid,u.login from y_js_yh jy join y_yxuser u on u.yx_uid=jy.yx_uid"
               " join y_yxjs js on js.yxjs_h=jy.yxjs_h where ")
           + Sql::in("jy.yx_uid", users) + " order by jy.yxjs_h";
}

Sql majorMembers(const QStringList& users, const QString& year)
{
    return Sql("select uz.yx_uid,uz.yxzy_h,u.login,z.yxzy_mc from y_user_zy uz join y_yxuser u on u.yx_uid=uz.yx_uid"
               " join y_yxzy z on uz.yx_h=z.yx_h and uz.yxzy_h=z.yxzy_h and uz.yxzy_nf=z.yxzy_nf"
               " where ")
           + Sql::in("uz.yx_uid", users) + Sql(" and uz.yxzy_nf=?", {year});
}

Sql roleFunctions()
{
    return "select j.yxjs_h,f.yf_mc,f.yf_h from y_js_func j join y_func f on j.yf_h=f.yf_h where f.funclx=1"
           " order by f.yf_h";
}

} // namespace kovra::users
