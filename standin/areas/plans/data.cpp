/*
 * Builds the demo's applications and brings the student records into line with them. The column
 * list kPlanColumns feeds both p_sqpq and p_pq, so an agreed plan can be copied across by name.
 * createPlanData works in a fixed order: code tables, extra record columns, application tables
 * with a first application for each student, rounds of later applications, and last the agreed
 * plans, which read what the rounds wrote.
 */
#include "standin/areas/plans/plans.h"
#include "standin/demo.h"

namespace kovra::standin {
namespace {

using namespace demo;

/// What an application asks for. Once the centre has agreed, the student's record holds the same.
const QStringList kPlanColumns{
    "zgdw_h varchar(12)",
    "jtdwmc varchar(120)",
    "dq_dwszd integer",
    "pqxz_h integer",
    "bdz_comm varchar(100)",
    "tjjtdw varchar(120)",
    "yrdw_h integer",
    "pqhy_h integer",
    "dwlxr varchar(50)",
    "dwlxdh varchar(50)",
    "syyt_h integer",
    "dq_jyldw integer",
    "qysj date",
    "zylx_h integer",
    "xc varchar(10)",
    "yrdwlxyx varchar(60)",
    "byqx_h integer",
    "dwzzjgdm varchar(18)",
    "zysfdk integer",
    "sfjykn integer",
    "daqx varchar(120)",
    "daqxyjdz varchar(150)",
    "daqxyzbm varchar(10)",
    "jy_xysbh varchar(20)",
};

/// The student's record holds an archive destination as the archive screen takes it: more than an
/// application.
const QHash<QString, QString> kWiderInRecord{
    {"daqx", "varchar(200)"}, {"daqxyjdz", "varchar(200)"}, {"daqxyzbm", "varchar(20)"}};

// Columns that only the student's record has. pqsq_h points to the current application, and the
// trigger first_application also sets it for records added later.
const QStringList kRecordColumns{
    "pqsq_h integer",  "dadt_h integer",       "sqxs_h integer",       "fasj date",
    "jyfa_hc integer", "jyfa_sbh varchar(20)", "jyxys_tm varchar(12)",
};

// The centre makes a first application for each student: the lists show nobody without one.
constexpr char kTables[] = R"(
create table p_sqpq(pqsq_h integer primary key autoincrement, xsda_h integer, jyfa_lx integer, sqzt_xs integer,
    sqsj_xs date, bty_yy_yx varchar(100), sqzt integer, sqsj date, bty_yy varchar(100), dwxz_h integer,
    jtlxdz varchar(150), jtlxdh varchar(100), jtyzbm varchar(30), {plan});
create index p_sqpq_student on p_sqpq(xsda_h);
create table p_dadt(dadt_h integer primary key autoincrement, xsda_h integer, dzlb integer, fssj date);

insert into p_sqpq(pqsq_h,xsda_h,jyfa_lx,dwxz_h,jtlxdz,jtlxdh,jtyzbm) select xsda_h,xsda_h,14,61,jtlxdz,jtlxdh,jtyzbm from p_pq;
create trigger first_application after insert on p_pq begin
    insert into p_sqpq(xsda_h,jyfa_lx,dwxz_h) values(new.xsda_h,14,61);
    update p_pq set pqsq_h=last_insert_rowid() where xsda_h=new.xsda_h;
end;
create trigger last_application after delete on p_pq begin
    delete from p_sqpq where xsda_h=old.xsda_h;
end;
)";

/// Employers, and the rounds of applications to them. In a round, the students of an archive state whose key
/// leaves the remainder `turn` by 12 (or all, for none) applied `age` days ago.
constexpr char kApplications[] = R"(
create temp table jobs(job integer primary key, zgdw_h, unit, region, yrdw_h, dwxz_h, pqhy_h, zylx_h, syyt_h, contact, code);
insert into jobs values
    (0,'010101000002','云帆软件有限公司',420111,30102,32,190065,100101,1,'沈佳','91420111MA4K00001R'),
    (1,'010201000001','峡江机电集团有限公司',420502,30101,31,130034,100102,5,'陆振华','91420502MA4K00002G'),
    (2,'010201000002','襄城区明德中学',420602,20102,21,260083,100201,3,'顾晓兰','无'),
    (3,'120101000001','湖畔数据科技有限公司',330106,30201,32,190065,100101,1,'钱亦舟','91330106MA4K000036'),
    (4,'010201000003','沙市区政务服务中心',421002,10102,11,290092,200101,2,'方建国','无');

create temp table rounds(dazt_h, turn, kind, nature, office, centre, age);
insert into rounds values
    (22,null,2,7,1,1,50),(24,null,2,7,1,1,50),(20,null,2,7,1,0,6),
    (31,null,2,6,1,1,45),(32,null,2,6,1,1,40),(34,null,2,6,1,1,40),
    (30,0,2,6,0,null,2),(30,1,2,6,0,null,3),(30,2,2,6,1,0,5),(30,3,2,6,1,0,8),(30,4,2,6,1,2,12),(30,5,2,6,2,null,9),
    (31,0,4,6,0,null,1),(31,1,4,6,0,null,4),(31,2,4,6,0,null,4),(31,3,4,6,1,0,7),(31,4,4,6,1,0,7),(31,5,4,6,1,0,10),
    (31,6,4,6,1,2,15),(31,7,4,6,2,null,11),(31,8,4,6,1,1,20),
    (32,0,8,6,0,null,2),(32,1,8,6,1,0,6),(32,2,8,6,1,1,18),(34,3,8,6,0,null,3);

insert into p_sqpq(xsda_h,jyfa_lx,pqxz_h,sqzt_xs,sqzt,sqsj_xs,sqsj,bty_yy_yx,bty_yy,zgdw_h,dq_dwszd,jtlxdz,jtlxdh,jtyzbm,
    dwxz_h,jtdwmc,tjjtdw,yrdw_h,pqhy_h,zylx_h,syyt_h,dwlxr,dwzzjgdm,dq_jyldw)
select xsda_h,kind,nature,office,centre,datetime(sysdate,'start of day',-(age+1)||' days','+10 hours'),
    iif(centre is null,null,datetime(sysdate,'start of day',-age||' days','+15 hours')),
    iif(office=2,'单位名称与协议书不符',null),iif(centre=2,'缺少主管单位的接收函',null),
    iif(yxzy_h1>124,iif(nature=7,'010301000001',j.zgdw_h),null),nvl(region,420106),jtlxdz,jtlxdh,jtyzbm,
    nvl(j.dwxz_h,71),unit,unit,j.yrdw_h,j.pqhy_h,j.zylx_h,j.syyt_h,contact,code,region
from rounds r join p_pq p on p.dazt_h=r.dazt_h and nvl(turn,xsda_h%12)=xsda_h%12
    left join jobs j on nature=6 and job=(xsda_h+(kind=4))%5
order by age desc,xsda_h;
drop table jobs;
drop table rounds;

update p_sqpq set dwlxdh='027-5551'||lpad(xsda_h,4,'0'), xc=4500+xsda_h%9*500, byqx_h=1, zysfdk=(xsda_h%4>0), sfjykn=0,
    qysj=datetime(sqsj_xs,'start of day','-5 days'), yrdwlxyx='hr@example.com', jy_xysbh='26'||lpad(xsda_h,10,'0'),
    daqx=(select zgdw_mc from c_zgdw z where z.zgdw_h=p_sqpq.zgdw_h),
    daqxyjdz=(select dq_mc from c_dq where dq_h=dq_dwszd)||'人才路8号', daqxyzbm=substr(dq_dwszd,1,4)||'00'
where jtdwmc is not null;
update p_pq set pqsq_h=(select max(pqsq_h) from p_sqpq s where s.xsda_h=p_pq.xsda_h), dwxz_h=nvl(dwxz_h,iif(dazt_h>10,61,null));
)";

