#include "standin/areas/area.h"
#include "standin/demo.h"

namespace kovra::standin {
namespace {

using namespace demo;

/// The denominator of the employment rate, the unit natures of those who take part; and approved applications
/// of the kinds that the plan rounds leave out: waiting (employer types 902…) and not seeking work for now
/// (903…), salaries at the edges of those averaged, and salaries written as no number, which are not
/// averaged. The levels keep the names that the majors' import compares with, so the doctoral, master's and
/// secondary levels get no subtotal of the rate statistics.
constexpr char kData[] = R"(
create table c_xb(xbdm integer primary key, xbmc varchar(10));
insert into c_xb values(1,'男'),(2,'女');
update p_sqpq set shsj=sqsj where sqzt in (1,2);
update x_gsgxjg set cfg_jyl_fm='11,21,31,32,45,61,75,81,82';

insert into p_sqpq(xsda_h,jyfa_lx,pqxz_h,sqzt_xs,sqzt,sqsj_xs,sqsj,shsj,dwxz_h,yrdw_h,xc,zysfdk)
select xsda_h,8,6,1,1,datetime(sysdate,'start of day','-4 days','+9 hours'),
    datetime(sysdate,'start of day','-4 days','+10 hours'),datetime(sysdate,'start of day','-3 days','+11 hours'),61,decode(xsda_h%5,0,90201,1,90301,2,90302,3,90201,90303),
    null,0
from p_pq where dazt_h=10 and xsda_h%3=0;
update p_sqpq set xc=decode(pqsq_h%7,0,'500',1,'50000',2,'501',3,'49999',4,'面议',5,'3000-5000',xc)
where sqzt=1 and yrdw_h<90000 and xsda_h%10=3;
)";

void createStatsData(Database& db)
{
    db.addColumns("x_gsgxjg", {"cfg_jyl_fm varchar(400)"});
    db.addColumns("p_sqpq", {"shsj date"}); // When the centre decided.
    db.script(kData);
    addMenu(db, 1900, "统计报表",
            {{"就业率统计", "modstats", "kovra.university.tj.jytjlForm", {Office, Department}},
             {"就业数据查询", "modstats", "kovra.university.tj.jycxForm", {Office, Department}},
             {"专业人数统计", "modreports", "kovra.university.print.zytjForm", {Office, Department}},
             {"人数统计", "modreports", "kovra.university.print.rstjForm", {Office, Department}},
             {"就业率参数", "modrateformula", "kovra.university.tj.jylszForm", {Office, Department}}});
}

/// The statistics only read.
Actions statsActions()
{
    return {};
}

} // namespace
} // namespace kovra::standin

FENDREL_STANDIN_AREA(stats, {"plans", "refdata"}, kovra::standin::createStatsData,
                     kovra::standin::statsActions)
