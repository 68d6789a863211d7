/*
 * Creates the job web site's tables, fills them with demonstration rows and adds the office's menu
 * entries for them. Members, their bindings and their school records are read from tables filled
 * beforehand, and each résumé is built from one member together with that member's record. Work
 * records are then linked to résumés through xs_jlll, and a résumé is recommended to a company
 * through q_tjjl, so résumés have to be written before either. Most dates are counted from the
 * database's own today or its working year, which keeps running, lapsed and future cases in the
 * same relation whatever day the data are built.
 */
#include "standin/areas/jobsite/jobsite.h"
#include "standin/demo.h"

namespace kovra::standin {
namespace {

using namespace demo;

// The job web site's résumés of members and their records of work, the companies that publish positions
// through an institution, and in the site's own schema its positions and interview invitations.
constexpr char kTables[] = R"(
create table xs_xsjl(xsjl_h integer primary key autoincrement, xshy_h integer, jllx integer, active integer,
    xsjl_mc varchar(60), yx_h integer, yxzy_h integer, yxzy_nf integer,
    ZXQK_SH integer, SJJL_SH integer, YYNL_SH integer, tj_bckcs integer, sign varchar(20), hy_mc varchar(60),
    zwmc1 varchar(60), zwmc2 varchar(60), dqmc1 varchar(60), dqmc2 varchar(60), yxyq varchar(200),
    zwxz_h integer, bynf integer, zylb_mc varchar(60), shyj varchar(500), xsly varchar(500),
    zzmm_mc varchar(30), csny date, bxcc_mc varchar(30), mqdqmc varchar(60), hkdqmc varchar(60),
    mobile varchar(20), qq varchar(20), bylxr varchar(30), bylxrdh varchar(30), sg integer, tz integer,
    yzbm varchar(10), txdd varchar(150), ahtc varchar(500), hjqk varchar(1000), rzqk varchar(1000),
    zsqk varchar(1000), zxkc varchar(1000), jyjzl varchar(1000), yynl1 integer, yysp1 integer,
    yynl2 integer, yysp2 integer, yynl3 integer, yysp3 integer, yydj integer,
    yyky integer, itjn varchar(500), llzwmc varchar(60), llhymc varchar(60), kssj date, jssj date,
    dwmc varchar(100), xxgz varchar(500), comm varchar(500), ext_int1 integer, ext_int2 integer,
    ext_int3 integer, ext_char1 varchar(100), ext_char2 varchar(100), zp_url varchar(200));
create index xs_xsjl_member on xs_xsjl(xshy_h);
create view show_resume as select j.sign,j.xsjl_h,j.hy_mc,j.zwmc1,j.zwmc2,j.dqmc1,j.dqmc2,j.yxyq,h.xm,h.xb,
    j.zwxz_h,j.bynf,j.zylb_mc,x.yx_mc,j.shyj,j.xsly,j.ZXQK_SH,j.SJJL_SH,j.YYNL_SH,j.zzmm_mc,
    substr(j.csny,1,10) csny,j.bxcc_mc,j.mqdqmc,j.hkdqmc,h.email,j.mobile,h.lxdh,j.qq,j.bylxr,j.bylxrdh,j.sg,
    j.tz,j.yzbm,j.txdd,j.ahtc,j.hjqk,j.rzqk,j.zsqk,j.zxkc,j.jyjzl,j.yynl1,j.yysp1,j.yynl2,j.yysp2,j.yynl3,
    j.yysp3,j.yydj,j.yyky,j.itjn,j.llzwmc,j.llhymc,substr(j.kssj,1,10) kssj,substr(j.jssj,1,10) jssj,j.dwmc,
    j.xxgz,j.comm,j.ext_int1,j.ext_int2,j.ext_int3,j.ext_char1,j.ext_char2,j.zp_url,j.jllx
    from xs_xsjl j join xs_xshy h on h.xshy_h=j.xshy_h left join y_yx x on x.yx_h=h.yx_h;
create table xs_grllb(grll_h integer primary key autoincrement, xshy_h integer, xxgz integer, dwmc varchar(100),
    zwmc varchar(60), comm varchar(1000), kssj date, jssj date, hy_h integer, ext_int1 integer,
    ext_int2 integer, ext_int3 integer, ext_char1 varchar(500), ext_char2 varchar(500));
create index xs_grllb_member on xs_grllb(xshy_h);
create table xs_jlll(xsjl_h integer, grll_h integer, primary key(xsjl_h, grll_h));
create table q_qyhy(qyhy_h integer primary key, qy_mc varchar(100), email varchar(100), http varchar(100),
    lxdh varchar(50), lxr varchar(30), lxdz varchar(150), dqsj date, active integer);
create table q_fbzwsq(fbzwsq_h integer primary key autoincrement, qyhy_h integer, yx_uid integer, sqqx date);
create table q_zpzw(zpzw_h integer primary key autoincrement, yx_h integer, yx_uid integer, qyhy_h integer,
    zwmc varchar(60), qyzwbm varchar(30), zprs integer, xb integer, yxyq integer, fbsj date, dqsj date,
    sjjp integer, sfsx integer, active integer, zxnl integer, zdnl integer, zwlb_h integer, zwxz_h integer,
    zylb_h integer, dq_gzdd integer, bxcc_h integer, yxzy_h integer, yxzy_nf integer, dq_syd integer,
    jsjsp_h integer, wyyz_h integer, wysp_h integer, zwms varchar(3000), zwyq varchar(3000),
    ypyq varchar(3000), fl varchar(200));
create table q_tjjl(tj_h integer primary key autoincrement, zpzw_h integer, qyhy_h integer, xsjl_h integer,
    tj_zt integer, tjsj date, yx_uid integer);
create table tarvex.q_cpzy(cpzy_h integer primary key, zwmc varchar(60), dwmc varchar(100), yxrq_start date,
    yxrq_end date);
create table tarvex.q_yyms(yyms_h integer primary key autoincrement, xshy_h integer, zy_h integer,
    hfzt integer, fssj date);
)";

// The keys given here appear as plain numbers further down: addRecord's trade is a key of hy, and
// the positions carry keys of zwlb and zwxz. Renumbering an entry means changing createRecords and
// createCompanies too.
void createCodes(Database& db)
{
    addCodeTable(db, "hy",
                 {{1, "教育"}, {2, "信息技术"}, {3, "金融"}, {4, "制造"}, {5, "物流"}, {6, "文化传媒"}});
    // Round thousands head a group and the keys after them belong to it: 1000 stands over 1001 and
    // 1002. The positions in createCompanies use the inner keys, not the heads.
    addCodeTable(db, "zwlb",
                 {{1000, "计算机/互联网"},
                  {1001, "软件工程师"},
                  {1002, "网络管理员"},
                  {2000, "教育/培训"},
                  {2001, "教师"},
                  {2002, "翻译"},
                  {3000, "销售/贸易"},
                  {3001, "外贸业务员"},
                  {3002, "销售代表"}});
    // The internship position in createCompanies carries 3 and also has sfsx set to 1; the other
    // positions carry 1.
    addCodeTable(db, "zwxz", {{1, "全职"}, {2, "兼职"}, {3, "实习"}});
}

/// A résumé's sections: ZXQK_SH, SJJL_SH, YYNL_SH; null for a section not filled in.
struct Resume
{
    // Must hold exactly three entries, since addResume reads indexes 0 to 2 without checking.
    // createRecords relies on 0 meaning that a section waits and 10 that it has passed.
    QVariantList states;
    int completed; ///< active
    int views;     ///< tj_bckcs
};

// Writes one résumé and returns its new key. The institution, major and year are copied from the
// school record at this moment, so a later change to p_pq does not reach the résumé. Columns not
// named in the insert, such as qq or the ext_ ones, stay null.
qint64 addResume(Database& db, const Row& member, const Row& record, const Resume& resume, int kind = 1)
{
    // Serves both as the graduation year and as the base of the birth date: a working year of 2026
    // gives bynf 2026 and a birth date of 14 March 2004.
    const int year = workingYear(db);
    // Major 133 selects the English wording and any other major gets the computing one. With 133,
    // for example, hy_mc is 教育, yysp1 is 5 and yydj is 4; otherwise they are 信息技术, 3 and 2.
    const bool english = record.integer("yxzy_h1") == 133;
    return db.insert("xs_xsjl",
                     {{"xshy_h", member.value("xshy_h")},
                      {"jllx", kind},
                      {"active", resume.completed},
                      {"xsjl_mc", kind == 1 ? "诚信简历" : "普通简历"},
                      {"yx_h", record.value("yx_h1")},
                      {"yxzy_h", record.value("yxzy_h1")},
                      {"yxzy_nf", record.value("yxzy_nf1")},
                      {"ZXQK_SH", resume.states[0]},
                      {"SJJL_SH", resume.states[1]},
                      {"YYNL_SH", resume.states[2]},
                      {"tj_bckcs", resume.views},
                      {"sign", "诚信简历"},
                      {"hy_mc", english ? "教育" : "信息技术"},
                      {"zwmc1", english ? "英语翻译" : "软件工程师"},
                      {"zwmc2", english ? "英语教师" : "网络管理员"},
                      {"dqmc1", "武汉市"},
                      {"dqmc2", "宜昌市"},
                      {"yxyq", "月薪四千元以上"},
                      {"bynf", year},
                      {"zylb_mc", english ? "英语" : "计算机类"},
                      {"zzmm_mc", "共青团员"},
                      {"csny", QDateTime({year - 22, 3, 14}, {})},
                      {"bxcc_mc", "本科"},
                      {"mobile", member.value("lxdh")},
                      {"hjqk", "校级一等奖学金"},
                      {"rzqk", english ? "外语协会会长" : "班长"},
                      {"zsqk", "全国计算机等级考试二级"},
                      {"zxkc", english ? "综合英语、英美文学、口译" : "数据结构、操作系统、计算机网络"},
                      {"jyjzl", "学习能力强，善于沟通"},
                      {"yynl1", 1},
                      {"yysp1", english ? 5 : 3},
                      {"yynl2", english ? 2 : 0},
                      {"yysp2", english ? 2 : 0},
                      {"yynl3", 0},
                      {"yysp3", 0},
                      {"yydj", english ? 4 : 2},
                      {"yyky", english ? 4 : 2},
                      {"xsly", "请老师审核，谢谢！"}});
}

// Writes one work record and returns its key, which the caller needs to link the record to a
// résumé; without that link it belongs to the member alone. Callers here pass kind 3 for
// internships and 2 for part-time work. The pairs in more are appended to the common columns, so
// they should name other columns than those set below.
qint64 addRecord(Database& db, qint64 member, int kind, const QString& company, const QString& post,
                 int trade, int yearsAgo, int months, const FieldValues& more = {})
{
    // Periods start on 1 July of a calendar year, not of the working year. The end is the day
    // before the same date some months on: with yearsAgo 1 and months 2, a run in 2026 gives 1
    // July to 31 August 2025.
    const QDate start(db.today().year() - yearsAgo, 7, 1);
    return db.insert("xs_grllb", FieldValues{{"xshy_h", member},
                                             {"xxgz", kind},
                                             {"dwmc", company},
                                             {"zwmc", post},
                                             {"comm", concat("在", company, "担任", post)},
                                             {"kssj", QDateTime(start, {})},
                                             {"jssj", QDateTime(start.addMonths(months).addDays(-1), {})},
                                             {"hy_h", trade}}
                                     + more);
}

/// Résumés in every state of review. The first three members of 英语 keep theirs as the web site shows
/// them; each other bound member of the year gets one by the pattern below, and every ninth none.
void createResumes(Database& db)
{
    // The inner joins leave out members without a binding or without a school record. Sorting by
    // record key makes the résumé keys come out in the same order on each build.
    const RowSet bound = db.select("select m.*,p.xsda_h from xs_xshy m join xs_xsda d on d.xshy_h=m.xshy_h"
                                   " join p_pq p on p.xsda_h=d.da_h order by p.xsda_h");
    // Indexed by login number: yz001 has all sections at 10, yz002 has three different states, and
    // yz003 has a résumé with nothing filled in.
    const Resume firstThree[]{
        {{10, 10, 10}, 1, 12},
        {{0, 20, -1}, 1, 3},
        {{{}, {}, {}}, 1, 0},
    };
    // Indexed by the last digit of the record key, so the order of the rows decides who gets what.
    // Row 5 is the only unfinished résumé, and row 7, with 10 and then 0, is the one createRecords
    // passes over although its practice section is filled in.
    const Resume pattern[]{
        {{0, 0, 0}, 1, 2},    {{10, 10, 10}, 1, 9}, {{-1, -1, -1}, 1, 1},
        {{10, 20, 10}, 1, 4}, {{{}, {}, {}}, 1, 0}, {{{}, {}, {}}, 0, 0},
        {{20, -1, 10}, 1, 5}, {{10, 0, 20}, 1, 3},  {{-1, 10, 0}, 1, 6},
    };
    for (const Row& member : bound) {
        // The join above has already matched this key in p_pq, so a row is certain to be found.
        const Row record = db.select("select * from p_pq where xsda_h=?", {member.value("xsda_h")}).first();
        const QString login = member.text("login");
        // These members are told apart by login and not by record key, so their résumés do not
        // shift when the keys change.
        if (login.startsWith("yz")) {
            // Expects the login to end in three digits counting from 001, because the result is
            // used as an array index: yz002 gives 2 - 1 = 1, the row with 0, 20 and -1.
            const int n = login.right(3).toInt() - 1;
            // From yz004 on, n is 3 or more and no résumé is written.
            if (n < 3)
                addResume(db, member, record, firstThree[n]);
            // Without this a yz member would go on to the pattern below and could get a résumé
            // from there as well.
            continue;
        }
        // Key 1204 gives 4, a résumé with three empty sections, while a key ending in 9 gives 9
        // and gets no résumé. Of the accounts switched off below, those with remainder 11
        // therefore have the résumé of row 1, and those with remainder 9 have none.
        const int n = member.integer("xsda_h") % 10;
        if (n < 9)
            addResume(db, member, record, pattern[n]);
    }
    // Some bound members whose accounts were switched off, with their résumés.
    db.exec("update xs_xshy set active=0 where login like 'stu%' and xshy_h in"
            " (select xshy_h from xs_xsda where mod(da_h,20) in (9,11))");
    // A student who keeps a second résumé, of the other kind, besides the first.
    const Row yz002 = db.select("select m.*,d.da_h from xs_xshy m join xs_xsda d on d.xshy_h=m.xshy_h"
                                " where login='yz002'")
                          .first();
    // Read again for this one member, because addResume takes the institution, major and year from
    // the record and not from the member.
    const Row record = db.select("select * from p_pq where xsda_h=?", {yz002.value("da_h")}).first();
    // Added after the loop so that it gets a higher key than her first résumé. createRecords takes
    // the smallest key as the résumé to link to and would pick this one if the order were
    // reversed.
    addResume(db, yz002, record, {{0, 0, 0}, 1, 1}, 2);
}

/// What members did besides their studies: yz002 has full-time, part-time and internship records in her
/// résumé, yz001 part-time and internships of which only one is in a résumé.
void createRecords(Database& db)
{
    // An unknown login yields 0 and no error, so records written with it would belong to no
    // member. Both logins used below must exist.
    const auto memberKey = [&](const char* login) {
        return db.value("select xshy_h from xs_xshy where login=?", {login}).toLongLong();
    };
    // The smallest key is the résumé written first, which matters for yz002, who has two. For a
    // member with no résumé the minimum is null and the result 0.
    const auto resumeOf = [&](qint64 member) {
        return db.value("select min(xsjl_h) from xs_xsjl where xshy_h=?", {member}).toLongLong();
    };
    const qint64 yz001 = memberKey("yz001");
    const qint64 yz002 = memberKey("yz002");
    // Shared by several internships. Records added without such a set, like the part-time ones,
    // leave these four columns null.
    const FieldValues graded{
        {"ext_int1", 90}, {"ext_int2", 85}, {"ext_char1", "工作认真负责"}, {"ext_char2", "收获很大"}};
    // The key is kept because this is the one record of yz001 that gets linked to a résumé.
    const qint64 used = addRecord(db, yz001, 3, "云泽外国语学校", "英语助教", 1, 1, 2, graded);
    // The returned key is dropped on purpose: with no row in xs_jlll, this record and the next
    // stay outside the résumé.
    addRecord(db, yz001, 2, "江城培训学校", "英语辅导", 1, 2, 3);
    addRecord(db, yz001, 3, "楚天进出口有限公司", "外贸助理", 3, 0, 1,
              {{"ext_int1", 80}, {"ext_int2", 88}, {"ext_char1", "无"}, {"ext_char2", "了解了外贸流程"}});
    // The table's primary key is the pair, so one record may stand in several résumés but only
    // once in each.
    db.insert("xs_jlll", {{"xsjl_h", resumeOf(yz001)}, {"grll_h", used}});
    // All three records are written, from left to right, before the loop makes its first link.
    // Each then goes into her first résumé, and the second stays without any.
    for (const qint64 key : {addRecord(db, yz002, 3, "楚天进出口有限公司", "翻译实习生", 3, 1, 2, graded),
                             addRecord(db, yz002, 2, "江城培训学校", "英语家教", 1, 2, 6),
                             addRecord(db, yz002, 100, "秭归县茅坪镇", "支教志愿者", 1, 1, 1)})
        db.insert("xs_jlll", {{"xsjl_h", resumeOf(yz002)}, {"grll_h", key}});

    // The other members wrote one internship into each résumé whose practice section they filled in, but
    // those who wait with the school record already passed.
    const RowSet practised =
        db.select("select j.xsjl_h,j.xshy_h from xs_xsjl j join xs_xshy m on m.xshy_h=j.xshy_h"
                  " where m.login like 'stu%' and j.SJJL_SH is not null"
                  " and not (j.SJJL_SH=0 and j.ZXQK_SH=10) order by j.xsjl_h");
    // By the pattern in createResumes, rows 0, 1, 2, 3, 6 and 8 arrive here. Rows 4 and 5 drop out
    // because the section is null, and row 7 because it has SJJL_SH 0 with ZXQK_SH 10.
    for (const Row& resume : practised) {
        // Each résumé gets a record of its own, so changing one student's internship leaves the
        // others as they are.
        const qint64 key = addRecord(db, resume.largeInteger("xshy_h"), 3, "江城软件有限公司", "开发实习生",
                                     2, 1, 2, graded);
        db.insert("xs_jlll", {{"xsjl_h", resume.value("xsjl_h")}, {"grll_h", key}});
    }
}

/// Companies that let the office publish for them: two in force, one no longer active, one whose
/// authorisation has run out; each with positions, and one résumé already recommended.
void createCompanies(Database& db)
{
    // Deadlines are offsets from this day, so a company or position stays running or lapsed as
    // intended however late the data are built.
    const QDate today = db.today();
    const int year = workingYear(db);
    // Gives midnight at the start of the day, as an empty time on a valid date counts as 00:00.
    const auto at = [](QDate date) { return QDateTime(date, {}); };
    // Keys are set by hand because the authorisations, positions and recommendation below refer to
    // them as numbers. Company 5003 is switched off although its own date lies eight months ahead,
    // so only active rules it out.
    db.insertRows("q_qyhy", "qyhy_h,qy_mc,email,http,lxdh,lxr,lxdz,dqsj,active",
                  {{5001, "楚天进出口有限公司", "hr@chutian.example.com", "https://chutian.example.com",
                    "027-66601234", "何晓兰", "湖北省武汉市江岸区沿江大道88号", at(today.addMonths(6)), 1},
                   {5002, "江城软件有限公司", "job@jcsoft.example.com", "https://jcsoft.example.com",
                    "027-66605678", "刘建国", "湖北省武汉市洪山区光谷大道77号", at(today.addMonths(3)), 1},
                   {5003,
                    "汉水物流有限公司",
                    "hr@hanshui.example.com",
                    {},
                    "0710-3300112",
                    "陈立",
                    "湖北省襄阳市襄城区檀溪路5号",
                    at(today.addMonths(8)),
                    0},
                   {5004, "长江传媒集团", "zp@cjmedia.example.com", "https://cjmedia.example.com",
                    "027-66609999", "王敏", "湖北省武汉市武昌区中北路1号", at(today.addMonths(12)), 1}});
    // Company 5004 is active and its own date is a year away, but its authorisation ended three
    // days ago. It and 5003 thus fail on one condition each, which shows whether a query checks
    // both.
    db.insertRows("q_fbzwsq", "qyhy_h,yx_uid,sqqx",
                  {{5001, kOfficeUser, at(today.addMonths(2))},
                   {5002, kOfficeUser, at(today.addMonths(1))},
                   {5003, kOfficeUser, at(today.addMonths(4))},
                   {5004, kOfficeUser, at(today.addDays(-3))}});
    // Values are matched to these names by position, so each row below must have thirty entries in
    // this order. A new column needs a value at the same place in all six rows.
    const QString columns =
        "yx_h,yx_uid,qyhy_h,zwmc,qyzwbm,zprs,xb,yxyq,fbsj,dqsj,sjjp,sfsx,active,zxnl,zdnl,"
        "zwlb_h,zwxz_h,zylb_h,dq_gzdd,bxcc_h,yxzy_h,yxzy_nf,dq_syd,jsjsp_h,wyyz_h,wysp_h,"
        "zwms,zwyq,ypyq,fl";
    const QDateTime published(today.addDays(-10), QTime(10, 0));
    // The rows of 5003 and 5004 are active with deadlines a month ahead, so only a check on the
    // company or its authorisation can hide them. The last row, of 5002, is the opposite case: a
    // company in force with a position that is switched off and ended yesterday.
    db.insertRows("q_zpzw", columns,
                  {{kInstitution,
                    kOfficeUser,
                    5001,
                    "外贸业务员",
                    "CT-01",
                    3,
                    -1,
                    4500,
                    published,
                    at(today.addMonths(1)),
                    1,
                    0,
                    1,
                    20,
                    30,
                    3001,
                    1,
                    5020100,
                    420000,
                    1131,
                    133,
                    year,
                    -1,
                    -1,
                    1,
                    3,
                    "负责外贸订单跟进",
                    "英语专业八级",
                    "投递中英文简历",
                    "五险一金"},
                   {kInstitution,
                    kOfficeUser,
                    5001,
                    "英语翻译实习生",
                    {},
                    2,
                    2,
                    -1,
                    published,
                    at(today.addDays(20)),
                    0,
                    1,
                    1,
                    19,
                    25,
                    2002,
                    3,
                    5020100,
                    420100,
                    1131,
                    -1,
                    year,
                    420000,
                    -1,
                    1,
                    -1,
                    {},
                    {},
                    {},
                    {}},
                   {kInstitution,
                    kOfficeUser,
                    5002,
                    "软件工程师",
                    "JC-2026-07",
                    5,
                    -1,
                    6000,
                    published,
                    at(today.addMonths(2)),
                    0,
                    0,
                    1,
                    21,
                    28,
                    1001,
                    1,
                    8090100,
                    420100,
                    1131,
                    131,
                    year,
                    -1,
                    2,
                    -1,
                    -1,
                    "参与企业软件开发",
                    "熟悉C++或Java",
                    {},
                    "双休，餐补"},
                   {kInstitution,
                    kOfficeUser,
                    5003,
                    "仓储管理员",
                    {},
                    4,
                    1,
                    3500,
                    published,
                    at(today.addMonths(1)),
                    0,
                    0,
                    1,
                    20,
                    35,
                    3002,
                    1,
                    11020200,
                    420600,
                    1141,
                    -1,
                    year,
                    -1,
                    -1,
                    -1,
                    -1,
                    {},
                    {},
                    {},
                    {}},
                   {kInstitution,
                    kOfficeUser,
                    5004,
                    "新闻编辑",
                    {},
                    1,
                    -1,
                    5000,
                    published,
                    at(today.addMonths(1)),
                    0,
                    0,
                    1,
                    22,
                    30,
                    2001,
                    1,
                    5030100,
                    420100,
                    1131,
                    -1,
                    year,
                    -1,
                    -1,
                    -1,
                    -1,
                    {},
                    {},
                    {},
                    {}},
                   {kInstitution,
                    kOfficeUser,
                    5002,
                    "网络管理员",
                    {},
                    1,
                    -1,
                    4000,
                    published,
                    at(today.addDays(-1)),
                    0,
                    0,
                    0,
                    20,
                    30,
                    1002,
                    1,
                    8090300,
                    420100,
                    1141,
                    -1,
                    year,
                    -1,
                    -1,
                    -1,
                    -1,
                    {},
                    {},
                    {},
                    {}}});
    // Takes the first résumé of yz001, the one with all three sections at 10, so createResumes
    // must have run.
    const qint64 resume = db.value("select min(j.xsjl_h) from xs_xsjl j join xs_xshy m on m.xshy_h=j.xshy_h"
                                   " where m.login='yz001'")
                              .toLongLong();
    // The 1 is the key the first row of q_zpzw gets in a new table, the position 外贸业务员 of company
    // 5001. Putting another position before it would make this row point at the wrong one. The
    // time, two days ago, falls after the publishing date of ten days ago.
    db.insertRows("q_tjjl", "zpzw_h,qyhy_h,xsjl_h,tj_zt,tjsj,yx_uid",
                  {{1, 5001, resume, 401, QDateTime(today.addDays(-2), QTime(11, 0)), kOfficeUser}});
}

// Uses the tables in the tarvex schema, whose positions are separate from those in q_zpzw: the
// numbers passed to invite are keys of q_cpzy.
void createInvitations(Database& db)
{
    const int year = workingYear(db);
    // The two periods do not overlap, so on any one day at most one of these positions is open.
    db.insertRows(
        "tarvex.q_cpzy", "cpzy_h,zwmc,dwmc,yxrq_start,yxrq_end",
        {{1, "外贸业务员", "楚天进出口有限公司", QDateTime({year, 9, 1}, {}), QDateTime({year, 12, 31}, {})},
         {2, "英语教师", "江城培训学校", QDateTime({year, 3, 1}, {}), QDateTime({year, 6, 30}, {})}});
    // Sends the invitation as many days ago as the position's number: position 1 yesterday at
    // 15:00, position 2 the day before that.
    const auto invite = [&](const char* login, int position, int answered) {
        // Selecting from xs_xshy turns the login into the member's key in the same statement. The
        // first three values fill the select list and the login comes last; an unknown login
        // inserts nothing and raises no error.
        db.exec(
            "insert into tarvex.q_yyms(xshy_h,zy_h,hfzt,fssj) select xshy_h,?,?,? from xs_xshy where login=?",
            {position, answered, QDateTime(db.today().addDays(-position), QTime(15, 0)), login});
    };
    // The three calls give yz001 one answered and one open invitation, and yz002 a single open
    // one.
    invite("yz001", 1, 1);
    invite("yz001", 2, 0);
    invite("yz002", 1, 0);
}

} // namespace

