#include "standin/areas/status/status.h"
#include "standin/demo.h"

namespace kovra::standin {
namespace {

using namespace demo;

constexpr char kTables[] = R"(
create table xs_jyb(jyb_h integer primary key autoincrement, ksh varchar(20), xm varchar(30), sfzh varchar(18),
    xb integer, xbdm varchar(1), mzdm varchar(2), syszddm varchar(6), pyfsdm varchar(1), zy varchar(60),
    xz varchar(4), rxsj varchar(10), bynf integer, yxdm integer, xldm varchar(2), bysj varchar(8));
create index xs_jyb_person on xs_jyb(sfzh, bynf);
create table c_wjyyylx(wjyyylx_h integer primary key, wjyyylx_mc varchar(60));
insert into c_wjyyylx values(1000,'继续求职'),(1001,'求职中，尚未签约'),(1002,'等待招录考试结果'),
    (2000,'暂不就业'),(2001,'准备升学'),(2002,'准备出国'),(2003,'其他原因');
)";

/// The centre's enrolment data holds every student of the working year but a few, whom the review refuses;
/// each not yet reviewed or refused student takes part in the follow-up, some reported already.
constexpr char kRows[] = R"(
insert into xs_jyb(ksh,xm,sfzh,xb,xbdm,mzdm,syszddm,pyfsdm,zy,xz,rxsj,bynf,yxdm,xldm,bysj)
select p.zkz_h,p.xm,p.sfz_h,p.xb,p.xb,lpad(p.mz_h,2,'0'),substr(p.sfz_h,1,6),decode(p.pyfs_h,2,'2',11,'4','1'),z.yxzy_mc,z.xz,
    to_char(p.rxsj,'yyyyMMdd'),p.yxzy_nf1,p.yx_h1,substr(z.bxcc_h,3,2),p.yxzy_nf1||'0701'
from p_pq p join y_yxzy z on z.yx_h=p.yx_h1 and z.yxzy_h=p.yxzy_h1 and z.yxzy_nf=p.yxzy_nf1
where p.yxzy_nf1={year} and mod(p.xsda_h,11)<>3;
update p_pq set gzzt=decode(mod(xsda_h,5),0,20,1,30,10), gzztsj=sysdate
where yxzy_nf1={year} and dazt_h>=10 and dazt_h<30 and mod(xsda_h,3)=0;
update p_pq set wjyyylx_h=1001, gzxx='已参加两场招聘会', gzsbsj=sysdate where gzzt>=20;
update p_pq set zgsc_comm='身份证号与招生数据不符' where dazt_h=1 and mod(xsda_h,2)=0;
)";

} // namespace

void createStatusData(Database& db)
{
    db.addColumns("p_pq", {"gzzt integer", "gzxx varchar(400)", "gzsbsj date", "gzztsj date",
                           "wjyyylx_h integer", "zgsc_comm varchar(200)", "zgsc_comm2 varchar(200)"});
    db.addColumns("c_mz", {"jyb_mzh varchar(2)"});
    db.exec("update c_mz set jyb_mzh=lpad(mz_h,2,'0')");
    db.script(kTables);
    db.script(QString(kRows).replace("{year}", QString::number(workingYear(db))));
    const QList<Role> office{Office, Department};
    addMenu(db, 2100, "学生状态",
            {{"资格审查", "modqualreview", "kovra.university.xszgsc.zgscForm", office},
             {"修改学生专业", "modmajorchange", "kovra.university.dataMaintain.xgxszyForm", office},
             {"未就业学生跟踪", "modunemployed", "kovra.university.wjy.drsqForm", office},
             {"导出国家格式数据", "modnatexport", "kovra.university.jyb.expForm", office}});
}

} // namespace kovra::standin

FENDREL_STANDIN_AREA(status, {"plans", "refdata", "stats"}, kovra::standin::createStatusData,
                     kovra::standin::statusActions)
