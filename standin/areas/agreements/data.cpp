#include "standin/areas/agreements/agreements.h"
#include "standin/areas/area.h"
#include "standin/demo.h"

namespace kovra::standin {
namespace {

using namespace demo;

// Every state of an agreement and of a certificate among the students of the working year: agreements
// bound once, rebound with a reason, and none; certificates unprinted, at the centre, received, issued and
// taken back (the students' own data sets the last four).
constexpr char kData[] = R"(
create table p_jyxys_gj(jyxys_gj_h integer primary key autoincrement, xsda_h integer, jyxys_tm varchar(12),
    fssj date, cbyy varchar(200));
update y_yxzy set xq=xq_x;
update c_dq set dq_sheng=(select replace(replace(s.dq_mc,'省',''),'特别行政区','') from c_dq s where s.dq_h=c_dq.dq_h-c_dq.dq_h%10000),
    dq_shi=iif(dq_h%10000=0,null,(select substr(c.dq_mc,4,2) from c_dq c where c.dq_h=c_dq.dq_h-c_dq.dq_h%100)),
    dq_xian=iif(dq_h%100=0,null,substr(dq_mc,7,3));
update p_pq set jyxys_tm=lpad(20000000+xsda_h,8,'0')
    where jyxys_tm is null and yx_h1=101 and yxzy_nf1={year} and xsda_h%3=0;
insert into p_jyxys_gj(xsda_h,jyxys_tm,fssj,cbyy)
    select xsda_h,lpad(30000000+xsda_h,8,'0'),datetime(sysdate,'start of day','-30 days','+9 hours'),null
    from p_pq where jyxys_tm is not null and xsda_h%9=0;
insert into p_jyxys_gj(xsda_h,jyxys_tm,fssj,cbyy)
    select xsda_h,jyxys_tm,datetime(sysdate,'start of day',-(xsda_h%20)||' days','+10 hours'),
        iif(xsda_h%9=0,'协议书污损',null)
    from p_pq where jyxys_tm is not null;
update p_pq set bdz_h=yxzy_nf1||lpad(xsda_h,8,'0'), sfdy_bdz=0 where dazt_h=32 and bdz_h is null;
)";

} // namespace

void createAgreementData(Database& db)
{
    db.addColumns("y_yxzy", {"xq varchar(40)"});
    db.addColumns("c_dq", {"dq_sheng varchar(20)", "dq_shi varchar(20)", "dq_xian varchar(20)"});
    db.script(QString(kData).replace("{year}", QString::number(workingYear(db))));
    addMenu(db, 1800, "协议书与报到证",
            {{"就业协议书发放", "modagreements", "kovra.university.jyxys.jyxysff", {Office}},
             {"就业协议书管理", "modagreements", "kovra.university.jyxys.jyxysgl", {Office}},
             {"-确认收到报到证", "modcertificates", "kovra.university.bdz.yxqr", {Office}},
             {"发放报到证", "modcertificates", "kovra.university.bdz.yxff", {Office}},
             {"回收报到证", "modcertificates", "kovra.university.bdz.yxhs", {Office}}});
}

} // namespace kovra::standin

FENDREL_STANDIN_AREA(agreements, {"plans"}, kovra::standin::createAgreementData,
                     kovra::standin::agreementActions)
