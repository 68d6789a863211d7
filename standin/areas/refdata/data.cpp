#include "platform/data/gbk.h"
#include "standin/areas/refdata/refdata.h"
#include "standin/demo.h"
#include "standin/files.h"

#include <QDataStream>

namespace kovra::standin {
namespace {

using namespace demo;

constexpr char kTables[] = R"(
create table c_dq_nox(dq_h integer primary key, dq_mc varchar(60));
insert into c_dq_nox select dq_h,dq_mc from c_dq where mod(dq_h,100)=0;
create table c_zgdw_data(zgdw_h varchar(12) primary key, dq_h integer, zgdw_mc varchar(100), hidden integer);
insert into c_zgdw_data select zgdw_h,dq_h,zgdw_mc,dq_h is null from c_zgdw;
create table y_gzry(gzry_h integer primary key autoincrement, yx_h integer, xm varchar(30), xb integer, csny date,
    xl varchar(30), bysj date, dw varchar(100), bm varchar(60), zw varchar(40), zc varchar(40), qssj date,
    bgdh varchar(30), yddh varchar(30), kt varchar(2000));
create table in_zxdocument(doc_h integer primary key, title varchar(200), wh varchar(60), fwdw varchar(100),
    keyword varchar(100), fwrq date, cont varchar(4000));
create table in_yx_doc(doc_h integer, yx_h integer, primary key(doc_h, yx_h));
create table in_doc_file(doc_h integer, file_h integer, primary key(doc_h, file_h));
)";

void describeMajors(Database& db)
{
    db.addColumns("y_yxzy",
                  {"zylb_h integer", "zygbm varchar(8)", "nf integer", "zyjj varchar(2000)", "sfsc integer"});
    // Not in the working year, so that there is something to copy.
    const int lastYear = workingYear(db) - 1;
    db.insertRows("y_yxzy", "yx_h,yxzy_h,yxzy_nf,yxzy_mc,bxcc_h,xz,xq_x,x",
                  {{kInstitution, 113, lastYear, "金融学", 1111, "3", {}, "经济系"},
                   {kInstitution, 138, lastYear, "新闻学", 1131, "4", "东校区", "中文系"},
                   {kInstitution, 142, lastYear, "物流管理", 1141, "3", {}, {}}});
    db.script(R"(
update y_yxzy set zylb_h=(select max(zylb_h) from y_zylb where zylb_mc=yxzy_mc and case when bxcc_h<1125
    then zylb_h>=99000000 when bxcc_h>1140 then zylb_h between 98000000 and 98999999 else zylb_h<98000000 end);
update y_yxzy set zygbm=lpad(zylb_h,8,'0'), nf=yxzy_nf, sfsc=(yxzy_h in (101,111,131,133,136)),
    zyjj=case when bxcc_h=1131 and x is not null then '培养'||yxzy_mc||'领域的应用型人才。' end;
)");
}

void describeInstitution(Database& db)
{
    db.addColumns("y_yx", {"lxdz varchar(200)", "lxr varchar(30)", "lxdh varchar(30)", "http varchar(50)",
                           "email varchar(50)", "xxgk varchar(2000)", "yzbm varchar(10)",
                           "bdlxr varchar(1000)", "sqxglxr varchar(1000)", "xssqpqlxr varchar(1000)",
                           "xssqzhlxr varchar(1000)", "fax varchar(50)", "lastmodify date"});
    db.update("y_yx",
              {{"lxdz", "湖北省武汉市洪山区云泽路1号"},
               {"lxr", "周敏"},
               {"lxdh", "027-55500100"},
               {"http", "https://www.example.edu"},
               {"email", "jyb@example.edu"},
               {"xxgk",
                "云泽大学是一所以工科为主、多学科协调发展的省属高校。\r\n学校有东、西两个校区，设五个学院。"},
               {"yzbm", "430070"},
               {"bdlxr", "邓文博 027-55500104"},
               {"sqxglxr", "许芳 027-55500103"},
               {"xssqpqlxr", "周敏 027-55500100\r\n行政楼203室，工作日8:30至17:00"},
               {"fax", "027-55500199"},
               {"lastmodify", QDateTime(db.today().addDays(-40), {15, 20, 8})}},
              "yx_h=?", {kInstitution});
    for (const int age : {1, 2}) {
        db.exec("insert into y_yxbj(yxbj_mc,yx_h,bynf) select yxzy_mc||'1班',yx_h,yxzy_nf from y_yxzy"
                " where yxzy_nf=? and bxcc_h=1131",
                {workingYear(db) - age});
    }
}

void createStaff(Database& db)
{
    db.insertRows(
        "y_gzry", "yx_h,xm,xb,csny,xl,bysj,dw,bm,zw,zc,qssj,bgdh,yddh,kt",
        {{kInstitution, "周敏", 2, QDate(1979, 3, 12), "硕士", QDate(2004, 6, 30), "云泽大学", "就业办公室",
          "主任", "副教授", QDate(2008, 9, 1), "027-55500100", "19905550100", "毕业生就业质量跟踪研究"},
         {kInstitution,
          "邓文博",
          1,
          QDate(1991, 11, 5),
          "本科",
          QDate(2013, 6, 28),
          "云泽大学",
          "就业办公室",
          "科员",
          {},
          QDate(2015, 3, 2),
          "027-55500104",
          {},
          {}}});
    db.insertRows("y_gzry", "yx_h,xm,xb", {{kInstitution, "何志远", 1}, {kOtherInstitution, "方琳", 2}});
}

/// Rows of stands, as a 24-bit bitmap.
QByteArray floorPlan()
{
    constexpr qint32 width = 320;
    constexpr qint32 height = 200;
    constexpr qint32 headerSize = 54;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << headerSize + width * height * 3 << 0 << headerSize << 40 << width << height << qint16(1)
        << qint16(24) << 0 << 0 << 0 << 0 << 0 << 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            out.writeRawData(x % 40 / 5 % 7 > 0 && y % 50 / 10 % 4 > 0 ? "\xa8\x5f\x1f" : "\xff\xff\xff", 3);
    }
    return bytes;
}

