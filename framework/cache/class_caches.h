#pragma once

#include "framework/cache/data_cache.h"

#include <map>

/// The cache of each user class. For a list in a table of one's own, use dataCache::copyTable().
namespace kovra::pub {

/// Null for an unknown user class.
std::unique_ptr<dataCache> makeDataCache(server& connection);

/// A cache whose user works in the year and stage of a managing authority.
class dataCacheWithYear : public dataCache
{
public:
    using dataCache::dataCache;

    /// -1 when not set.
    int getCurrentYear();
    /// WorkStage bits; -1 when not set.
    int getWorkJd();

protected:
    void clearMeToo() override;

    int currentYear_ = -1;

private:
    int workJd_ = -1;
};

class dataCacheForUniv : public dataCacheWithYear
{
public:
    using dataCacheWithYear::dataCacheWithYear;

    /// The institution's majors of the working year: `yxzy_mc` is the display name, `o_yxzy_mc` the plain
    /// one.
    RowSet getZyList();
    /// The same, but only those that the user governs.
    RowSet getGxZyList();
    void renewZyList() { zyList_.reset(); }
    void renewGxZyList() { gxZyList_.reset(); }

    static constexpr int kYearGuard = 0x59454152;
    /// Does nothing unless `guard` is kYearGuard. Lists already fetched keep their year.
    void setCurrentYear(int year, int guard);

private:
    void clearMeToo() override;
    Sql majorsQuery(const Sql& condition);

    List zyList_;
    List gxZyList_;
};

/// Each list is that of the user's managing authority.
class dataCacheForCenter : public dataCacheWithYear
{
public:
    using dataCacheWithYear::dataCacheWithYear;

    RowSet getYxList();     ///< Institutions.
    RowSet getBmdList();    ///< Registration points.
    RowSet getKdList();     ///< Examination sites.
    RowSet getTestLxList(); ///< Test types.

private:
    void clearMeToo() override;

    List yxList_;
    List bmdList_;
    List kdList_;
    List testLxList_;
};

class dataCacheForSystem : public dataCache
{
public:
    using dataCache::dataCache;

private:
    void clearMeToo() override {}
};

/// The stages of an examination.
enum zgksJd { jdBm = 10, jdStage20 = 20, jdKq = 30, jdKs = 40, jdJs = 50 };

class dataCacheForKD : public dataCache
{
public:
    using dataCache::dataCache;

    /// The site's tests that are in `stage` now; nothing when a site of its kind has no part in the stage.
    std::optional<RowSet> getTestInJd(zgksJd stage);
    /// All institutions.
    RowSet getYxList();

private:
    void clearMeToo() override;

    std::map<zgksJd, List> testLists_;
    List yxList_;
};

} // namespace kovra::pub
