#include "standin/areas/rounds/rounds.h"
#include "standin/demo.h"

namespace kovra::standin {
namespace {

using namespace demo;

constexpr char kTables[] = R"(
create table y_sbsj(sbsj_h integer primary key, title varchar(100), ksrq date, jsrq date, nf integer);
create table y_sbsj_detail(sbsj_h integer, yx_h integer, yxzy_h integer, yxzy_nf integer, f1 integer, f2 integer,
    f3 integer, f4 integer, f5 integer, f6 integer, f7 integer, f8 integer, f9 integer, f10 integer, shzt integer,
    primary key(sbsj_h, yx_h, yxzy_h));
)";

struct DemoRound
{
    int yearsAgo;
    const char* name;
    int firstDay; ///< From today.
    int lastDay;
    int percentSigned;
    const char* reported; ///< A condition on the majors.
    const char* reviewState;
};

constexpr DemoRound kRounds[]{
    {2, "年终", -800, -770, 70, "1=1", "10"},
    {1, "年终", -430, -400, 70, "yxzy_h<>137", "decode(yxzy_h,136,20,10)"},
    {0, "第一期", -70, -40, 30, "yxzy_h<>171", "10"},
    {0, "第二期", -10, 12, 45, "yxzy_h not in (101,132,137,141,171)",
     "decode(yxzy_h,111,10,133,10,135,10,136,20,0)"},
    {0, "第三期", 20, 45, 0, nullptr, nullptr},
};

void addFigures(Database& db, int key, int year, const DemoRound& round)
{
    const int share = round.percentSigned;
    db.exec(
        concat(
            "insert into y_sbsj_detail select ?,yx_h,yxzy_h,?,n*?/20+2,n*?/100,n/10,n/8,n/60,n/15,n/40,0,0,0,",
            round.reviewState,
            " from (select yx_h1 yx_h,yxzy_h1 yxzy_h,count(*) n from p_pq where yxzy_nf1=? and dazt_h>=10"
            " group by yx_h1,yxzy_h1) where ",
            round.reported),
        {key, year, share, share, year});
    db.insertRows("y_sbsj_detail", "sbsj_h,yx_h,yxzy_h,yxzy_nf,f1,f2,f3,f4,f5,f6,f7,f8,f9,f10",
                  {{key, kInstitution, 0, year, share / 15, share * 7, share * 96, share * 2, share * 2 + 9,
                    share * 31, 0, 0, 0, 0}});
}

} // namespace

void createRoundsData(Database& db)
{
    db.script(kTables);
    for (const DemoRound& round : kRounds) {
        const int year = workingYear(db) - round.yearsAgo;
        const auto key =
            db.insert("y_sbsj", {{"title", concat(year, "届毕业生就业进展情况（", round.name, "）")},
                                 {"ksrq", db.today().addDays(round.firstDay)},
                                 {"jsrq", db.today().addDays(round.lastDay)},
                                 {"nf", year}});
        if (round.reported)
            addFigures(db, int(key), year, round);
    }
    addMenu(
        db, 1300, "数据上报",
        {{"就业进展数据上报", "modreportrounds", "kovra.university.sbsj.sbsjForm", {Office, Department}}});
}

} // namespace kovra::standin

FENDREL_STANDIN_AREA(rounds, {"core"}, kovra::standin::createRoundsData, kovra::standin::roundsActions)
