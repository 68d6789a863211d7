#include "standin/areas/archives/archives.h"
#include "standin/areas/area.h"
#include "standin/demo.h"
#include "standin/pictures.h"

namespace kovra::standin {
namespace {

using namespace demo;

constexpr char kTables[] = R"(
create table p_dazcd(dazcd_h integer primary key autoincrement, wcsj date, qssj date, qsr varchar(30),
    qsbz varchar(200));
create table p_yxdadt(yxdadt_h integer primary key autoincrement, xsda_h integer, yx_uid integer, dysj date);
create table p_yxdsd(dsd_h integer primary key autoincrement, yx_h integer, cdate date, sdate date, zl integer);
)";

/// Destinations, barcodes and archive movements of the working year's students, in every state that the
/// archive screens show. Keys count from the first student of the year, so the states fall on the same
/// students on every run.
constexpr char kStates[] = R"(
update p_pq set usedaqx=1 where daqx is not null and xsda_h%3<>0;
update p_pq set usedaqx=0, daqx=null, daqxyjdz=null, daqxyzbm=null where daqx is not null and xsda_h%3=0;
update p_pq set bdz_h=yxzy_nf1||lpad(xsda_h,8,'0') where dazt_h between 30 and 33 and bdz_h is null;
update p_pq set dabh='A'||yxzy_nf1||lpad(xsda_h,5,'0') where dazt_h>=30 and dabh is null and xsda_h%4<>3;
update p_pq set sfdy_tm=iif(xsda_h%3=0,0,1), da_sfzk=0 where dwxz_h=70;

-- Deferred students: put into store, sent out without and with a confidential-mail number, lent.
insert into p_dadt(xsda_h,dzlb,fssj,zch,jyh,dabh,daqx,jtdwmc,zgdw_h)
select xsda_h,decode(xsda_h%8,0,10,2,20,4,20,30),datetime(sysdate,'start of day',-(xsda_h%9)||' days','+9 hours'),
    xsda_h%100,iif(xsda_h%8=4,'JY'||lpad(xsda_h,6,'0'),null),dabh,daqx,jtdwmc,zgdw_h
from p_pq where dwxz_h=70 and sfdy_tm=1 and xsda_h%2=0;
update p_pq set da_sfzk=iif((select dzlb from p_dadt d where d.xsda_h=p_pq.xsda_h order by dadt_h desc) in (10,20)
    and (select jyh from p_dadt d where d.xsda_h=p_pq.xsda_h order by dadt_h desc) is null,1,0)
where dwxz_h=70 and xsda_h in (select xsda_h from p_dadt where dzlb in (10,20,30));

-- Dispatched students: a few archives lent out, the others stored, then put on a transfer note that is sent and, for some, signed for.
insert into p_dadt(xsda_h,dzlb,fssj,zch,sbh,bz,dabh,daqx,jtdwmc,zgdw_h)
select xsda_h,11,datetime(sysdate,'start of day',-(3+xsda_h%5)||' days','+10 hours'),null,'S'||lpad(xsda_h,6,'0'),
    iif(xsda_h%5=0,'材料齐全',null),dabh,daqx,jtdwmc,zgdw_h
from p_pq where dazt_h>=30 and bdz_h is not null and xsda_h%2=1;
insert into p_dadt(xsda_h,dzlb,fssj,zch,dabh,daqx,jtdwmc,zgdw_h)
select xsda_h,30,datetime(sysdate,'start of day','-2 days','+11 hours'),xsda_h%100,dabh,daqx,jtdwmc,zgdw_h
from p_pq where dazt_h>=30 and dabh is not null and xsda_h%10=4;
insert into p_dazcd(wcsj,qssj,qsr,qsbz) values
    (datetime(sysdate,'start of day','-2 days','+14 hours'),datetime(sysdate,'start of day','-1 days','+11 hours'),
     '梁晓光','档案袋完好'),
    (datetime(sysdate,'start of day','-1 days','+15 hours'),null,null,null),
    (null,null,null,null);
insert into p_dadt(xsda_h,dzlb,fssj,sbh,dabh,daqx,jtdwmc,zgdw_h,dazcd_h)
select xsda_h,20,datetime(fssj,'+1 days'),sbh,dabh,daqx,jtdwmc,zgdw_h,1+xsda_h%3
from p_dadt where dzlb=11 and xsda_h%3<>2;
update p_pq set dadt_h=(select max(dadt_h) from p_dadt d where d.xsda_h=p_pq.xsda_h)
where xsda_h in (select xsda_h from p_dadt where dzlb<>21);
)";

/// Two delivery notes of each type, with a few archives on the older ones.
constexpr char kNotes[] = R"(
insert into p_yxdsd(yx_h,cdate,sdate,zl) values
    ({institution},datetime(sysdate,'start of day','-6 days','+9 hours'),datetime(sysdate,'start of day','-5 days','+16 hours'),0),
    ({institution},datetime(sysdate,'start of day','-4 days','+10 hours'),null,1),
    ({other},datetime(sysdate,'start of day','-3 days','+10 hours'),null,1);
update p_pq set dsd_h=1 where dwxz_h=70 and dabh is not null and yx_h1={institution} and xsda_h%5=1;
update p_pq set dsd_h=2 where dazt_h>=30 and bdz_h is not null and yx_h1={institution} and dabh is not null
    and xsda_h%7=1 and dwxz_h<>70;
insert into p_yxdadt(xsda_h,yx_uid,dysj) select xsda_h,{user},datetime(sysdate,'start of day','-8 days','+9 hours')
from p_pq where dazt_h>=30 and yx_h1={institution} and xsda_h%6=0;
)";

} // namespace

void createArchivesData(Database& db)
{
    db.addColumns("p_pq", {"usedaqx integer", "sfdy_tm integer", "da_sfzk integer", "dsd_h integer"});
    db.addColumns("p_dadt",
                  {"zch integer", "jyh varchar(20)", "sbh varchar(20)", "bz varchar(200)", "dazcd_h integer",
                   "dabh varchar(20)", "daqx varchar(120)", "jtdwmc varchar(120)", "zgdw_h varchar(12)"});
    db.script(kTables);
    db.script(kStates);
    db.script(QString(kNotes)
                  .replace("{institution}", QString::number(kInstitution))
                  .replace("{other}", QString::number(kOtherInstitution))
                  .replace("{user}", QString::number(kOfficeUser)));

    // The signed note has three sign-off pictures, the one sent but not signed one.
    const QList<QByteArray> jpegs = archives::signOffPictures();
    pictures::store(db, archives::kSignOffs, 1, jpegs);
    pictures::store(db, archives::kSignOffs, 2, {jpegs.first()});

    addMenu(db, 800, "档案管理",
            {{"档案去向", "modarchives", "kovra.university.dagl.bcdaqxForm", {Office, Department}},
             {"档案状态查询", "modarchives", "kovra.university.dagl.daztForm", {Office, Department}},
             {"档案传递单打印", "modarchives", "kovra.university.dagl.printForm", {Office, Department}},
             {"档案投递单", "modarchives", "kovra.university.dagl.dsdForm", {Office}}});
}

} // namespace kovra::standin

FENDREL_STANDIN_AREA(archives, {"plans", "refdata", "applications"}, kovra::standin::createArchivesData,
                     kovra::standin::archivesActions)
