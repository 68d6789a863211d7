#include "standin/areas/area.h"
#include "standin/demo.h"

namespace kovra::standin {
namespace {

using namespace demo;

// The job web site's résumés of members, and in its own schema its positions and interview invitations.
constexpr char kTables[] = R"(
create table xs_xsjl(xsjl_h integer primary key autoincrement, xshy_h integer, jllx integer, active integer,
    ZXQK_SH integer, SJJL_SH integer, YYNL_SH integer, tj_bckcs integer, sign varchar(20), hy_mc varchar(60),
    zwmc1 varchar(60), zwmc2 varchar(60), dqmc1 varchar(60), dqmc2 varchar(60), yxyq varchar(200),
    zwxz_h integer, bynf integer, zylb_mc varchar(60), shyj varchar(500), xsly varchar(500),
    zzmm_mc varchar(30), csny date, bxcc_mc varchar(30), mqdqmc varchar(60), hkdqmc varchar(60),
    mobile varchar(20), qq varchar(20), bylxr varchar(30), bylxrdh varchar(30), sg integer, tz integer,
    yzbm varchar(10), txdd varchar(150), ahtc varchar(500), hjqk varchar(1000), rzqk varchar(1000),
    zsqk varchar(1000), zxkc varchar(1000), jyjzl varchar(1000), yynl1 varchar(30), yysp1 varchar(30),
    yynl2 varchar(30), yysp2 varchar(30), yynl3 varchar(30), yysp3 varchar(30), yydj varchar(30),
    yyky varchar(30), itjn varchar(500), llzwmc varchar(60), llhymc varchar(60), kssj date, jssj date,
    dwmc varchar(100), xxgz varchar(500), comm varchar(500), ext_int1 integer, ext_int2 integer,
    ext_int3 integer, ext_char1 varchar(100), ext_char2 varchar(100), zp_url varchar(200));
create view show_resume as select j.sign,j.xsjl_h,j.hy_mc,j.zwmc1,j.zwmc2,j.dqmc1,j.dqmc2,j.yxyq,h.xm,h.xb,
    j.zwxz_h,j.bynf,j.zylb_mc,x.yx_mc,j.shyj,j.xsly,j.ZXQK_SH,j.SJJL_SH,j.YYNL_SH,j.zzmm_mc,
    substr(j.csny,1,10) csny,j.bxcc_mc,j.mqdqmc,j.hkdqmc,h.email,j.mobile,h.lxdh,j.qq,j.bylxr,j.bylxrdh,j.sg,
    j.tz,j.yzbm,j.txdd,j.ahtc,j.hjqk,j.rzqk,j.zsqk,j.zxkc,j.jyjzl,j.yynl1,j.yysp1,j.yynl2,j.yysp2,j.yynl3,
    j.yysp3,j.yydj,j.yyky,j.itjn,j.llzwmc,j.llhymc,substr(j.kssj,1,10) kssj,substr(j.jssj,1,10) jssj,j.dwmc,
    j.xxgz,j.comm,j.ext_int1,j.ext_int2,j.ext_int3,j.ext_char1,j.ext_char2,j.zp_url,j.jllx
    from xs_xsjl j join xs_xshy h on h.xshy_h=j.xshy_h left join y_yx x on x.yx_h=h.yx_h;
create table tarvex.q_cpzy(cpzy_h integer primary key, zwmc varchar(60), dwmc varchar(100), yxrq_start date,
    yxrq_end date);
create table tarvex.q_yyms(yyms_h integer primary key autoincrement, xshy_h integer, zy_h integer,
    hfzt integer, fssj date);
)";

struct Resume
{
    const char* login;
    QVariantList states; ///< ZXQK_SH, SJJL_SH, YYNL_SH; null for a section not filled in.
    int waiting;         ///< active
    int views;           ///< tj_bckcs
};

} // namespace

void createJobSiteData(Database& db)
{
    db.script(kTables);
    const int year = workingYear(db);
    // The first bound members of 英语: passed, partly passed, and not yet filled in.
    const Resume resumes[]{
        {"yz001", {10, 10, 10}, 0, 12},
        {"yz002", {0, 20, -1}, 1, 3},
        {"yz003", {{}, {}, {}}, 1, 0},
    };
    for (const Resume& resume : resumes) {
        const Row member = db.select("select * from xs_xshy where login=?", {resume.login}).first();
        db.insert("xs_xsjl", {{"xshy_h", member.value("xshy_h")},
                              {"jllx", 1},
                              {"active", resume.waiting},
                              {"ZXQK_SH", resume.states[0]},
                              {"SJJL_SH", resume.states[1]},
                              {"YYNL_SH", resume.states[2]},
                              {"tj_bckcs", resume.views},
                              {"sign", "诚信简历"},
                              {"hy_mc", "教育"},
                              {"zwmc1", "英语翻译"},
                              {"zwmc2", "英语教师"},
                              {"dqmc1", "武汉市"},
                              {"dqmc2", "宜昌市"},
                              {"yxyq", "月薪四千元以上"},
                              {"bynf", year},
                              {"zylb_mc", "英语"},
                              {"zzmm_mc", "共青团员"},
                              {"csny", QDateTime({year - 22, 3, 14}, {})},
                              {"bxcc_mc", "本科"},
                              {"mobile", member.value("lxdh")},
                              {"yynl1", "英语"},
                              {"yysp1", "专业八级"},
                              {"yydj", "专业八级"},
                              {"yyky", "流利"},
                              {"kssj", QDateTime({year - 1, 7, 1}, {})},
                              {"jssj", QDateTime({year - 1, 8, 31}, {})},
                              {"dwmc", "云泽外国语学校"},
                              {"xxgz", "暑期英语助教"}});
    }
    db.insertRows(
        "tarvex.q_cpzy", "cpzy_h,zwmc,dwmc,yxrq_start,yxrq_end",
        {{1, "外贸业务员", "楚天进出口有限公司", QDateTime({year, 9, 1}, {}), QDateTime({year, 12, 31}, {})},
         {2, "英语教师", "江城培训学校", QDateTime({year, 3, 1}, {}), QDateTime({year, 6, 30}, {})}});
    const auto invite = [&](const char* login, int position, int answered) {
        db.exec(
            "insert into tarvex.q_yyms(xshy_h,zy_h,hfzt,fssj) select xshy_h,?,?,? from xs_xshy where login=?",
            {position, answered, QDateTime(db.today().addDays(-position), QTime(15, 0)), login});
    };
    invite("yz001", 1, 1);
    invite("yz001", 2, 0);
    invite("yz002", 1, 0);
}

Actions jobSiteActions()
{
    return {};
}

} // namespace kovra::standin

FENDREL_STANDIN_AREA(jobsite, {"members"}, kovra::standin::createJobSiteData, kovra::standin::jobSiteActions)
