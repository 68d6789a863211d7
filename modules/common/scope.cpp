/*
 * Takes the logged-in user's keys from the login context and the working year from the university
 * cache.
 */
#include "modules/common/scope.h"

#include "framework/module.h"

namespace kovra {

dataCacheForUniv& univCache()
{
    // A cache of another type casts to null and ends in the Error.
    auto* cache = dynamic_cast<dataCacheForUniv*>(svr->getDataCache());
    if (!cache)
        throw Error("此功能只供院校用户使用！");
    return *cache;
}

Scope Scope::current()
{
    const context& login = *svr->getContext();
    return {.institution = login.getInteger("login.yx_h"),
            .year = univCache().getCurrentYear(),
            .user = login.getInteger("login.yx_uid"),
            .authority = login.getInteger("login.gxjg_h")};
}

} // namespace kovra
