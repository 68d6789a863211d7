#include "framework/cache/data_cache.h"

#include "framework/core/kovra_exceptions.h"

namespace kovra::pub {
namespace {

QString keyOf(const QString& name)
{
    if (name.isEmpty())
        throw KovraException("必须提供缓存表名称", elInternal);
    return name.toLower();
}

} // namespace

RowSet dataCache::cachedData(const QString& name)
{
    const QString key = keyOf(name);
    if (!tables_.contains(key)) {
        MemTable table;
        connection_.execServlet("pubData", {{"table", name}}, table);
        tables_.insert(key, table.rows());
    }
    return tables_.value(key);
}

void dataCache::copyTable(MemTable* destination, const std::optional<RowSet>& source)
{
    if (!destination)
        throw KovraException("必须提供表容器", elInternal);
    if (source)
        destination->load(*source);
}

void dataCache::ClearAllCache()
{
    tables_.clear();
    clearMeToo();
}

void dataCache::ClearATable(const QString& name)
{
    tables_.remove(keyOf(name));
}

RowSet dataCache::fetched(List& list, const Sql& query)
{
    if (!list)
        list = connection_.execQuery(query);
    return *list;
}

int dataCache::authoritySetting(const QString& column)
{
    const RowSet authorities = cachedData("x_gsgxjg");
    const auto authority = authorities.find("gxjg_h", loginNumber("gxjg_h"));
    return authority ? authority->integer(column) : -1;
}

} // namespace kovra::pub
