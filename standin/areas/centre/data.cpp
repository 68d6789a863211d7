#include "standin/areas/centre/centre.h"
#include "standin/demo.h"

namespace kovra::standin {
namespace {

using namespace demo;

constexpr char kTables[] = R"(
create table p_gj(gj_h integer primary key autoincrement, xsda_h integer, dazt_h integer, dwxz_h integer,
    zgdw_h varchar(12), dq_dwszd integer, syyt_h integer, jtdwmc varchar(120), dwlxr varchar(50),
    dwlxdh varchar(50), qysj date, fasj date, jy_xysbh varchar(20), zhjyly_h integer, dabh varchar(20),
    da_sfzk integer, czr varchar(30), czr_yhlb integer, fssj date, comm varchar(200));
create index p_gj_student on p_gj(xsda_h);
)";

/// The trajectory of the records that have gone furthest.
constexpr char kHistory[] = R"(
update y_yx set px_h=decode(yx_h,101,1,102,2,yx_h);
insert into p_gj(xsda_h,dazt_h,czr,czr_yhlb,fssj,comm)
    select xsda_h,10,'yxgly',3,datetime(sysdate,'start of day','-60 days','+9 hours'),'通过资格审查' from p_pq where dazt_h>=10;
insert into p_gj(xsda_h,dazt_h,dwxz_h,zgdw_h,dq_dwszd,syyt_h,jtdwmc,dwlxr,dwlxdh,qysj,fasj,jy_xysbh,czr,czr_yhlb,fssj,comm)
    select xsda_h,32,dwxz_h,zgdw_h,dq_dwszd,syyt_h,jtdwmc,dwlxr,dwlxdh,qysj,fasj,jy_xysbh,'zxgly',4,
        datetime(sysdate,'start of day','-30 days','+10 hours'),'中心同意派遣' from p_pq where dazt_h in (32,34);
insert into p_gj(xsda_h,dazt_h,czr,czr_yhlb,fssj,comm)
    select xsda_h,34,'zxgly',4,datetime(sysdate,'start of day','-20 days','+11 hours'),'打印报到证' from p_pq where dazt_h=34;
)";

} // namespace

void createCentreData(Database& db)
{
    db.script(kTables);
    db.addColumns("y_yx", {"px_h integer"});
    db.script(kHistory);

    // The centre's records clerk: key 3 sees the family's contact columns, and the role scopes the list to
    // the undergraduate and college levels.
    db.insertRows("x_zxjs", "zxjs_h,zxjs_id,zxjs_mc", {{2, "xszl,", "学生资料管理员"}});
    db.insertRows("x_zxuser", "zxgly_h,login,passwd_hash,xm,gxjg_h,zxjs_h,active",
                  {{3, "centrestaff", passwordHash(), "宋立群", kAuthority, 2, 1}});
    db.insertRows("x_func", "zxf_h,zxf_mc,url,namespace,funclx,mlevel",
                  {{900, "学生资料", {}, {}, 2, 1},
                   {901, "学生资料管理", "modcentrestudents.bpl", "kovra.center.xszg.xszlForm", 1, 2},
                   {902, "毕业生查询", "modcentrestudents.bpl", "kovra.center.xszg.cxForm", 1, 2}});
    // The centre's administrator has them too, over every level.
    db.insertRows("x_js_func", "zxjs_h,zxf_h", {{2, 900}, {2, 901}, {2, 902}, {1, 900}, {1, 901}, {1, 902}});
}

} // namespace kovra::standin

FENDREL_STANDIN_AREA(centre, {"archives", "members", "status"}, kovra::standin::createCentreData,
                     kovra::standin::centreActions)
