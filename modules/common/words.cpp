/*
 * Turns stored codes into display words and code tables into choices for combos.
 */
#include "modules/common/words.h"

#include "framework/cache/data_cache.h"
#include "framework/connection/server.h"
#include "framework/core/tools.h"

namespace kovra {

QString sexName(const QString& xb)
{
    return xb == "1" ? "男" : xb == "2" ? "女" : xb;
}

QString yesNoName(const QString& flag)
{
    return flag == "1" ? "是" : flag == "0" ? "否" : flag;
}

QString archiveStateName(const QString& dazt_h)
{
    // An empty state stays empty, since toInt would turn it into 0 and look up a word for that.
    return dazt_h.isEmpty() ? dazt_h : pub::tools::constStr(pub::tools::kArchiveStateNames, dazt_h.toInt());
}

Choices cachedCodes(const QString& name)
{
    return choicesOf(pub::svr->getDataCache()->cachedData("c_" + name), name + "_h", name + "_mc");
}

Choices languageLevels(const RowSet& levels, std::optional<qint64> language)
{
    // No language, 0 and negative values all select the rows whose wyyz_h is null; 3 selects those
    // holding 3.
    const bool chosen = language.value_or(0) > 0;
    return choicesOf(levels.where([&](const Row& row) {
        return chosen ? row.largeInteger("wyyz_h") == *language : row.isNull("wyyz_h");
    }),
                     "wysp_h", "wysp_mc");
}

} // namespace kovra
