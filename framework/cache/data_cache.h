#pragma once

#include "framework/connection/server.h"

namespace kovra::pub {

/// The bits of a work stage. A stage of -1, "not set", has them all.
enum WorkStage { DataPreparation = 1, EmploymentPlan = 2, AdjustmentPlan = 4, EmploymentRate = 8 };

/// Look-up tables, fetched once per login. What it hands out are copies; a failed fetch leaves no entry.
class dataCache
{
public:
    explicit dataCache(server& connection)
        : connection_(connection)
    {}
    virtual ~dataCache() = default;
    Q_DISABLE_COPY_MOVE(dataCache)

    /// A table of the action "pubData", such as "c_dq".
    RowSet cachedData(const QString& name);
    void cachedData(const QString& name, MemTable* destination) { copyTable(destination, cachedData(name)); }
    /// Without a source the destination stays as it is.
    static void copyTable(MemTable* destination, const std::optional<RowSet>& source);

    void ClearAllCache();
    void ClearATable(const QString& name);

protected:
    using List = std::optional<RowSet>;

    /// Forgets what the subclass keeps.
    virtual void clearMeToo() = 0;

    /// `list`, after filling it from `query` if it was empty.
    RowSet fetched(List& list, const Sql& query);
    QString login(const QString& key) const { return connection_.getContext()->getAttribute("login." + key); }
    int loginNumber(const QString& key) const { return connection_.getContext()->getInteger("login." + key); }

    // -1 when the user's managing authority has no settings.
    int _getCurrentYear() { return authoritySetting("cfg_workyear"); }
    int _getWorkJd() { return authoritySetting("cfg_workjd"); }

private:
    int authoritySetting(const QString& column);

    server& connection_;
    QHash<QString, RowSet> tables_;
};

} // namespace kovra::pub
