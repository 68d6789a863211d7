#include "standin/areas/applications/applications.h"
#include "standin/areas/archives/archives.h"
#include "standin/areas/area.h"
#include "standin/demo.h"
#include "standin/files.h"
#include "standin/pictures.h"

namespace kovra::standin {
namespace {

using namespace demo;

constexpr char kTables[] = R"(
create table p_cgsq(cgsq_h integer primary key autoincrement, xsda_h integer, sqzt integer, pqlx integer,
    cg_zl integer, cg_dwmc varchar(100), cg_lxr varchar(30), cg_lxdh varchar(30), sx_xx varchar(100),
    sx_zy varchar(60), sx_lxr varchar(30), sx_lxdh varchar(30), lxdh varchar(30), jtlxdh varchar(30),
    jtlxdz varchar(150), jjlxr varchar(30), jjlxrdh varchar(30), dq_jyldw integer, yrdw_h integer,
    pqhy_h integer, zylx_h integer, syyt_h integer, xc varchar(30));
create table p_xssqpq(xssqpq_h integer primary key autoincrement, xsda_h integer, sqzt integer, sqsj date,
    bty_yy_yx varchar(100), bty_yy varchar(100), sqrsj varchar(30), zgdw_h varchar(12), jtdwmc varchar(120),
    bddz integer, pqxz_h integer, byqx_h integer, yrdw_h integer, pqhy_h integer, dq_dwszd integer,
    zylx_h integer, syyt_h integer, qzfs integer, kdgs varchar(60), kddh varchar(60), smbdzsj date,
    lqbdzsj date, bdz_yjdz varchar(200), bdz_yzbm varchar(10));
create table p_xssqpq_file(xssqpq_h integer, file_h integer, pxh integer);
create table p_xssqpq_log(xssqpq_h integer, sqzt integer, czsj date, yx_uid integer);
)";

/// The students of the institution whose certificate has a number, one after the other.
QVariant student(Database& db, int institution, int n)
{
    return db.value("select xsda_h from p_pq where yx_h1=? and yxzy_nf1=? and bdz_h is not null"
                    " order by xsda_h limit 1 offset ?",
                    {institution, workingYear(db), n});
}

/// The applications not to take part in employment, of each kind and state, and one of the other
/// institution. Returns the key of the one whose scanned form and material are on the server.
qint64 createOptOuts(Database& db)
{
    struct OptOut
    {
        int institution;
        int state;
        int kind;
        QVariant subKind;
        const char* unit; ///< The employer, the country or the school.
    };
    const OptOut optOuts[]{
        {kInstitution, 0, 1, 20, "岚海国立大学"},     {kInstitution, 0, 10, {}, "云泽大学研究生院"},
        {kInstitution, 0, 20, {}, nullptr},           {kInstitution, 0, 1, 30, "新西兰"},
        {kInstitution, 10, 1, 40, "随配偶出境"},      {kInstitution, 20, 1, 20, "北岸理工学院"},
        {kInstitution, 11, 10, {}, "东湖师范大学"},   {kInstitution, 10, 30, {}, nullptr},
        {kInstitution, 10, 40, 50, "自办家教工作室"}, {kInstitution, 10, 40, 60, "青禾网店"},
        {kInstitution, 0, 40, 50, "晨星家教"},        {kInstitution, 10, 70, 71, nullptr},
        {kInstitution, 20, 70, 72, "拟考研究生"},     {kOtherInstitution, 0, 1, 30, "加拿大"},
    };
    qint64 withPictures = 0;
    for (int n = 0; const auto& [institution, state, kind, subKind, unit] : optOuts) {
        const QVariant who = student(db, institution, institution == kInstitution ? n++ : 0);
        const bool studies = kind == 10 || kind >= 40;
        const qint64 key = db.insert(
            "p_cgsq",
            {{"xsda_h", who},
             {"sqzt", state},
             {"pqlx", kind},
             {"cg_zl", subKind},
             {"cg_dwmc", studies || !unit ? QVariant() : QVariant(unit)},
             {"cg_lxr", kind == 1 ? QVariant("周明") : QVariant()},
             {"cg_lxdh", kind == 1 ? QVariant("0064-9-5550123") : QVariant()},
             {"sx_xx", studies && unit ? QVariant(unit) : QVariant()},
             {"sx_zy", kind == 10 ? QVariant("计算机应用技术") : QVariant()},
             {"sx_lxr", studies && unit ? QVariant("李老师") : QVariant()},
             {"sx_lxdh", studies && unit ? QVariant("027-5556" + QString::number(1000 + n)) : QVariant()},
             {"lxdh", "1380000" + QString::number(2000 + n)},
             {"jtlxdh", "027-5550" + QString::number(3000 + n)},
             {"jtlxdz", "岚海市学府路" + QString::number(10 + n) + "号"},
             {"jjlxr", "王芳"},
             {"jjlxrdh", "1390000" + QString::number(4000 + n)},
             {"dq_jyldw", kind >= 40 ? QVariant(420100) : QVariant()},
             {"yrdw_h", kind >= 40 ? QVariant(10100) : QVariant()},
             {"pqhy_h", kind == 40 ? QVariant(130034) : QVariant()},
             {"zylx_h", kind == 40 ? QVariant(100100) : QVariant()},
             {"syyt_h", kind == 40 ? QVariant(3) : QVariant()},
             {"xc", kind == 40 ? QVariant("3000") : QVariant()}});
        if (state == 10 && kind == 1)
            withPictures = key;
    }
    return withPictures;
}

/// Re-dispatch applications in every state that the institution sees, and one of the other institution.
/// Returns the key of the first, which waits for the institution's review.
qint64 createRedispatches(Database& db)
{
    struct Redispatch
    {
        int institution;
        int state;
        const char* authority;
        const char* unit;
        int region;
        int pickUp; ///< 1 in person, 2 by mail.
        const char* refusal;
    };
    const Redispatch redispatches[]{
        {kInstitution, 0, "010101000031", "岚海智联科技有限公司", 420102, 1, nullptr},
        {kInstitution, 0, "010201000001", "宜昌长江电力设计院", 420500, 2, nullptr},
        {kInstitution, 0, "120101000001", "杭州云桥网络有限公司", 330100, 1, nullptr},
        {kInstitution, 1, "010101000002", "洪山区实验小学", 420111, 1, nullptr},
        {kInstitution, 1, "010301000001", "省农业科学院", 420100, 2, nullptr},
        {kInstitution, 2, "010201000002", "襄阳汽车轴承厂", 420600, 1, "接收函与申请单位不符"},
        {kInstitution, 3, "010101000001", "武汉光谷生物城", 420100, 1, nullptr},
        {kInstitution, 4, "120101000003", "成都天府软件园", 510100, 2, nullptr},
        {kInstitution, 5, "010101000031", "岚海市第一中学", 420102, 1, nullptr},
        {kInstitution, 5, "010201000003", "荆州纺织集团", 421000, 2, nullptr},
        {kInstitution, 6, "120101000002", "浦东新区档案馆", 310115, 1, nullptr},
        {kInstitution, 7, "010101000001", "武汉长江日报社", 420100, 1, nullptr},
        {kInstitution, 7, "010201000001", "宜昌三峡旅游集团", 420500, 2, nullptr},
        {kInstitution, 8, "010101000002", "洪山区人民医院", 420111, 2, nullptr},
        {kOtherInstitution, 0, "010101000031", "岚海医药公司", 420102, 1, nullptr},
    };
    qint64 first = 0;
    for (int n = 0;
         const auto& [institution, state, authority, unit, region, pickUp, refusal] : redispatches) {
        const QVariant who = student(db, institution, institution == kInstitution ? 40 + n++ : 1);
        const qint64 key = db.insert(
            "p_xssqpq",
            {{"xsda_h", who},
             {"sqzt", state},
             {"sqsj", db.value("select datetime(sysdate(),'start of day',?)",
                               {QString("-%1 hours").arg(200 - n * 9)})},
             {"bty_yy_yx", refusal ? QVariant(refusal) : QVariant()},
             {"sqrsj", "1357000" + QString::number(5000 + n)},
             {"zgdw_h", authority},
             {"jtdwmc", unit},
             {"bddz", region},
             {"pqxz_h", 6},
             {"qzfs", pickUp},
             {"kdgs", state == 8 ? QVariant("顺达快递") : QVariant()},
             {"kddh", state == 8 ? QVariant("SD20260512001") : QVariant()},
             {"bdz_yjdz", pickUp == 2 ? QVariant("岚海市江岸路" + QString::number(n) + "号") : QVariant()},
             {"bdz_yzbm", pickUp == 2 ? QVariant("430010") : QVariant()}});
        if (!first)
            first = key;
    }
    db.script("update p_xssqpq set smbdzsj=datetime(sqsj,'+5 days') where sqzt>=7;"
              "update p_xssqpq set lqbdzsj=datetime(sqsj,'+6 days') where sqzt=8");
    return first;
}

/// The scanned documents of an application, in their order. One name carries folders, as some uploads
/// do, and must still be stored in the viewer's folder alone.
void attachFiles(Database& db, qint64 application)
{
    const QList<QByteArray> jpegs = archives::signOffPictures();
    const std::pair<const char*, int> files[]{
        {"接收函.jpg", 2}, {"..\\..\\解约证明.jpg", 1}, {"身份证复印件.jpg", 3}};
    for (int i = 0; const auto& [name, order] : files) {
        db.insert("p_xssqpq_file",
                  {{"xssqpq_h", application}, {"file_h", addFile(db, name, jpegs[i++])}, {"pxh", order}});
    }
}

} // namespace

