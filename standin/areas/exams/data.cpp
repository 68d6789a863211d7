#include "standin/areas/exams/exams.h"
#include "standin/demo.h"

namespace kovra::standin {
namespace {

using namespace demo;

constexpr char kTables[] = R"(
create table zg_bmd_kd(zddm varchar(10) primary key, zdmc varchar(60), gxjg_h integer, bmd_kd integer,
    kdrl integer, active integer);
create table zg_testlx(testlx_h integer primary key, testbh varchar(10), testlx_mc varchar(60), gxjg_h integer,
    sfzyzd integer);
create table zg_test(test_h integer primary key, testlx_h integer, testnf integer, testpc integer,
    testjb_h integer, cost_a real, visible integer, gxjg_h integer, bmkssj date, bmjzsj date, kqkssj date,
    kqjzsj date, kskssj date, ksjzsj date, jskssj date, jsjzsj date);
create table zg_testbmd(test_h integer, zddm varchar(10), primary key(test_h, zddm));
create table zg_testkd(test_h integer, zddm varchar(10), primary key(test_h, zddm));

create table zg_bmdjs(bmdjs_h integer primary key, bmdjs_id varchar(20), bmdjs_mc varchar(40));
create table zg_bmdyh(bmdyh_h integer primary key, login varchar(30) unique, passwd_hash varchar(100),
    xm varchar(30), zddm varchar(10), bmdjs_h integer, active integer,
    passwd varchar(6) generated always as (case when passwd_hash<>'' then '******' end) virtual);
create table zg_bmdfunc(bmdf_h integer primary key, bmdf_mc varchar(60), url varchar(100),
    namespace varchar(100), funclx integer, mlevel integer);
create table zg_js_func(bmdjs_h integer, bmdf_h integer, primary key(bmdjs_h, bmdf_h));
)";

/// A window of whole days, from `first` to `last` days after today.
QVariantList window(const Database& db, int first, int last)
{
    return {QDateTime(db.today().addDays(first), QTime(0, 0)),
            QDateTime(db.today().addDays(last), QTime(23, 59, 59))};
}

/// Tests in each stage at the site that is both a registration point and an examination site, and some
/// that it must not see: of a kind that the centre runs alone, hidden, closed, or of another authority.
void createTests(Database& db)
{
    const QVariantList past = window(db, -60, -30);
    const QVariantList now = window(db, -3, 3);
    const QVariantList later = window(db, 30, 40);
    const QList<QVariantList> tests{
        // test, kind, year, round, grade, cost, visible, authority, then the windows of bm, kq, ks and js.
        {1, 1, 2026, 1, 1, 120.0, 1, kAuthority, now, later, later, later},
        {2, 2, 2026, 1, 2, 150.0, 1, kAuthority, past, now, later, later},
        {3, 3, 2026, 1, 1, 80.0, 1, kAuthority, now, now, now, now},
        {4, 1, 2026, 2, 1, 120.0, 0, kAuthority, now, now, now, now},
        {5, 1, 2025, 2, 1, 100.0, 1, kAuthority, past, past, past, past},
        {6, 2, 2025, 2, 2, 150.0, 1, kAuthority, past, past, now, later},
        {7, 1, 2025, 1, 3, 90.0, 1, kAuthority, past, past, past, now},
        {8, 4, 2026, 1, 1, 60.0, 1, 2, now, now, now, now},
        {9, 1, 2025, 3, 1, 100.0, 1, kAuthority, now, past, past, past},
    };
    for (const QVariantList& test : tests) {
        QVariantList row = test.mid(0, 8);
        for (const QVariant& span : test.mid(8))
            row += span.toList();
        db.insertRows(
            "zg_test",
            "test_h,testlx_h,testnf,testpc,testjb_h,cost_a,visible,gxjg_h,bmkssj,bmjzsj,kqkssj,kqjzsj,"
            "kskssj,ksjzsj,jskssj,jsjzsj",
            {row});
    }
    db.script("insert into zg_testbmd select test_h,'420103' from zg_test;"
              "insert into zg_testbmd values(1,'420101');"
              "insert into zg_testkd select test_h,'420103' from zg_test where test_h<>1;"
              "insert into zg_testkd values(2,'420102');");
}

} // namespace

void createExamsData(Database& db)
{
    db.script(kTables);
    // Site kinds: 4 registers candidates, 2 examines them.
    db.insertRows("zg_bmd_kd", "zddm,zdmc,gxjg_h,bmd_kd,kdrl,active",
                  {{"420101", "武昌报名点", kAuthority, 4, {}, 1},
                   {"420102", "洪山考点", kAuthority, 2, 300, 1},
                   {"420103", "江夏报名考点", kAuthority, 6, 200, 1},
                   {"420104", "汉阳考点（停用）", kAuthority, 6, 120, 0},
                   {"510101", "成都报名考点", 2, 6, 150, 1}});
    db.insertRows("zg_testlx", "testlx_h,testbh,testlx_mc,gxjg_h,sfzyzd",
                  {{1, "ZG01", "职业资格考试", kAuthority, 0},
                   {2, "ZG02", "专业技术资格考试", kAuthority, 0},
                   {3, "ZY01", "职业指导人员考试", kAuthority, 1},
                   {4, "ZG01", "职业资格考试", 2, 0}});
    createTests(db);
    db.insertRows("zg_bmdjs", "bmdjs_h,bmdjs_id,bmdjs_mc", {{1, "bmdgly", "报名考点管理员"}});
    db.insertRows("zg_bmdyh", "bmdyh_h,login,passwd_hash,xm,zddm,bmdjs_h,active",
                  {{1, "site", passwordHash(), "罗静", "420103", 1, 1}});
}

Actions examsActions()
{
    return {};
}

} // namespace kovra::standin

FENDREL_STANDIN_AREA(exams, {"core"}, kovra::standin::createExamsData, kovra::standin::examsActions)