// Meant to run once on a database: the tables are created without a check for existing ones, so a
// second run would fail at the script.
void createJobSiteData(Database& db)
{
    // The script also creates tables in tarvex, so that schema must already be there.
    db.script(kTables);
    createCodes(db);
    createResumes(db);
    // Looks up résumés by member and by the state of their sections, so it has to follow
    // createResumes.
    createRecords(db);
    // Needs the first résumé of yz001 for its recommendation, but nothing from createRecords.
    createCompanies(db);
    createInvitations(db);

    const QString forms = "kovra.university.";
    // The second text of an entry is shared where entries belong together: two use modjobs and two
    // modinternships, so that text does not identify an entry by itself.
    addMenu(db, 1500, "求职招聘",
            {{"简历审核", "modresumereview", forms + "xshy.shjlForm", {Office}},
             {"招聘职位发布", "modjobs", forms + "xsqz.fbzwForm", {Office}},
             {"推荐简历", "modjobs", forms + "xsqz.xsTjForm", {Office}},
             {"-学生实习记录", "modinternships", forms + "xssx.sxjgForm", {Office}},
             {"实习记录统计", "modinternships", forms + "xssx.tjForm", {Office}}});
}

} // namespace kovra::standin

// The functions above read xs_xshy, xs_xsda and p_pq but do not create them, so those tables must
// be filled before createJobSiteData is called.
FENDREL_STANDIN_AREA(jobsite, {"members", "refdata"}, kovra::standin::createJobSiteData,
                     kovra::standin::jobSiteActions)