// For each student with an agreed application, the subquery's descending order makes the newest
// one with sqzt=1 supply the plan, even if a later one is still waiting. The final `where`
// matters: without it, students who have no agreed application would get nulls. With pqxz_h 7 the
// record keeps its own dwxz_h. jyfa_hc comes from the key's remainder by 16: key 19 leaves 3 and
// gets 5, and remainders above 4 get 0.
constexpr char kAgreedPlans[] = R"(
update p_pq set (fasj,dwxz_h,{plan})=(select sqsj,iif(pqxz_h=7,p_pq.dwxz_h,dwxz_h),{plan} from p_sqpq s
    where s.xsda_h=p_pq.xsda_h and sqzt=1 order by pqsq_h desc), jyfa_sbh='P'||lpad(xsda_h,7,'0')
where xsda_h in (select xsda_h from p_sqpq where sqzt=1);
update p_pq set jyxys_tm=jy_xysbh, jyfa_hc=decode(xsda_h%16,0,1,1,1,2,2,3,5,4,12,0) where jy_xysbh is not null;
insert into p_dadt(xsda_h,dzlb,fssj) select xsda_h,21,datetime(fasj,'+20 days') from p_pq where dazt_h=34 and xsda_h%3=0;
update p_pq set dadt_h=d.dadt_h from p_dadt d where d.xsda_h=p_pq.xsda_h;
)";

} // namespace

