#include "standin/areas/status/status.h"
#include "standin/demo.h"

namespace kovra::standin {
namespace {

using namespace demo;

constexpr char kTables[] = R"(
create table xs_jyb(jyb_h integer primary key autoincrement, KSH varchar(20), XM varchar(30), SFZH varchar(18),
    XB integer, XBDM varchar(1), MZDM varchar(2), SYSZDDM varchar(6), PYFSDM varchar(1), ZY varchar(60),
    XZ varchar(4), RXSJ varchar(10), BYNF integer, YXDM integer, XLDM varchar(2), BYSJ varchar(8), SFSLBDM varchar(4),
    YXMC varchar(60), ZZMMDM varchar(4), ZYDM varchar(10));
create index xs_jyb_person on xs_jyb(sfzh, bynf);
create table c_wjyyylx(wjyyylx_h integer primary key, wjyyylx_mc varchar(60));
insert into c_wjyyylx values(1000,'继续求职'),(1001,'求职中，尚未签约'),(1002,'等待招录考试结果'),
    (2000,'暂不就业'),(2001,'准备升学'),(2002,'准备出国'),(2003,'其他原因');
)";

/// The centre's enrolment data holds every student of the working year but a few, whom the review refuses;
/// each not yet reviewed or refused student takes part in the follow-up, some reported already.
constexpr char kRows[] = R"(
insert into xs_jyb(ksh,xm,sfzh,xb,xbdm,mzdm,syszddm,pyfsdm,zy,xz,rxsj,bynf,yxdm,xldm,bysj,sfslbdm,yxmc,zzmmdm,zydm)
select p.zkz_h,p.xm,p.sfz_h,p.xb,p.xb,lpad(p.mz_h,2,'0'),substr(p.sfz_h,1,6),decode(p.pyfs_h,2,'2',11,'4','1'),z.yxzy_mc,z.xz,
    to_char(p.rxsj,'yyyyMMdd'),p.yxzy_nf1,p.yx_h1,substr(z.bxcc_h,3,2),p.yxzy_nf1||'0701',p.sfs,y.yx_mc,p.zzmm_h,z.yxzy_h
from p_pq p join y_yxzy z on z.yx_h=p.yx_h1 and z.yxzy_h=p.yxzy_h1 and z.yxzy_nf=p.yxzy_nf1 join y_yx y on y.yx_h=p.yx_h1
where p.yxzy_nf1={year} and mod(p.xsda_h,11)<>3;
update p_pq set gzzt=decode(mod(xsda_h,5),0,20,1,30,10), gzztsj=sysdate
where yxzy_nf1={year} and dazt_h>=10 and dazt_h<30 and mod(xsda_h,3)=0;
update p_pq set wjyyylx_h=1001, gzxx='已参加两场招聘会', gzsbsj=sysdate where gzzt>=20;
update p_pq set zgsc_comm='身份证号与招生数据不符' where dazt_h=1 and mod(xsda_h,2)=0;
)";

/// The national codes beside the province's own, which the national export writes.
constexpr char kNationalCodes[] = R"(
update y_yx set jyxdm=decode(yx_h,101,'10501',102,'10502');
update c_bxcc set jxldm=decode(bxcc_h,1101,'01',1111,'11',1121,'12',1125,'25',1131,'31',1141,'41',1161,'42','43'),
    gb=decode(bxcc_h,1101,'B',1111,'S',1121,'S',1141,'Z',1161,'Z',1171,'Z','X');
update y_yxzy_gb set jybdm=decode(substr(zygbm,1,2),'08','080'||substr(zygbm,4,3),'000000');
update c_pyfs set jpyfsdm=decode(pyfs_h,2,'2',3,'3',4,'5',11,'4',12,'2','1');
update c_dq set jxzqhdm=to_char(dq_h);
update c_yrdw set jdwxzdm=substr(yrdw_h,1,2), jbyqxdm=decode(substr(yrdw_h,1,1),'5','80','8','85','9','70','01');
update c_hy_pq set jhydm=substr(pqhy_h,1,2);
update c_zylx set jzwlbdm=substr(zylx_h,1,2)||'0';
update p_pq set bdz_qxks=nvl(fasj,yxzy_nf1||'-07-01 00:00:00') where bdz_h is not null;
)";

} // namespace

void createStatusData(Database& db)
{
    db.addColumns("p_pq", {"gzzt integer", "gzxx varchar(400)", "gzsbsj date", "gzztsj date",
                           "wjyyylx_h integer", "zgsc_comm varchar(200)", "zgsc_comm2 varchar(200)"});
    db.addColumns("c_mz", {"jyb_mzh varchar(2)"});
    db.addColumns("p_pq", {"bdz_qxks date"});
    db.addColumns("y_yx", {"jyxdm varchar(5)"});
    db.addColumns("c_bxcc", {"jxldm varchar(2)", "gb varchar(4)"});
    db.addColumns("y_yxzy_gb", {"jybdm varchar(6)"});
    db.addColumns("c_pyfs", {"jpyfsdm varchar(1)"});
    db.addColumns("c_dq", {"jxzqhdm varchar(6)"});
    db.addColumns("c_yrdw", {"jdwxzdm varchar(2)", "jbyqxdm varchar(2)"});
    db.addColumns("c_hy_pq", {"jhydm varchar(2)"});
    db.addColumns("c_zylx", {"jzwlbdm varchar(3)"});
    db.script(kNationalCodes);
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