void createDocuments(Database& db)
{
    const QString centre = "省毕业生就业指导中心";
    const auto daysAgo = [&](int days) { return QDateTime(db.today().addDays(-days), {16, 45}); };
    const auto number = [&](int serial) { return concat("省就指[", db.today().year(), "]", serial, "号"); };
    db.insertRows("in_zxdocument", "doc_h,title,wh,fwdw,keyword,fwrq,cont",
                  {{1, "关于开展毕业生资格审查的通知", number(1), centre, "资格审查", daysAgo(60),
                    "请于月底前完成生源数据核对。"},
                   {2, "关于举办毕业生供需见面会的通知", number(12), centre, "招聘 见面会", daysAgo(7),
                    "展位安排和参会回执见附件。"},
                   {3, "关于做好就业方案上报工作的通知", number(13), "省教育厅学生处", "就业方案", daysAgo(0),
                    "请按时上报就业方案。"},
                   {4, "关于医学类毕业生派遣的补充通知", number(14), centre, "派遣", daysAgo(1),
                    "规范化培训学员按签约单位派遣。"}});
    db.insertRows("in_yx_doc", "doc_h,yx_h",
                  {{1, kInstitution},
                   {2, kInstitution},
                   {3, kInstitution},
                   {2, kOtherInstitution},
                   {4, kOtherInstitution}});
    db.insertRows("in_doc_file", "doc_h,file_h",
                  {{1, addFile(db, "审查要点.txt",
                               gbk::encode(u"一、核对姓名和身份证号。\r\n二、核对生源所在地。\r\n"))},
                   {2, addFile(db, "展位图.bmp", floorPlan())},
                   {2, addFile(db, "参会回执 (空表).csv", gbk::encode(u"院校,联系人,电话,参会人数\r\n"))}});
}

} // namespace

void createRefdataData(Database& db)
{
    db.script(kTables);
    createFileTables(db);
    createMajorCodes(db);
    describeMajors(db);
    describeInstitution(db);
    createStaff(db);
    createDocuments(db);

    const QString forms = "kovra.university.dataMaintain.";
    addMenu(db, 700, "基础数据",
            {{"专业信息管理", "modrefdata", forms + "yxzyForm", {Office}},
             {"班级信息管理", "modrefdata", forms + "yxbjForm", {Office}},
             {"设置院校信息", "modrefdata", forms + "yxInfoForm", {Office}},
             {"就业工作人员", "modrefdata", forms + "gzryForm", {Office}},
             {"-码表导出", "modrefdata", forms + "codeForm", {Office}},
             {"查看公文", "modrefdata", "kovra.university.document.viewForm", {Office}}});
}

} // namespace kovra::standin

FENDREL_STANDIN_AREA(refdata, {"core"}, kovra::standin::createRefdataData, kovra::standin::refdataActions)
