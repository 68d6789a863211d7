#include "standin/areas/core/core.h"
#include "standin/demo.h"

namespace kovra::standin {
namespace {

using namespace demo;

constexpr char kTables[] = R"(
create table x_gsgxjg(gxjg_h integer primary key, gxjg_mc varchar(60), dq_h integer, cfg_workyear integer,
    cfg_workjd integer, cfg_jyl_fz varchar(400));
create table y_yx(yx_h integer primary key, yx_mc varchar(60), gxjg_h integer, dq_h integer, yxgbm varchar(10));
create table y_yxzy(yx_h integer, yxzy_h integer, yxzy_nf integer, yxzy_mc varchar(60), bxcc_h integer,
    xz varchar(4), xq_x varchar(40), xy varchar(60), x varchar(60), primary key(yx_h, yxzy_h, yxzy_nf));
create table y_yxbj(yxbj_h integer primary key, yxbj_mc varchar(60), yx_h integer, bynf integer);

create table y_yxuser(yx_uid integer primary key, login varchar(30) unique, passwd_hash varchar(100), xm varchar(30),
    yx_h integer, owner integer, active integer, dlcs integer default 0, zhdlsj date,
    passwd varchar(6) generated always as (case when passwd_hash<>'' then '******' end) virtual);
create table y_yxjs(yxjs_h integer primary key, yxjs_id varchar(20), yxjs_mc varchar(40));
create table y_js_yh(yxjs_h integer, yx_uid integer);
create table y_user_zy(yx_h integer, yxzy_nf integer, yxzy_h integer, yx_uid integer,
    primary key(yx_h, yxzy_nf, yxzy_h, yx_uid));
create table y_func(yf_h integer primary key, yf_mc varchar(60), url varchar(100), namespace varchar(100),
    funclx integer, mlevel integer, workjd integer, foryx integer default 17);
create table y_js_func(yxjs_h integer, yf_h integer, primary key(yxjs_h, yf_h));

create table x_zxuser(zxgly_h integer primary key, login varchar(30) unique, passwd_hash varchar(100), xm varchar(30),
    gxjg_h integer, zxjs_h integer, active integer,
    passwd varchar(6) generated always as (case when passwd_hash<>'' then '******' end) virtual);
create table x_zxjs(zxjs_h integer primary key, zxjs_id varchar(20), zxjs_mc varchar(40));
create table x_func(zxf_h integer primary key, zxf_mc varchar(60), url varchar(100), namespace varchar(100),
    funclx integer, mlevel integer);
create table x_js_func(zxjs_h integer, zxf_h integer);
)";

void createUsers(Database& db)
{
    const QString hash = passwordHash();
    db.insertRows("y_yxjs", "yxjs_h,yxjs_id,yxjs_mc",
                  {{Office, "yxgly", "就业办公室"},
                   {UserManagement, "yxyhgl", "用户管理"},
                   {Department, "yxejyh", "二级用户"},
                   {RecordClerk, "yxxsgly", "学生资料管理员"},
                   {BindingClerk, "yxxsgly4", "档案绑定管理员"}});
    db.insertRows("y_yxuser", "yx_uid,login,passwd_hash,xm,yx_h,owner,active",
                  {{kOfficeUser, "office", hash, "周敏", kInstitution, 0, 1},
                   {kDepartmentUser, "dept", hash, "何志远", kInstitution, kOfficeUser, 1},
                   {3, "clerk", hash, "许芳", kInstitution, kOfficeUser, 1},
                   {4, "binder", hash, "邓文博", kInstitution, kOfficeUser, 1}});
    db.insertRows("y_js_yh", "yxjs_h,yx_uid",
                  {{Office, kOfficeUser},
                   {UserManagement, kOfficeUser},
                   {RecordClerk, kOfficeUser},
                   {BindingClerk, kOfficeUser},
                   {Department, kDepartmentUser},
                   {UserManagement, kDepartmentUser},
                   {RecordClerk, 3},
                   {BindingClerk, 4}});
    db.insertRows("x_zxjs", "zxjs_h,zxjs_id,zxjs_mc", {{1, "zxgly", "中心管理员"}});
    db.insertRows("x_zxuser", "zxgly_h,login,passwd_hash,xm,gxjg_h,zxjs_h,active",
                  {{1, "centre", hash, "韩雪", kAuthority, 1, 1}});
}

/// The same majors in the working year and the two before it.
void createMajors(Database& db)
{
    const QList<QVariantList> majors{
        {kInstitution, 101, "材料科学与工程", 1101, "3", {}, "工学院", "材料系"},
        {kInstitution, 111, "计算机应用技术", 1111, "2.5", {}, "信息学院", kDepartment},
        {kInstitution, 112, "企业管理", 1111, "3", {}, "经济管理学院", "管理系"},
        {kInstitution, 121, "教育学原理", 1121, "2", {}, "教育学院", {}},
        {kInstitution, 125, "法学", 1125, "2", {}, "人文学院", "法律系"},
        {kInstitution, 131, "计算机科学与技术", 1131, "4", "东校区", "信息学院", kDepartment},
        {kInstitution, 132, "软件工程", 1131, "4", "东校区", "信息学院", kDepartment},
        {kInstitution, 133, "英语", 1131, "4", {}, "人文学院", "外语系"},
        {kInstitution, 134, "会计学", 1131, "4", {}, "经济管理学院", "管理系"},
        {kInstitution, 135, "汉语言文学", 1131, "4", {}, "人文学院", "中文系"},
        {kInstitution, 136, "机械工程", 1131, "4", "西校区", "工学院", "机械系"},
        {kInstitution, 137, "土木工程", 1131, "4", "西校区", "工学院", "土木系"},
        {kInstitution, 139, "日语", 1131, "4", {}, "人文学院", {}},
        {kInstitution, 141, "计算机网络技术", 1141, "3", "东校区", "信息学院", kDepartment},
        {kInstitution, 161, "电子商务", 1161, "3", {}, "经济管理学院", "管理系"},
        {kInstitution, 171, "数控技术应用", 1171, "3", "西校区", "工学院", "机械系"},
        {kOtherInstitution, 231, "护理学", 1131, "4", {}, {}, {}},
    };
    const int year = workingYear(db);
    for (const QVariantList& major : majors) {
        for (const int age : {0, 1, 2})
            db.insertRows("y_yxzy", "yx_h,yxzy_h,yxzy_mc,bxcc_h,xz,xq_x,xy,x,yxzy_nf",
                          {major + QVariantList{year - age}});
    }
    db.exec(
        "insert into y_user_zy select z.yx_h,z.yxzy_nf,z.yxzy_h,u.yx_uid from y_yxzy z join y_yxuser u using(yx_h)"
        " where u.yx_uid<>? or z.x=?",
        {kDepartmentUser, kDepartment});
    db.exec(
        "insert into y_yxbj select yxzy_h*10+n,yxzy_mc||n||'班',yx_h,yxzy_nf from y_yxzy,(select 1 n union select 2)"
        " where yxzy_nf=? and bxcc_h=1131",
        {year});
}

} // namespace

void createCoreData(Database& db)
{
    constexpr int everyStage = 15;
    db.script(kTables);
    db.insertRows("x_gsgxjg", "gxjg_h,gxjg_mc,dq_h,cfg_workyear,cfg_workjd",
                  {{kAuthority, "省毕业生就业指导中心", 420000, workingYear(db), everyStage}});
    db.insertRows("y_yx", "yx_h,yx_mc,gxjg_h,dq_h,yxgbm",
                  {{kInstitution, "云泽大学", kAuthority, 420100, "19101"},
                   {kOtherInstitution, "青岚医学院", kAuthority, 420500, "19102"}});
    createCodeTables(db);
    createUsers(db);
    createMajors(db);
    createStudents(db);
}

} // namespace kovra::standin

FENDREL_STANDIN_AREA(core, {}, kovra::standin::createCoreData, kovra::standin::coreActions)
