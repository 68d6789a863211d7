#include "framework/cache/class_caches.h"
#include "tests/support/client_test.h"

namespace kovra::test {
namespace {

using pub::svr;

class Cache : public ClientTest
{
protected:
    // The cache exists only after the login, so logIn() comes first. Clearing it and emptying the
    // log lets each test count its fetches from nothing.
    Cache()
    {
        logIn();
        cache = static_cast<pub::dataCacheForUniv*>(svr->getDataCache());
        cache->ClearAllCache();
        requests();
    }

    /// The tables asked for by "pubData" since the last call.
    Texts fetchedTables()
    {
        Texts tables;
        // Other actions are listed by their name, so that an unexpected request makes a comparison
        // fail instead of passing unseen.
        for (const SeenRequest& request : requests())
            tables.append(request.action == "pubData" ? request.fields.join(' ') : request.action);
        return tables;
    }

    pub::dataCacheForUniv* cache = nullptr;
};

TEST_F(Cache, FetchesATableOnceAndHandsOutCopies)
{
    const Texts levels = cache->cachedData("c_bxcc").texts("bxcc_mc");
    // The name in capitals must find the entry stored under small letters; the single fetch
    // expected below covers both spellings.
    EXPECT_EQ(cache->cachedData("C_BXCC").texts("bxcc_mc"), levels);
    MemTable copy;
    cache->cachedData("c_bxcc", &copy);
    // Changes and filters the caller's copy; the cached table must keep its texts and all its
    // rows.
    copy.updateAll([](Row& row) { row.set("bxcc_mc", "改了"); });
    copy.setFilter("bxcc_h=1131");
    EXPECT_EQ(cache->cachedData("c_bxcc").texts("bxcc_mc"), levels);
    EXPECT_EQ(fetchedTables(), Texts{"table=c_bxcc"});

    // A failed fetch leaves nothing behind; the next one asks again.
    wire.breakRequest(1, Fault::ServerError);
    EXPECT_EQ(failureOf([this] { cache->cachedData("c_dq"); }), "提交请求失败！");
    EXPECT_FALSE(cache->cachedData("c_dq").isEmpty());
    // Two entries: the request that was broken and the one that followed. A cached failure would
    // leave only the first.
    EXPECT_EQ(fetchedTables(), Texts({"table=c_dq", "table=c_dq"}));

    EXPECT_EQ(failureOf([this] { cache->cachedData(""); }), "必须提供缓存表名称");
    EXPECT_EQ(failureOf([this] { cache->cachedData("c_dq", nullptr); }), "必须提供表容器");
}

TEST_F(Cache, TheYearAndStageStayUntilTheCacheIsCleared)
{
    db().exec("update x_gsgxjg set cfg_workjd=3");
    EXPECT_EQ(cache->getCurrentYear(), 2026);
    EXPECT_EQ(cache->getWorkJd(), 3);
    // The year and the stage come from one row, so one fetch serves both. The update stays unseen,
    // and 2026 is still returned, until the cache is cleared.
    db().exec("update x_gsgxjg set cfg_workyear=2027, cfg_workjd=8");
    EXPECT_EQ(cache->getCurrentYear(), 2026);
    EXPECT_EQ(fetchedTables(), Texts{"table=x_gsgxjg"});

    cache->ClearAllCache();
    EXPECT_EQ(cache->getCurrentYear(), 2027);
    EXPECT_EQ(cache->getWorkJd(), 8);
    db().exec("delete from x_gsgxjg");
    cache->ClearAllCache();
    // Without a row there is neither year nor stage, and -1 stands for that.
    EXPECT_EQ(cache->getCurrentYear(), -1);
    EXPECT_EQ(cache->getWorkJd(), -1);
}

TEST_F(Cache, MajorsShowTheirLevelYearsAndCampus)
{
    const QVariant institution = db().value("select yx_h from y_yxuser where login='office'");
    // The four rows differ in one respect each: level 1131 is not shown but 1141 is, as 专科生; a
    // campus adds its own bracket; and the major of 2025 must be missing, because the list is
    // asked for the year 2026.
    db().exec("insert into y_yxzy(yx_h,yxzy_h,yxzy_nf,yxzy_mc,bxcc_h,xz,xq_x) values"
              " (?,990001,2026,'测绘',1131,'4',null),(?,990002,2026,'护理',1141,'3',null),"
              " (?,990003,2026,'园艺',1131,'4','东校区'),(?,990004,2025,'去年',1131,'4',null)",
              {institution, institution, institution, institution});
    const RowSet majors = cache->getZyList();
    Texts shown;
    for (const Row& major : majors) {
        if (major.integer("yxzy_h") >= 990000)
            shown.append(major.text("yxzy_mc") + " " + major.text("o_yxzy_mc"));
    }
    // Sorted here so that the comparison does not depend on the order in which the cache lists
    // them.
    shown.sort();
    EXPECT_EQ(shown, Texts({"园艺[4年][东校区] 园艺", "护理[专科生][3年] 护理", "测绘[4年] 测绘"}));
    EXPECT_EQ(requests().last().params(), Texts({institution.toString(), "2026"}));

    cache->getZyList();
    EXPECT_TRUE(requests().isEmpty());
    cache->renewZyList();
    cache->getZyList();
    // Renewing and listing again cost one request together, where the listing before it cost none.
    EXPECT_EQ(requests().size(), 1);
}

/// Each row's values of `fields`, joined by blanks.
Texts rowTexts(const RowSet& rows, const Texts& fields)
{
    Texts shown;
    for (const Row& row : rows) {
        Texts values;
        for (const QString& field : fields)
            values.append(row.text(field));
        shown.append(values.join(' '));
    }
    return shown;
}

using ClassCaches = ClientTest;

TEST_F(ClassCaches, TheCentreListsItsActiveSitesOfEachKindAndItsExamKinds)
{
    logIn("centre");
    // The type of the cache depends on who logged in; the checked cast turns a wrong one into a
    // clear failure.
    auto* cache = dynamic_cast<pub::dataCacheForCenter*>(svr->getDataCache());
    ASSERT_NE(cache, nullptr);
    // Neither the inactive site nor the other authority's shows.
    EXPECT_EQ(rowTexts(cache->getBmdList(), {"zddm", "zdmc"}),
              Texts({"420101 武昌报名点", "420103 江夏报名考点"}));
    EXPECT_EQ(requests().last().params(), Texts{"1"});
    // Site 420103 serves both purposes, so it stands in this list and in the one above.
    EXPECT_EQ(rowTexts(cache->getKdList(), {"zddm", "zdmc", "kdrl"}),
              Texts({"420102 洪山考点 300", "420103 江夏报名考点 200"}));
    EXPECT_EQ(rowTexts(cache->getTestLxList(), {"testlx_h", "testbh", "testlx_mc", "sfzyzd"}),
              Texts({"1 ZG01 职业资格考试 0", "2 ZG02 专业技术资格考试 0", "3 ZY01 职业指导人员考试 1"}));
    EXPECT_EQ(requests().last().params(), Texts{"1"});
    cache->getBmdList();
    cache->getKdList();
    EXPECT_TRUE(requests().isEmpty());
}

TEST_F(ClassCaches, ASiteListsTheTestsInEachStageAtItselfAndEveryInstitution)
{
    // District 420050 sorts first while key 103 sorts last, so the order expected at the end shows
    // that institutions are sorted by district.
    db().exec("insert into y_yx(yx_h,yx_mc,gxjg_h,dq_h,yxgbm) values(103,'锦城学院',2,420050,'19103')");
    logIn("site");
    auto* cache = dynamic_cast<pub::dataCacheForKD*>(svr->getDataCache());
    ASSERT_NE(cache, nullptr);
    // Hidden tests, closed windows, the kind that the centre runs alone and another authority's are left out.
    const std::pair<pub::zgksJd, Texts> stages[]{
        {pub::jdBm, {"9 1 职业资格考试 2025 3 1", "1 1 职业资格考试 2026 1 1"}},
        {pub::jdKq, {"2 2 专业技术资格考试 2026 1 2"}},
        {pub::jdKs, {"6 2 专业技术资格考试 2025 2 2"}},
        {pub::jdJs, {"7 1 职业资格考试 2025 1 3"}},
    };
    for (const auto& [stage, tests] : stages) {
        const std::optional<RowSet> found = cache->getTestInJd(stage);
        ASSERT_TRUE(found) << stage;
        EXPECT_EQ(rowTexts(*found, {"test_h", "testlx_h", "testlx_mc", "testnf", "testpc", "testjb_h"}),
                  tests)
            << stage;
        EXPECT_EQ(requests().last().params(), Texts({"420103", "1"})) << stage;
    }
    EXPECT_EQ(cache->getTestInJd(pub::jdBm)->first().value("cost_a").toDouble(), 100.0);
    // A stage that has no list gives no value at all, which differs from an empty list, and sends
    // no request.
    EXPECT_FALSE(cache->getTestInJd(pub::jdStage20));
    EXPECT_TRUE(requests().isEmpty());
    EXPECT_EQ(rowTexts(cache->getYxList(), {"yx_h", "dq_h"}),
              Texts({"103 420050", "101 420100", "102 420500"}));

    // A registration point alone has no part in the examination's stages.
    db().exec("update zg_bmd_kd set bmd_kd=4 where zddm='420103'");
    // The kind of the site is taken at login, so the changed row shows only after a new one, and
    // the cache is then fetched anew.
    logIn("site");
    cache = dynamic_cast<pub::dataCacheForKD*>(svr->getDataCache());
    EXPECT_FALSE(cache->getTestInJd(pub::jdKs));
    EXPECT_TRUE(requests().isEmpty());
    EXPECT_EQ(cache->getTestInJd(pub::jdBm)->size(), 2);

    // Kinds beyond any number are named as they came.
    db().exec("update zg_bmd_kd set bmd_kd=9999999999 where zddm='420103'");
    logIn("site");
    cache = dynamic_cast<pub::dataCacheForKD*>(svr->getDataCache());
    // The value exceeds 32 bits. It must be reported with its field and its text, not cut down to
    // some other kind that happens to be valid.
    EXPECT_EQ(failureOf([&] { cache->getTestInJd(pub::jdKs); }),
              "login.bmd_kd的值“9999999999”超出范围或不是数字！");
}

} // namespace
} // namespace kovra::test
