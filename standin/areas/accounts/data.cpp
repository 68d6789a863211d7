/*
 * Fills the demo database for the accounts area: further user accounts with their roles and
 * majors, teachers, and the menu entries that open the matching forms. It creates only j_teacher;
 * the tables for users, roles and majors must exist beforehand. createAccountsData() runs the
 * table script before the inserts that depend on it.
 */
#include "standin/areas/accounts/accounts.h"
#include "standin/demo.h"
#include "standin/password.h"

namespace kovra::standin {
namespace {

using namespace demo;

// teacher_h numbers itself, so inserts leave it out. login is unique over all institutions, which
// matches the duplicate test in addTeacher().
constexpr char kTables[] = R"(
create table j_teacher(teacher_h integer primary key autoincrement, yx_h integer, xm varchar(30),
    login varchar(30) unique, passwd_hash varchar(100), active integer, email varchar(60), lxdz varchar(100),
    lxdh varchar(40), sfz_h varchar(18), zhzc varchar(40), xb integer);
)";

/// Two more levels below the department's user, so that the tree of creators is three deep, and one
/// account that was switched off.
void createUsers(Database& db)
{
    // The majors are entered under the working year because grantableBy() and setMajors() look at
    // that year alone.
    const int year = workingYear(db);
    // The owner column builds the chain: 5 belongs to the department's user and 6 to 5, so
    // isBelow() finds 6 from both.
    db.insertRows("y_yxuser", "yx_uid,login,passwd_hash,xm,yx_h,owner,active,dlcs",
                  {{5, "sunli", passwordHash(), "孙丽", kInstitution, kDepartmentUser, 1, 3},
                   {6, "qianjin", passwordHash(), "钱进", kInstitution, 5, 1, 0},
                   {7, "zhaolei", passwordHash(), "赵磊", kInstitution, kOfficeUser, 0, 12}});
    // Those who have logged in show when they last did.
    db.exec("update y_yxuser set zhdlsj=datetime(sysdate,'start of day','-3 days','+16 hours','+42 minutes')"
            " where yx_uid=5");
    db.exec("update y_yxuser set zhdlsj=datetime(sysdate,'start of day','-41 days','+9 hours','+8 minutes')"
            " where yx_uid=7");
    db.insertRows("y_js_yh", "yxjs_h,yx_uid",
                  {{UserManagement, 5}, {RecordClerk, 5}, {RecordClerk, 6}, {BindingClerk, 7}});
    // User 6 gets only a role and a major that its owner, 5, holds too, so the rows agree with
    // what setMemberships() would let 5 hand out.
    db.insertRows("y_user_zy", "yx_h,yxzy_nf,yxzy_h,yx_uid",
                  {{kInstitution, year, 131, 5},
                   {kInstitution, year, 132, 5},
                   {kInstitution, year, 131, 6},
                   {kInstitution, year, 133, 7}});
}

void createTeachers(Database& db)
{
    // The last teacher belongs to the other institution, so modifyTeacher() answers
    // ChangedMeanwhile when a user of kInstitution sends that key.
    db.insertRows("j_teacher", "yx_h,xm,login,passwd_hash,active,email,lxdz,lxdh,sfz_h,zhzc,xb",
                  {{kInstitution, "林国栋", "101lingd", passwordHash(), 1, "lingd@example.com",
                    "云泽大学信息学院", "027-55501001", "420106197003150017", "教授", 1},
                   {kInstitution, "方晓梅", "101fangxm", passwordHash(), 1, "fangxm@example.com",
                    "云泽大学人文学院", "027-55501002", "420102198107220026", "副教授", 2},
                   {kInstitution, "唐立新", "101tanglx", passwordHash(), 0, "tanglx@example.com",
                    "云泽大学工学院", "027-55501003", "420111197511080035", "讲师", 1},
                   {kOtherInstitution,
                    "何静",
                    "102hej",
                    passwordHash(),
                    1,
                    {},
                    "青岚医学院",
                    "0717-5550100",
                    "420502198003040024",
                    "主任医师",
                    2}});
}

} // namespace

void createAccountsData(Database& db)
{
    db.script(kTables);
    createUsers(db);
    createTeachers(db);
    const QList<Role> everyone{Office, UserManagement, RecordClerk, BindingClerk, Department};
    addMenu(db, 2200, "系统管理",
            {{"用户管理", "modusers", "kovra.university.xtgl.userMngForm", {UserManagement}},
             {"修改密码", "modusers", "kovra.university.xtgl.modPassForm", everyone},
             {"教师会员", "modteachers", "kovra.university.teacher.teacherForm", {Office}}});
}

} // namespace kovra::standin

FENDREL_STANDIN_AREA(accounts, {"core"}, kovra::standin::createAccountsData, kovra::standin::accountsActions)
