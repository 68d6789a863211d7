/*
 * Picks the cache that suits the kind of user logged in and supplies its lists from database
 * queries. The getters hand fetched() a member to keep the result in, together with the query.
 * clearMeToo() empties these members; a cache with a year also resets its year and stage, for
 * which -1 means not yet known.
 */
#include "framework/cache/class_caches.h"

namespace kovra::pub {
namespace {

// The values are bits of bmd_kd, so a site can be both kinds at once, with 6.
enum SiteKind { ExaminationSite = 2, RegistrationPoint = 4 };

// Ties a stage to the kind of site that handles it, the table that links tests to such sites, and
// the two columns of zg_test between which the stage is open.
struct TestStage
{
    zgksJd stage;
    SiteKind site;
    const char* siteTable;
    const char* opens;
    const char* closes;
};

constexpr TestStage kTestStages[]{
    {jdBm, RegistrationPoint, "zg_testbmd", "bmkssj", "bmjzsj"},
    {jdKq, ExaminationSite, "zg_testkd", "kqkssj", "kqjzsj"},
    {jdKs, ExaminationSite, "zg_testkd", "kskssj", "ksjzsj"},
    {jdJs, ExaminationSite, "zg_testkd", "jskssj", "jsjzsj"},
};

// The columns and the kind become part of the text, so they must come from constants in the code;
// the authority is bound as a parameter. ExaminationSite gives bitand(bmd_kd,2)<>0, which keeps
// sites with 2 or 6.
Sql sitesQuery(const char* columns, SiteKind kind, const QString& authority)
{
    return {concat("select ", columns, " from zg_bmd_kd where gxjg_h=? and active=1 and bitand(bmd_kd,",
                   int(kind), ")<>0 order by zddm"),
            {authority}};
}

} // namespace

std::unique_ptr<dataCache> makeDataCache(server& connection)
{
    switch (connection.getYhlb()) {
    case Institution:
        return std::make_unique<dataCacheForUniv>(connection);
    case Centre:
        return std::make_unique<dataCacheForCenter>(connection);
    case SystemAdmin:
        return std::make_unique<dataCacheForSystem>(connection);
    case ExamSite:
        return std::make_unique<dataCacheForKD>(connection);
    // Any other kind of user has no cache, so the caller must be ready for null.
    default:
        return nullptr;
    }
}

int dataCacheWithYear::getCurrentYear()
{
    // A result of -1 is not remembered as an answer: the next call asks again.
    if (currentYear_ == -1)
        currentYear_ = _getCurrentYear();
    return currentYear_;
}

int dataCacheWithYear::getWorkJd()
{
    if (workJd_ == -1)
        workJd_ = _getWorkJd();
    return workJd_;
}

void dataCacheWithYear::clearMeToo()
{
    currentYear_ = workJd_ = -1;
}

// Builds a label from the name, the level, the length of study and the campus, as in
// "数学[本科][4年][东区]". The level is left out where bxcc_h ends in 31, the campus where it is null,
// and o_yxzy_mc keeps the bare name. The condition is appended to the where clause, so it must
// begin with " and", and its parameters come after the two given here.
Sql dataCacheForUniv::majorsQuery(const Sql& condition)
{
    return Sql("select z.yxzy_h,"
               "concat(concat(concat(z.yxzy_mc,"
               "case when mod(b.bxcc_h,100)=31 then '' else concat(concat('[',b.bxcc_mc),']') end),"
               "concat(concat('[',to_char(z.xz)),'年]')),"
               "case when z.xq_x is null then '' else concat(concat('[',z.xq_x),']') end) yxzy_mc,"
               "z.yxzy_mc o_yxzy_mc,b.bxcc_mc,z.xz,z.xq_x,z.xy,z.x,z.bxcc_h"
               " from y_yxzy z left join c_bxcc b on b.bxcc_h=z.bxcc_h where z.yx_h=? and z.yxzy_nf=?",
               {login("yx_h"), getCurrentYear()})
           + condition + " order by z.bxcc_h,z.xq_x,z.x,z.yxzy_mc";
}

RowSet dataCacheForUniv::getZyList()
{
    return fetched(zyList_, majorsQuery({}));
}

RowSet dataCacheForUniv::getGxZyList()
{
    // The same list, narrowed to the majors that y_user_zy assigns to this user for the current
    // year.
    return fetched(
        gxZyList_,
        majorsQuery(
            {" and z.yxzy_h in (select yxzy_h from y_user_zy where yx_uid=? and yx_h=? and yxzy_nf=?)",
             {login("yx_uid"), login("yx_h"), getCurrentYear()}}));
}

void dataCacheForUniv::setCurrentYear(int year, int guard)
{
    // With any other guard the call does nothing and reports nothing.
    if (guard == kYearGuard)
        currentYear_ = year;
}

void dataCacheForUniv::clearMeToo()
{
    dataCacheWithYear::clearMeToo();
    zyList_ = gxZyList_ = std::nullopt;
}

RowSet dataCacheForCenter::getYxList()
{
    return fetched(
        yxList_, {"select yx_h,yx_mc,dq_h,yxgbm from y_yx where gxjg_h=? order by yx_h", {login("gxjg_h")}});
}

// A site that has both bits appears here and in getKdList().
RowSet dataCacheForCenter::getBmdList()
{
    return fetched(bmdList_, sitesQuery("zddm,zdmc", RegistrationPoint, login("gxjg_h")));
}

RowSet dataCacheForCenter::getKdList()
{
    return fetched(kdList_, sitesQuery("zddm,zdmc,kdrl", ExaminationSite, login("gxjg_h")));
}

RowSet dataCacheForCenter::getTestLxList()
{
    return fetched(testLxList_,
                   {"select testlx_h,testbh,testlx_mc,sfzyzd from zg_testlx where gxjg_h=? order by testlx_h",
                    {login("gxjg_h")}});
}

void dataCacheForCenter::clearMeToo()
{
    dataCacheWithYear::clearMeToo();
    yxList_ = bmdList_ = kdList_ = testLxList_ = std::nullopt;
}

// No value means that the stage is not in kTestStages or that this site does not handle it: a
// login with bmd_kd 2 asking for jdBm gives 2 & 4 = 0. An empty list means instead that the query
// found no test.
std::optional<RowSet> dataCacheForKD::getTestInJd(zgksJd stage)
{
    const auto* found = std::ranges::find(kTestStages, stage, &TestStage::stage);
    if (found == std::end(kTestStages) || !(loginNumber("bmd_kd") & found->site))
        return std::nullopt;
    // Each stage has its own entry, since the table and the period differ. The parameters follow
    // the order of the question marks: the one for zddm stands in the join, ahead of the one for
    // gxjg_h in the where clause.
    return fetched(testLists_[stage],
                   {concat("select t.test_h,t.testlx_h,l.testlx_mc,t.testnf,t.testpc,t.testjb_h,t.cost_a"
                           " from zg_test t join zg_testlx l on l.testlx_h=t.testlx_h and l.sfzyzd<>1 join ",
                           found->siteTable, " d on d.test_h=t.test_h and d.zddm=?",
                           " where t.visible=1 and t.gxjg_h=? and sysdate between t.", found->opens,
                           " and t.", found->closes, " order by t.testlx_h,t.testnf,t.testpc,t.testjb_h"),
                    {login("zddm"), login("gxjg_h")}});
}

RowSet dataCacheForKD::getYxList()
{
    // Unlike the list for a centre, this one is not limited to one gxjg_h, and it is sorted by
    // dq_h first.
    return fetched(yxList_, "select yx_h,yx_mc,dq_h,yxgbm from y_yx order by dq_h,yx_h");
}

void dataCacheForKD::clearMeToo()
{
    testLists_.clear();
    yxList_.reset();
}

} // namespace kovra::pub
