/*
 * Creates the assessment tables and fills them with demo data for one institution's centre, plus a
 * few rows for another institution to tell apart. The script makes the tables and their fixed rows
 * first, because every later step inserts into them or reads them. Members come from the existing
 * xs_xshy table, which gets more columns here. Projects, assessments and results draw on the same
 * member list from its head, so the same people appear in all three. Dates are counted from the
 * database's today, and other values are computed from keys and counters.
 */
#include "standin/areas/archives/archives.h"
#include "standin/areas/assess/assess.h"
#include "standin/demo.h"

namespace kovra::standin {
namespace {

using namespace demo;

// The paired primary keys of cp_itemmod and cp_xsitem are what lets the handlers' "insert or
// ignore" drop duplicates. The purchases start with usecnt 0, which createAssessments recomputes.
// Three factors with three sub-factors each make nine sub-factors, on which the number of
// questions and of result details depends.
constexpr char kTables[] = R"(
create table cp_yxcpzx(yx_h integer primary key, dns varchar(100), copyright varchar(1000),
    lm1title varchar(20), lm2title varchar(20), lm3title varchar(20), style_h integer,
    lm1 varchar(4000), lm2 varchar(4000), lm3 varchar(4000), logo blob, pic blob);
create table cp_item(item_h integer primary key autoincrement, item_mc varchar(100), sj date,
    comm varchar(400), yx_h integer, yx_uid integer);
create table cp_module(m_h integer primary key, title varchar(100), describe varchar(100), detail varchar(2000),
    id varchar(20), urlbase varchar(200));
create table cp_yxgmmod(p_h integer primary key, m_h integer, yx_h integer, cnt integer, usecnt integer);
create table cp_itemmod(item_h integer, p_h integer, primary key(item_h, p_h));
create table cp_xsitem(item_h integer, xshy_h integer, primary key(item_h, xshy_h));
create table cp_yxmodule(yx_h integer, m_h integer, primary key(yx_h, m_h));
create table cp_xsaction(xshy_h integer, m_h integer, act_zt integer, result_url varchar(200),
    primary key(xshy_h, m_h));
create table c_pagestyle(style_h integer primary key, title varchar(60), app varchar(30));
create table x_cardrw(cardrw_h integer primary key, active integer, card_lx integer, start_sj date, end_sj date);
create table xs_card(xscard_h varchar(20) primary key, passwd varchar(20), active integer, regtime date,
    yx_h integer, cardrw_h integer);
create table factor(fct_h integer primary key, fct_mc varchar(30));
create table cfactor(cfct_h integer primary key, cfct_mc varchar(30), fct_h integer);
create table cfactorpy(cfct_h integer, fzscore integer, py varchar(400), djmc varchar(20));
create table cszy(cszy_h integer primary key, cszy_mc varchar(60));
create table tm_slct(tms_h integer primary key, cfct_h integer);
create table tm_slct_xx(tms_h integer, score integer);
create table result(result_h integer primary key, xshy_h integer, cszy_h integer, wcsj date, ljsj integer,
    tmcount integer);
create table result_detail(result_h integer, xshy_h integer, cfct_h integer, fctscore integer);

insert into c_pagestyle values(1,'经典蓝','examcenter'),(2,'清新绿','examcenter'),(3,'商务灰','examcenter'),
    (4,'招聘会默认','jobfair');
insert into cp_module values
    (1,'职业兴趣测评','了解你的职业兴趣类型','依据六种兴趣类型，给出与你兴趣相符的职业方向。','CP01','http://cp.example.edu.cn/report/'),
    (2,'职业能力倾向','测查言语、数理与空间能力','从七个方面测查你的能力倾向，并与常模比较。','CP02','http://cp.example.edu.cn/report/'),
    (3,'人格特征测评','十六种人格因素','测查十六种人格因素，描绘你的人格轮廓。','CP03','http://cp.example.edu.cn/report/'),
    (4,'职业素质测评','能力、人格与社会素质','按所选职业测查三类素质，给出个人测评报告。','CP04','http://cp.example.edu.cn/report/');
insert into cp_yxmodule values(101,1),(101,2),(101,3),(101,4),(102,1);
insert into cp_yxgmmod values(2026001,1,101,500,0),(2026002,2,101,300,0),(2026003,3,101,200,0),
    (2026101,1,102,100,0);
insert into factor values(1,'能力'),(2,'人格'),(3,'社会');
insert into cfactor values(101,'言语理解',1),(102,'数理推理',1),(103,'空间想象',1),
    (201,'情绪稳定',2),(202,'责任心',2),(203,'开放性',2),
    (301,'人际交往',3),(302,'团队合作',3),(303,'社会适应',3);
insert into cszy values(1,'软件工程师'),(2,'市场营销专员'),(3,'中学教师');
)";

/// Institution 101 runs a centre; 102 does not. Its site keeps a logo but no school picture yet.
void createSite(Database& db)
{
    // The columns left out, such as lm3title and pic, stay null, whereas lm3 is stored as an empty
    // text.
    db.insert("cp_yxcpzx",
              {{"yx_h", kInstitution},
               {"dns", "cp.demo.edu.cn"},
               {"copyright", "示范大学就业指导中心 版权所有<br>\n地址：学府路1号 电话：0571-88880000<br>\n"},
               {"lm1title", "学校简介"},
               {"lm2title", "院系设置"},
               {"style_h", 1},
               {"lm1", "示范大学创建于1952年，是一所综合性大学。"},
               {"lm2", "学校设有计算机系、外语系等十二个院系。"},
               {"lm3", ""},
               {"logo", archives::signOffPictures().value(0)}});
}

/// Members of the institution get a category, a level, an enrolment year and a birth date.
void describeMembers(Database& db)
{
    db.addColumns("xs_xshy", {"zylb_h integer", "bxcc_h integer", "rxnf integer", "cssj date"});
    // There is no where clause, so the members of every institution are filled. All values follow
    // from the key: member 10 gets category 8090200 (10 mod 4 is 2), level 1141 (divisible by 5),
    // year 2022 and a birth date 370 days after 2003-01-01, which is 2004-01-06.
    db.exec(
        "update xs_xshy set zylb_h=case mod(xshy_h,4) when 0 then 5020100 when 1 then 8090100"
        " when 2 then 8090200 else 11020300 end, bxcc_h=case when mod(xshy_h,5)=0 then 1141 else 1131 end,"
        " rxnf=2021+mod(xshy_h,3), cssj=date('2003-01-01','+'||mod(xshy_h*37,900)||' days')");
}

// The institution's member keys, highest first. The callers take members from the front, so this
// order decides who gets the demo rows.
QList<qint64> membersOf(Database& db, int institution)
{
    QList<qint64> keys;
    for (const Row& row :
         db.select("select xshy_h from xs_xshy where yx_h=? order by xshy_h desc", {institution}))
        keys.append(row.largeInteger("xshy_h"));
    return keys;
}

/// Two projects: the first has batches and sixty participants, the second nothing yet.
void createProjects(Database& db, const QList<qint64>& members)
{
    // The key is kept for the batch and participant rows below. They make deleteProject answer
    // InUse for this project, while the second one, without such rows, can be deleted.
    const qint64 busy = db.insert("cp_item", {{"item_mc", "2026届毕业生职业测评"},
                                              {"sj", QDateTime(db.today().addDays(-40), QTime(10, 0))},
                                              {"comm", "面向2026届全体毕业生"},
                                              {"yx_h", kInstitution},
                                              {"yx_uid", kOfficeUser}});
    db.insert("cp_item", {{"item_mc", "新生适应性测评"},
                          {"sj", QDateTime(db.today().addDays(-5), QTime(15, 30))},
                          {"yx_h", kInstitution},
                          {"yx_uid", kOfficeUser}});
    db.insert("cp_itemmod", {{"item_h", busy}, {"p_h", 2026001}});
    db.insert("cp_itemmod", {{"item_h", busy}, {"p_h", 2026002}});
    // Stops early when the institution has fewer than sixty members.
    for (int n = 0; n < 60 && n < members.size(); ++n)
        db.insert("cp_xsitem", {{"item_h", busy}, {"xshy_h", members[n]}});
}

/// Assessments of the members with the highest keys: the first takes three modules and the next ones
/// two, so that one member's rows straddle the end of the first page of fifty.
void createAssessments(Database& db, const QList<qint64>& members)
{
    // With forty members this makes 3 + 39 * 2 = 81 rows. The member at index n, from 1 on, has
    // rows 2n + 2 and 2n + 3, so index 24 has rows 50 and 51, on either side of the page's end.
    // Changing the first member's three modules to two would put the break between two members.
    for (int n = 0; n < 40 && n < members.size(); ++n) {
        const QList<int> modules = n == 0 ? QList<int>{1, 2, 3} : QList<int>{1, 2};
        // State 10 falls on module 1 when n % 4 is 3 and on module 2 when n % 4 is 2; all other
        // rows get 20.
        for (const int module : modules)
            db.insert("cp_xsaction", {{"xshy_h", members[n]},
                                      {"m_h", module},
                                      {"act_zt", (n + module) % 4 == 0 ? 10 : 20},
                                      {"result_url", concat("result.jsp?hy=", members[n], "&m=", module)}});
    }
    // Runs after the inserts because it counts them. Only rows in state 20 count, matched by
    // module and by the member's institution: with forty members the batches of modules 1, 2 and 3
    // get 30, 30 and 1, and the other institution's batch gets 0.
    db.exec("update cp_yxgmmod set usecnt=(select count(*) from cp_xsaction a join xs_xshy h"
            " on h.xshy_h=a.xshy_h where a.m_h=cp_yxgmmod.m_h and h.yx_h=cp_yxgmmod.yx_h and a.act_zt=20)");
}

/// 120 cards waiting in a batch in force, some in batches that are not, and 30 registered ones.
void createCards(Database& db)
{
    const QDateTime now(db.today(), QTime(0, 0));
    // Only batch 1 is active, of type 11 and within its dates. Each of the others breaks one of
    // these conditions: 2 is inactive, 3 has another type and 4 ended 35 days ago.
    db.insertRows("x_cardrw", "cardrw_h,active,card_lx,start_sj,end_sj",
                  {{1, 1, 11, now.addDays(-30), now.addDays(300)},
                   {2, 0, 11, now.addDays(-30), now.addDays(300)},
                   {3, 1, 12, now.addDays(-30), now.addDays(300)},
                   {4, 1, 11, now.addDays(-400), now.addDays(-35)}});
    Dice dice(2026);
    int number = 0;
    // Adds one card. The counter is shared by all calls, so numbers run on from CP26000001 without
    // gaps whatever the batch or institution.
    const auto card = [&](int batch, int active, const QVariant& registered, int institution = kInstitution) {
        db.insert("xs_card", {{"xscard_h", concat("CP26", QString::number(++number).rightJustified(6, '0'))},
                              {"passwd", dice.digits(8)},
                              {"active", active},
                              {"regtime", registered},
                              {"yx_h", institution},
                              {"cardrw_h", batch}});
    };
    for (int n = 0; n < 150; ++n) {
        // Every fifth card is registered, which makes 30 of 150. Integer division drops the
        // fraction, so n = 4 gives today at 8:04, n = 9 yesterday at 8:09 and n = 149 a day 29
        // days ago at 8:29.
        if (n % 5 == 4)
            card(1, 0, QDateTime(db.today().addDays(-n / 5), QTime(8, n % 60)));
        else
            card(1, 1, {});
    }
    // One waiting card in each batch that is not in force or has another type, for queries that
    // must leave them out.
    for (const int batch : {2, 3, 4})
        card(batch, 1, {});
    // A waiting card in the good batch, but of another institution, so that only a check of yx_h
    // tells it apart.
    card(1, 1, {}, kOtherInstitution);
}

/// Two questions for each sub-factor, scored up to 5 each, and graded comments by threshold.
void createTest(Database& db)
{
    static const QStringList grades{"很差", "较差", "中等", "较好", "很好"};
    int question = 0;
    // Nine sub-factors give 18 questions, the tmcount that createResults writes as a fixed number.
    // Changing the sub-factors or the questions for each means changing that number too.
    for (const Row& factor : db.select("select cfct_h,cfct_mc from cfactor")) {
        const int key = factor.integer("cfct_h");
        for (int q = 0; q < 2; ++q) {
            db.insert("tm_slct", {{"tms_h", ++question}, {"cfct_h", key}});
            for (const int score : {0, 1, 3, 5})
                db.insert("tm_slct_xx", {{"tms_h", question}, {"score", score}});
        }
        // The thresholds are 2, 4, 6, 8 and 10. The last equals the best possible score of a
        // sub-factor, two questions at 5 points.
        for (int g = 0; g < grades.size(); ++g)
            db.insert("cfactorpy",
                      {{"cfct_h", key},
                       {"fzscore", 2 * (g + 1)},
                       {"py", concat("你的<b>", factor.text("cfct_mc"), "</b>", grades[g], "。")},
                       {"djmc", grades[g]}});
    }
}

/// Tests of members of the institution and of another one under the same authority, in the last months.
void createResults(Database& db, const QList<qint64>& ours, const QList<qint64>& theirs)
{
    int key = 0;
    // Stores one test with a detail row for each sub-factor. The scores are taken modulo 11 and so
    // stay within 0 to 10, the range that two questions allow: result 1 and sub-factor 101 give (7
    // + 303) % 11 = 2.
    const auto test = [&](qint64 member, int occupation, int daysAgo) {
        const int result = ++key;
        db.insert("result", {{"result_h", result},
                             {"xshy_h", member},
                             {"cszy_h", occupation},
                             {"wcsj", QDateTime(db.today().addDays(-daysAgo), QTime(14, result % 60))},
                             {"ljsj", 600 + 37 * result % 900},
                             {"tmcount", 18}});
        for (const Row& factor : db.select("select cfct_h from cfactor order by cfct_h")) {
            const int sub = factor.integer("cfct_h");
            db.insert("result_detail", {{"result_h", result},
                                        {"xshy_h", member},
                                        {"cfct_h", sub},
                                        {"fctscore", (result * 7 + sub * 3) % 11}});
        }
    };
    // The members at index 0, 4 and 8 take a second test for another occupation, two days after
    // their first, so up to 15 results arise here. Result 1 is the first member's first test,
    // which the update at the end moves to today; that update relies on our members being tested
    // before the others.
    for (int n = 0; n < 12 && n < ours.size(); ++n) {
        test(ours[n], 1 + n % 3, 3 + 9 * n);
        if (n % 4 == 0)
            test(ours[n], 1 + (n + 1) % 3, 1 + 9 * n);
    }
    for (int n = 0; n < 3 && n < theirs.size(); ++n)
        test(theirs[n], 1 + n % 3, 10 + n);
    // Today's test falls outside a period that ends today.
    if (!ours.isEmpty())
        db.exec("update result set wcsj=? where result_h=1", {QDateTime(db.today(), QTime(8, 5))});
}

} // namespace

