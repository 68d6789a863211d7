#include "standin/areas/refdata/refdata.h"
#include "standin/demo.h"

namespace kovra::standin {

/// Categories as the per-major prints count them: an undergraduate's by its first two digits, in the
/// catalogue where 管理学 is 11; a postgraduate's (99…) and a college student's (98…, 51 to 69) by the next
/// two.
void createMajorCodes(Database& db)
{
    db.script(R"(
create table c_bxcc_forzp(bxcc_h integer primary key, bxcc_mc varchar(60));
insert into c_bxcc_forzp select bxcc_h,bxcc_mc from c_bxcc;
create table y_zylb(zylb_h integer primary key, zylb_mc varchar(60));
create table y_yxzy_gb(zygbm varchar(8), nf integer, zygbmc varchar(60), bj integer, primary key(zygbm, nf));
insert into y_zylb values
    (1000000,'哲学'),(1010000,'哲学类'),(1010100,'哲学'),
    (2000000,'经济学'),(2010000,'经济学类'),(2010100,'经济学'),(2010200,'经济统计学'),(2030000,'金融学类'),(2030100,'金融学'),
    (3000000,'法学'),(3010000,'法学类'),(3010100,'法学'),
    (5000000,'文学'),(5010000,'中国语言文学类'),(5010100,'汉语言文学'),(5020000,'外国语言文学类'),(5020100,'英语'),
    (5020400,'法语'),(5020700,'日语'),(5030000,'新闻传播学类'),(5030100,'新闻学'),
    (8000000,'工学'),(8020000,'机械类'),(8020100,'机械工程'),(8020700,'车辆工程'),(8090000,'计算机类'),
    (8090100,'计算机科学与技术'),(8090200,'软件工程'),(8090300,'网络工程'),(8100000,'土木类'),(8100100,'土木工程'),
    (10000000,'医学'),(10110000,'护理学类'),(10110100,'护理学'),
    (11000000,'管理学'),(11020000,'工商管理类'),(11020200,'市场营销'),(11020300,'会计学'),
    (98000000,'高职高专'),(98580000,'制造大类'),(98580100,'数控技术应用'),(98590000,'电子信息大类'),
    (98590100,'计算机应用技术'),(98590200,'计算机网络技术'),(98620000,'财经大类'),(98620400,'电子商务'),
    (98620500,'物流管理'),
    (99000000,'研究生'),(99020000,'经济学'),(99020400,'金融学'),(99040000,'教育学'),(99040100,'教育学原理'),
    (99080000,'工学'),(99080500,'材料科学与工程'),(99081200,'计算机应用技术'),(99083500,'软件工程'),
    (99120000,'管理学'),(99120100,'会计学'),(99120200,'企业管理');
)");
    // Each year has an edition of the national list, which no longer offers the majors with bj=1.
    for (const int age : {0, 1, 2}) {
        const int year = demo::workingYear(db) - age;
        db.exec("insert into y_yxzy_gb select lpad(zylb_h,8,'0'),?,zylb_mc,0 from y_zylb", {year});
        db.insertRows("y_yxzy_gb", "zygbm,nf,zygbmc,bj", {{"08099900", year, "计算机软件", 1}});
    }
}

} // namespace kovra::standin
