/*
 * Builds the demo's change requests and member accounts on top of student records that already
 * stand in p_pq. createMembersData creates the tables first, then files the requests, adds the
 * accounts and ends with the menu. For the rows written one by one, student picks a record by
 * major and state, so p_pq must hold enough matching students of the working year. The states are
 * chosen so that applyRequests finds requests it can decide as well as some it passes over.
 */
#include "standin/areas/members/members.h"
#include "standin/demo.h"

namespace kovra::standin {
namespace {

using namespace demo;

// In xs_xsda the record's key is the primary key and xshy_h is unique, so a record has at most one
// member and a member at most one record.
constexpr char kTables[] = R"(
create table p_xssqxg(xssqxg_h integer primary key autoincrement, xsda_h integer, sqxg_zt integer, sqxg_sj date,
    yx_h1 integer, yxzy_h1 integer, yxzy_nf1 integer, yx_h2 integer, yxzy_h2 integer, yxzy_nf2 integer,
    pyfs_h integer, zzmm_h integer, yxbj_h integer, jsjsp_h integer, wyyz_h integer, wysp_h integer,
    yxpy varchar(200), grpy varchar(1000), jcqk varchar(1000), zxcdrzw varchar(1000), btyyy varchar(200),
    clsj date);
create index p_xssqxg_student on p_xssqxg(xsda_h);
create table xs_xshy(xshy_h integer primary key autoincrement, login varchar(30) unique,
    passwd varchar(100) collate password, active integer, xm varchar(30), xb varchar(1), sfz_h varchar(18),
    mz_h integer, zzmm_h integer, yx_h integer, gxjg_h integer, dq_hk integer, lxdz varchar(150),
    lxdh varchar(50), sfbd varchar(1), zhbdsj date, email varchar(60), xscard_h varchar(20));
create table xs_xsda(da_h integer primary key, xshy_h integer unique);
)";

/// The n-th record, by key, of the working year's students of a major who meet `condition`.
int student(Database& db, int institution, int major, const QString& condition, int n = 0)
{
    // `condition` becomes part of the SQL text, so it must be a fixed expression without
    // placeholders of its own. `n` counts from 0, and the order by key makes the same `n` give the
    // same student for the same data.
    const QVariant key =
        db.value(concat("select xsda_h from p_pq where yx_h1=? and yxzy_nf1=? and yxzy_h1=? and ", condition,
                        " order by xsda_h limit 1 offset ?"),
                 {institution, workingYear(db), major, n});
    // Without this check an invalid QVariant would turn into key 0, and rows would be written for
    // that key.
    if (!key.isValid())
        throw Error(concat("the demo has no student of major ", major, " where ", condition));
    return key.toInt();
}

/// Requests that students made on the web site, some days ago.
void createRequests(Database& db)
{
    const int year = workingYear(db);
    // Each request takes the next minute, 10:01, 10:02 and so on, so no two share a time of day.
    // QTime accepts minutes only up to 59, which bounds the number of requests.
    int minute = 0;
    const auto ask = [&](int xsda, int daysAgo, FieldValues values, int state = 10) {
        const QDateTime asked(db.today().addDays(-daysAgo), QTime(10, ++minute));
        db.insert("p_xssqxg", FieldValues{{"xsda_h", xsda}, {"sqxg_zt", state}, {"sqxg_sj", asked}} + values);
    };
    // The same limit as kReviewedByCentre in applyRequests, which decides a request only while the
    // student's dazt_h is below 10.
    const QString waiting = "dazt_h<10";
    const int twice = student(db, kInstitution, 134, waiting);
    const int toOtherClass = student(db, kInstitution, 133, waiting);
    // The request has to ask for a real change: a student in class 1331 asks for 1332, and one in
    // any other class asks for 1331.
    const int otherClass =
        db.value("select yxbj_h from p_pq where xsda_h=?", {toOtherClass}).toInt() == 1331 ? 1332 : 1331;
    ask(toOtherClass, 6, {{"yxbj_h", otherClass}, {"jsjsp_h", 3}});
    ask(student(db, kInstitution, 133, waiting, 1), 5,
        {{"wyyz_h", 2}, {"wysp_h", 4}, {"grpy", "热爱日语，已通过日语二级考试。"}});
    // When this is granted, kGrantable lets yxzy_h1 change that column alone. The new major
    // therefore lies in the student's own institution and year.
    ask(student(db, kInstitution, 131, waiting), 4,
        {{"yx_h1", kInstitution}, {"yxzy_h1", 132}, {"yxzy_nf1", year}, {"pyfs_h", 2}, {"zzmm_h", 1}});
    ask(twice, 3, {{"yxpy", "该生表现良好，积极参加社会实践。"}, {"jcqk", "院级三好学生"}});
    ask(twice, 2, {{"zxcdrzw", "学生会主席"}});
    // The centre has already passed this student, so the request can no longer be decided.
    ask(student(db, kInstitution, 135, "dazt_h>=10"), 1, {{"zzmm_h", 2}});
    // Granting yxzy_h2 copies three columns together and skips those that are null, so the request
    // fills all three.
    ask(student(db, kInstitution, 136, waiting), 1,
        {{"yx_h2", kInstitution}, {"yxzy_h2", 134}, {"yxzy_nf2", year}});
    ask(student(db, kInstitution, 141, waiting), 0, {{"jsjsp_h", 2}, {"wyyz_h", 1}});
    ask(student(db, kOtherInstitution, 231, waiting), 2, {{"zzmm_h", 3}});

    // Decided earlier: granted, and refused with a reason.
    ask(student(db, kInstitution, 137, waiting), 20, {{"pyfs_h", 4}}, 1);
    ask(student(db, kInstitution, 137, waiting, 1), 15, {{"zzmm_h", 3}}, 2);
    db.exec("update p_xssqxg set btyyy='未提交入党材料', clsj=sqxg_sj where sqxg_zt=2");
    db.exec("update p_xssqxg set clsj=sqxg_sj where sqxg_zt=1");
}

/// Member accounts of some students of 英语: the first three are bound to their records, the fourth is
/// disabled, and the others wait to be bound. The fifth does not disclose the sex; the last five have not
/// been reviewed yet.
void createMembers(Database& db)
{
    const QString hash = passwordHash();
    // Returns the key of the new account, which the binding step needs. Each account starts
    // unbound, with sfbd "0". Taking the first row relies on the record being there, which holds
    // for keys that come from student.
    const auto addMember = [&](int xsda, const QString& login, int active) {
        const Row record = db.select("select * from p_pq where xsda_h=?", {xsda}).first();
        return db.insert("xs_xshy", {{"login", login},
                                     {"passwd", hash},
                                     {"active", active},
                                     {"xm", record.text("xm")},
                                     {"xb", record.text("xb")},
                                     {"sfz_h", record.text("sfz_h")},
                                     {"mz_h", record.value("mz_h")},
                                     {"zzmm_h", record.value("zzmm_h")},
                                     {"yx_h", record.value("yx_h1")},
                                     {"gxjg_h", kAuthority},
                                     {"dq_hk", record.value("dq_syd")},
                                     {"lxdz", record.text("jtlxdz")},
                                     {"lxdh", record.text("mobile")},
                                     {"sfbd", "0"},
                                     {"email", concat(login, "@mail.example.com")},
                                     {"xscard_h", concat("YZ", record.text("yxzy_nf1"), xsda)}});
    };
    // The first five students are at offsets 0 to 4 among those in state 10 or 30, the other five
    // at offsets 0 to 4 among those in state 0. The states do not overlap, so the ten are
    // different students.
    for (int n = 0; n < 10; ++n) {
        const int xsda = n < 5 ? student(db, kInstitution, 133, "dazt_h in (10,30)", n)
                               : student(db, kInstitution, 133, "dazt_h=0", n - 5);
        const qint64 member =
            addMember(xsda, concat("yz", QString::number(n + 1).rightJustified(3, '0')), n != 3);
        // A binding is held twice, as the xs_xsda row and as sfbd "1" with its time in the
        // account, and the two must agree. The times fall 30, 29 and 28 days ago.
        if (n < 3) {
            db.insert("xs_xsda", {{"da_h", xsda}, {"xshy_h", member}});
            db.update("xs_xshy",
                      {{"sfbd", "1"}, {"zhbdsj", QDateTime(db.today().addDays(-30 + n), QTime(9, 0))}},
                      "xshy_h=?", {member});
        }
    }
    db.exec("update xs_xshy set xb='0' where login='yz005'");
    addMember(student(db, kOtherInstitution, 231, "dazt_h<10"), "ql001", 1);

    // Besides, a third of the year's students are members, and two in three of those have bound their record.
    db.exec(
        "insert into xs_xshy(login,passwd,active,xm,xb,sfz_h,mz_h,zzmm_h,yx_h,gxjg_h,dq_hk,lxdz,lxdh,sfbd,"
        "zhbdsj,email,xscard_h) select 'stu'||xsda_h,?,1,xm,xb,sfz_h,mz_h,zzmm_h,yx_h1,gxjg_h,dq_syd,jtlxdz,"
        "mobile,case when mod(xsda_h,9)<>6 then '1' else '0' end,case when mod(xsda_h,9)<>6 then ? end,"
        "'stu'||xsda_h||'@mail.example.com','YZ'||yxzy_nf1||xsda_h from p_pq p where yxzy_nf1=?"
        " and mod(xsda_h,3)=0 and not exists(select 1 from xs_xshy m where m.sfz_h=p.sfz_h) order by xsda_h",
        {hash, QDateTime(db.today().addDays(-60), QTime(9, 30)), workingYear(db)});
    // Must follow the insert above, whose accounts it binds. Their keys are divisible by 3, so mod
    // 9 leaves 0, 3 or 6, and 6 stays unbound: key 12 leaves 3 and is bound, key 15 leaves 6 and
    // is not. Matching on the 'stu' login keeps out the yz accounts, whose rows are already in and
    // would violate the primary key.
    db.exec("insert into xs_xsda(da_h,xshy_h) select p.xsda_h,m.xshy_h from p_pq p join xs_xshy m"
            " on m.login='stu'||p.xsda_h where m.sfbd='1'");
}

} // namespace

void createMembersData(Database& db)
{
    db.script(kTables);
    createRequests(db);
    createMembers(db);

    const QString forms = "kovra.university.xszl.";
    addMenu(db, 200, "学生资料",
            {{"审核学生修改申请", "modstudents", forms + "zlVerifyForm", {Office, Department, RecordClerk}},
             {"学生会员密码", "modstudents", forms + "xsPasswdForm", {Office, BindingClerk}}});
}

} // namespace kovra::standin

FENDREL_STANDIN_AREA(members, {"students"}, kovra::standin::createMembersData, kovra::standin::membersActions)