void createApplicationsData(Database& db)
{
    pictures::createTable(db);
    db.script(kTables);
    db.addColumns("y_yx", {"xssqtzgp_qzdz varchar(2000)"});
    db.exec("update y_yx set xssqtzgp_qzdz=? where yx_h=?",
            {"云泽大学就业指导中心（行政楼102室）\r\n联系人：陈老师  电话：027-55501234", kInstitution});

    const qint64 withPictures = createOptOuts(db);
    const QList<QByteArray> jpegs = archives::signOffPictures();
    pictures::store(db, applications::kAlbum, withPictures, {jpegs[0], jpegs[1]});
    attachFiles(db, createRedispatches(db));

    addMenu(
        db, 900, "学生申请",
        {{"改派申请审核", "modredispatch", "kovra.university.zyzy.shgpForm", {Office}},
         {"报到证领取", "modredispatch", "kovra.university.zyzy.bdzForm", {Office}},
         {"领取地址设置", "modredispatch", "kovra.university.zyzy.setupForm", {Office}},
         {"-不参加就业申请", "modoptout", "kovra.university.cgsq.cgsqForm", {Office, Department}},
         {"自由职业和暂未就业申请", "modoptout", "kovra.university.zyzy.zyzyForm", {Office, Department}}});
}

} // namespace kovra::standin

FENDREL_STANDIN_AREA(applications, {"plans", "refdata"}, kovra::standin::createApplicationsData,
                     kovra::standin::applicationsActions)