void plans::addPlanMenu(Database& db, int key, const QString& title, const QString& stem,
                        const QString& formNamespace)
{
    QList<MenuEntry> entries;
    // The numbers are the kinds that applications store in jyfa_lx: planKind accepts 2 and 4, and
    // kRateKind is 8. They must stay in step.
    const std::pair<QString, int> kinds[]{{"上报就业方案", 2}, {"上报调整方案", 4}, {"上报就业率", 8}};
    for (const auto& [caption, stage] : kinds)
        entries.append({caption, "mod" + stem, formNamespace + ".pqjhForm", {Office}, stage});
    for (const auto& [caption, stage] : kinds)
        entries.append(
            {"二级用户" + caption, "moddept" + stem, formNamespace + ".sq_xForm", {Department}, stage});
    addMenu(db, key, title, entries);
}

void createPlanData(Database& db)
{
    plans::createCodeTables(db);
    QStringList recordColumns;
    for (const QString& column : kPlanColumns) {
        const QString name = column.section(' ', 0, 0);
        // The record takes the wider type where there is one: "daqx varchar(120)" yields the name
        // daqx and becomes "daqx varchar(200)". Other columns keep their definition.
        recordColumns.append(kWiderInRecord.contains(name) ? name + ' ' + kWiderInRecord[name] : column);
    }
    // Has to come before the scripts that follow, since they fill these columns of p_pq.
    db.addColumns("p_pq", recordColumns + kRecordColumns);
    // Here {plan} becomes full column definitions with types, because it stands inside a create
    // table.
    db.script(QString(kTables).replace("{plan}", kPlanColumns.join(',')));
    // Rounds are inserted oldest first, so a newer application has the higher key and max(pqsq_h)
    // finds the current one. A student in state 31 with key 24, remainder 0 by 12, gets an
    // application agreed 45 days ago and then one of kind 4, filed about a day ago and still
    // waiting. The second becomes current, while the plan in the record comes from the first.
    db.script(kApplications);

    QStringList names;
    for (const QString& column : kPlanColumns)
        names.append(column.section(' ', 0, 0));
    // Here {plan} becomes bare names, used once as the columns to set and once as the columns to
    // read, so both lists have the same order.
    db.script(QString(kAgreedPlans).replace("{plan}", names.join(',')));
    plans::addPlanMenu(db, 300, "就业方案", "plan", "kovra.university.fa");
}

} // namespace kovra::standin

FENDREL_STANDIN_AREA(plans, {"core"}, kovra::standin::createPlanData, kovra::standin::planActions)