void createAssessData(Database& db)
{
    // Must come first, since the steps below use its tables.
    db.script(kTables);
    createSite(db);
    describeMembers(db);
    // Read once and shared, so that projects, assessments and results agree on who comes first.
    const QList<qint64> ours = membersOf(db, kInstitution);
    createProjects(db, ours);
    createAssessments(db, ours);
    createCards(db);
    createTest(db);
    createResults(db, ours, membersOf(db, kOtherInstitution));

    const QString forms = "kovra.university.cpzx.";
    // All entries are for the Office role. The last one names its form in full because it lies
    // outside the common prefix.
    addMenu(db, 2000, "网上测评",
            {{"测评项目管理", "modassess", forms + "cpxmForm", {Office}},
             {"测评卡", "modassess", forms + "cardForm", {Office}},
             {"站点设置", "modassess", forms + "zdszForm", {Office}},
             {"查看测评结果", "modassessstats", forms + "cpjgForm", {Office}},
             {"统计查询", "modassessstats", forms + "tjForm", {Office}},
             {"职业素质测评统计", "modpsytest", "kovra.university.psyexam.tjForm", {Office}}});
}

} // namespace kovra::standin

// Defines the function that returns this area's entry. It stands outside the namespace, hence the
// qualified names. The preprocessor splits the braced list at its commas, and the macro's variable
// arguments put it together again. The list needs "members" for the xs_xshy table that
// describeMembers extends.
FENDREL_STANDIN_AREA(assess, {"members", "refdata", "archives"}, kovra::standin::createAssessData,
                     kovra::standin::assessActions)
