#include "standin/areas/core/core.h"
#include "standin/demo.h"

namespace kovra::standin {
namespace {

using namespace demo;

constexpr char kTable[] = R"(
create table p_pq(xsda_h integer primary key autoincrement, dazt_h integer, xm varchar(40), sfz_h varchar(18), xb integer,
    yx_h1 integer, yxzy_h1 integer, yxzy_nf1 integer, yx_h2 integer, yxzy_h2 integer, yxzy_nf2 integer,
    gxjg_h integer, byzk_h integer, dq_syd integer, mz_h integer, zzmm_h integer, pyfs_h integer, rxsj date,
    sfs integer, yxbys integer, xh varchar(30), zkz_h varchar(30), jsjsp_h integer, wyyz_h integer, wysp_h integer,
    yxpy varchar(200), grpy varchar(1000), jcqk varchar(1000), zxcdrzw varchar(1000), comm varchar(255),
    yxbj_h integer, jtlxdz varchar(150), jtyzbm varchar(30), jtlxdh varchar(100), mobile varchar(30),
    email varchar(60), qq varchar(40), kzfield1 varchar(100), kzfield2 varchar(100), kzfield3 varchar(100),
    kzfield4 varchar(100), kzfield5 varchar(100), kzfield6 varchar(100), kzfield7 varchar(200),
    kzfield8 varchar(200), kzfield9 varchar(200), kzfield10 varchar(200), knslb_h integer, bdz_h varchar(12),
    bdzff integer, sfdy_bdz integer, dabh varchar(20), dwxz_h integer);
create index p_pq_major on p_pq(yx_h1, yxzy_nf1, yxzy_h1);
)";

/// What follows from the drawn values, and a few details by key.
constexpr char kDetails[] = R"(
update p_pq set gxjg_h=1, byzk_h=1, mz_h=decode(mod(xsda_h,23),5,15,11,3,17,6,1),
    zzmm_h=decode(mod(xsda_h,9),0,1,4,2,7,13,3), pyfs_h=decode(mod(xsda_h,41),20,2,30,11,1),
    sfs=(yxzy_h1 in (121,135)), yxbys=(mod(xsda_h,13)=0), knslb_h=decode(mod(xsda_h,19),3,2,8,1,0),
    xh=to_char(rxsj,'yyyy')||yxzy_h1||lpad(xsda_h,4,'0'), zkz_h=substr(rxsj,3,2)||dq_syd||lpad(xsda_h*7,6,'0'),
    jtlxdz=(select dq_mc from c_dq where dq_h=dq_syd)||'学府路'||(1+mod(xsda_h*37,300))||'号',
    jtyzbm=substr(dq_syd,1,4)||'00', jtlxdh='027-5550'||lpad(xsda_h,4,'0'), email='s'||xsda_h||'@example.com',
    wyyz_h=1, wysp_h=1+mod(xsda_h,2), jsjsp_h=decode(mod(xsda_h,3),0,2,1,1),
    yxbj_h=(select yxbj_h from y_yxbj where yxbj_h=yxzy_h1*10+1+mod(xsda_h,2) and bynf=yxzy_nf1),
    yxpy=decode(mod(xsda_h,13),0,'学习刻苦，成绩优秀。'), jcqk=decode(mod(xsda_h,13),0,'校级一等奖学金'),
    zxcdrzw=decode(mod(xsda_h,29),0,'班长',7,'学习委员');
update p_pq set sfdy_bdz=1, bdz_h=yxzy_nf1||lpad(xsda_h,8,'0'), bdzff=decode(mod(xsda_h,4),1,10,2,20,3,30) where dazt_h=34;
update p_pq set dwxz_h=70, dabh='D'||yxzy_nf1||lpad(xsda_h,5,'0') where dazt_h in (22,24);
)";

const QStringList kSurnames =
    QString(
        "王 李 张 刘 陈 杨 黄 赵 吴 周 徐 孙 马 朱 胡 郭 何 林 罗 高 郑 梁 谢 宋 唐 许 韩 冯 邓 曹 彭 曾 肖 田 董 潘 袁 蔡 蒋 余 欧阳")
        .split(' ');
const QStringList kMaleNames =
    QString("伟 强 磊 军 勇 杰 涛 明 超 浩 鹏 宇 博 鑫 俊 凯 志 文 子 天 泽 晨 睿 昊 建 家").split(' ');
const QStringList kFemaleNames =
    QString("芳 娜 敏 静 丽 婷 雪 琳 颖 慧 欣 怡 佳 雨 思 梦 晓 倩 璐 涵 诗 悦 瑶 雅 月 蕾").split(' ');

QString identityNumber(int region, QDate birth, int serial)
{
    const QString body =
        concat(region, birth.toString(u"yyyyMMdd"), QString::number(serial).rightJustified(3, '0'));
    int sum = 0;
    for (const QChar digit : body)
        sum = (sum + digit.digitValue()) * 2 % 11;
    return body + QLatin1Char("10X98765432"[sum]);
}

int headCount(const Row& major, int workingYear)
{
    if (major.text("yxzy_mc") == "日语") // So that an empty major shows too.
        return 0;
    if (major.integer("yxzy_nf") < workingYear)
        return 3;
    if (major.integer("yx_h") == kOtherInstitution)
        return 30;
    return major.integer("bxcc_h") == 1131 ? 120 + major.integer("yxzy_h") % 10 * 35 : 24;
}

void addStudent(Database& db, const Row& major, Dice& dice)
{
    const int sex = 1 + dice.below(2);
    const QStringList& names = sex == 1 ? kMaleNames : kFemaleNames;
    QString name = dice.oneOf(kSurnames);
    for (int length = dice.percent(85) ? 2 : 1; length > 0; --length)
        name += dice.oneOf(names);
    const int origin =
        dice.oneOf({420102, 420106, 420111, 420502, 420527, 420602, 421002, 410105, 430104, 510107, 330106});
    const int year = major.integer("yxzy_nf");
    const QDate birth = QDate(year - 23, 1, 1).addDays(dice.below(700));
    const int state =
        dice.oneOf({0, 0, 0, 1, 10, 10, 10, 20, 22, 24, 30, 30, 30, 30, 31, 32, 32, 32, 34, 34});
    db.exec(
        "insert into p_pq(dazt_h,xm,xb,sfz_h,dq_syd,yx_h1,yxzy_h1,yxzy_nf1,rxsj,mobile) values(?,?,?,?,?,?,?,?,?,?)",
        {state, name, sex, identityNumber(origin, birth, dice.below(499) * 2 + sex), origin,
         major.value("yx_h"), major.value("yxzy_h"), year,
         concat(year - int(major.number("xz")), "-09-01 00:00:00"), "1990" + dice.digits(7)});
}

} // namespace

void createStudents(Database& db)
{
    db.script(kTable);
    Dice dice(1);
    for (const Row& major : db.select("select * from y_yxzy order by yxzy_nf desc,yx_h,yxzy_h")) {
        for (int left = headCount(major, workingYear(db)); left > 0; --left)
            addStudent(db, major, dice);
    }
    db.script(kDetails);
}

} // namespace kovra::standin
