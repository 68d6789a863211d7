/*
 * Settles access in stages, each reached only if the one before left the question open: the
 * remembered cp_yx, then the login's institution key, then a lookup of that key in cp_yxcpzx. Only
 * a key that was found is stored, so a refusal or a failed query is checked again next time.
 */
#include "modules/common/assessment_access.h"

#include "framework/module.h"

namespace kovra {

namespace {

Sql centreOf(const QString& institution)
{
    return {"select yx_h from cp_yxcpzx where yx_h=?", {institution}};
}

} // namespace

AssessmentAccess CheckAssessmentAccess(bool reportRememberFailure)
{
    using enum AssessmentAccess::Outcome;
    context& login = *svr->getContext();
    if (const QString remembered = login.getAttribute("cp_yx"); !remembered.isEmpty())
        return {Granted, remembered};
    const std::optional<QString> institution =
        attempt("获取缓存失败！", [&] { return login.getAttribute("login.yx_h"); });
    if (!institution)
        return {Refused, {}};
    const std::optional<RowSet> centre =
        attempt("查询数据库失败！", [&] { return svr->execQuery(centreOf(*institution)); });
    if (!centre)
        return {QueryFailed, {}};
    // The query selects the very key it searches for, so a blank one means that no row matched.
    if (centre->first().text("yx_h").isEmpty()) {
        showFailure("没有获得授权，不能使用本模块！");
        return {Refused, {}};
    }
    const auto remember = [&] { login.setAttribute("cp_yx", *institution); };
    if (reportRememberFailure) {
        if (!attempt("获取缓存失败！", remember))
            return {Refused, {}};
    } else {
        failureOf(remember); // The form trusts its own check all the same.
    }
    return {Granted, *institution};
}

} // namespace kovra
