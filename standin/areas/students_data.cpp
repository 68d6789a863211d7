#include "standin/areas/areas.h"
#include "standin/demo.h"

namespace kovra::standin {
namespace {

using namespace demo;

constexpr char kTables[] = R"(
create table xs_xshy(xshy_h integer primary key autoincrement, login varchar(30) unique, passwd varchar(100),
    active integer, xm varchar(30), xb varchar(2), sfz_h varchar(18), mz_h integer, zzmm_h integer, yx_h integer,
    gxjg_h integer, dq_hk integer, lxdz varchar(150), lxdh varchar(100), sfbd varchar(1), zhbdsj date,
    email varchar(60), xscard_h varchar(30));
create table xs_xsda(da_h integer primary key, xshy_h integer unique);
)";

/// Members of the student site, for a third of this year's records: two in three have bound their record.
constexpr char kMembers[] = R"(
insert into xs_xshy(login,passwd,active,xm,xb,sfz_h,mz_h,zzmm_h,yx_h,gxjg_h,dq_hk,lxdh,sfbd,zhbdsj,email)
select 'stu'||xsda_h,?,1,xm,decode(xb,1,'男','女'),sfz_h,mz_h,zzmm_h,yx_h1,gxjg_h,dq_syd,mobile,
    case when mod(xsda_h,9)<>6 then '1' else '0' end,case when mod(xsda_h,9)<>6 then '2026-03-02 09:30:00' end,
    email
from p_pq where yxzy_nf1=? and mod(xsda_h,3)=0
order by xsda_h)";
constexpr char kBindings[] = R"(
insert into xs_xsda(da_h,xshy_h) select p.xsda_h,m.xshy_h from p_pq p join xs_xshy m on m.login='stu'||p.xsda_h
where m.sfbd='1')";

/// What only some students give: a second major, a QQ number, and the fields that the institution adds.
constexpr char kExtras[] = R"(
update p_pq set yx_h2=yx_h1, yxzy_h2=decode(yxzy_h1,134,133,134), yxzy_nf2=yxzy_nf1
where mod(xsda_h,17)=0 and yxzy_h1 between 131 and 139;
update p_pq set qq=10000+xsda_h*7 where mod(xsda_h,5)=2;
update p_pq set kzfield1=decode(mod(xsda_h,3),0,'走读',1,'住校','住校'), kzfield2='辅修'||decode(mod(xsda_h,2),0,'经济学','法学')
where mod(xsda_h,11)=4;
)";

} // namespace

void createStudentsData(Database& db)
{
    db.script(kTables);
    db.script(kExtras);
    db.exec(kMembers, {passwordHash(), workingYear(db)});
    db.exec(kBindings);

    addMenu(db, 200, "学生资料",
            {{"学生资料录入",
              "modstudents",
              "kovra.university.xszl.zlInputForm",
              {Office, Department, RecordClerk, BindingClerk}}});
}

} // namespace kovra::standin
