#include "modules/modstudents/student_rules.h"

#include <gtest/gtest.h>

namespace kovra::students {
namespace {

StudentEntry validEntry()
{
    StudentEntry entry;
    entry.name = "林小雨";
    entry.identity = "420111200403151233";
    entry.sex = 1;
    entry.origin = {"湖北省武汉市洪山区", 420111, "湖北省武汉市洪山区"};
    entry.trainingMode = {"1", "非定向"};
    entry.normalSchool = 0;
    entry.major = {"英语[4年]", 133, "英语[4年]"};
    entry.graduation = {"1", "毕业"};
    entry.nation = {"1", "汉族"};
    entry.outstanding = 1;
    entry.political = {"3", "共青团员"};
    entry.year = "2022";
    entry.number = "2022133";
    entry.address = "珞喻路1号";
    entry.phone = "027-87650000";
    entry.postcode = "430074";
    entry.mobile = "13900001111";
    entry.email = "a@b.c";
    entry.ticket = "224201";
    entry.hardship = {"0", "非困难生"};
    return entry;
}

constexpr int kHubei = 42;

TEST(StudentChecks, StopAtTheFirstFaultAndNameItsBox)
{
    struct Case
    {
        const char* what;
        std::function<void(StudentEntry&)> change;
        const char* message; ///< Null when it passes.
        Box box = Box::Name;
    };
    const auto origin = [](qint64 key, const QString& text) {
        return [=](StudentEntry& e) { e.origin = {text, key, text}; };
    };
    const Case cases[]{
        {"valid", [](StudentEntry&) {}, nullptr},
        {"blank name", [](StudentEntry& e) { e.name = " \r\n "; }, "姓名不能为空！", Box::Name},
        {"name with blanks", [](StudentEntry& e) { e.name = " 林 小\r\n雨"; }, nullptr},
        {"no identity", [](StudentEntry& e) { e.identity = "  "; }, "身份证不能为空！", Box::Identity},
        {"15 characters", [](StudentEntry& e) { e.identity = "42011104031512X"; }, nullptr},
        {"17 characters", [](StudentEntry& e) { e.identity = "42011120040315123"; }, nullptr},
        {"wrong check", [](StudentEntry& e) { e.identity = "420111200403151234"; }, "身份证号码错误！",
         Box::Identity},
        {"19 characters", [](StudentEntry& e) { e.identity = "4201112004031512331"; }, "身份证号码错误！",
         Box::Identity},
        {"no training mode", [](StudentEntry& e) { e.trainingMode = {}; }, "培养方式不能为空！",
         Box::TrainingMode},
        {"no graduation", [](StudentEntry& e) { e.graduation = {}; }, "毕业状况不能为空！", Box::Graduation},
        {"no sex", [](StudentEntry& e) { e.sex = -1; }, "请选择性别！", Box::Sex},
        {"no nation", [](StudentEntry& e) { e.nation = {}; }, "民族不能为空！", Box::Nation},
        {"no origin text", [](StudentEntry& e) { e.origin.text = " "; }, "生源地不能为空！", Box::Origin},
        {"no origin node", [](StudentEntry& e) { e.origin.key = -1; }, "生源地不能为空！", Box::Origin},
        {"origin typed over", [](StudentEntry& e) { e.origin.text = "湖北省武汉"; }, "请从列表中选择生源地！",
         Box::Origin},
        {"home province", origin(420000, "湖北省"), "本省生源学生生源地必须选择到市一级！", Box::Origin},
        {"home city", origin(420100, "湖北省武汉市"), nullptr},
        {"other province", origin(430000, "湖南省"), nullptr},
        {"no major node", [](StudentEntry& e) { e.major.key = -1; }, "专业不能为空！", Box::Major},
        {"no major text", [](StudentEntry& e) { e.major.text = ""; }, "专业不能为空！", Box::Major},
        {"no normal school", [](StudentEntry& e) { e.normalSchool = -1; }, "请选择是否师范毕业生！",
         Box::NormalSchool},
        {"no outstanding", [](StudentEntry& e) { e.outstanding = -1; }, "请选择是否优秀毕业生！",
         Box::Outstanding},
        {"no political", [](StudentEntry& e) { e.political = {}; }, "政治面貌不能为空！", Box::Political},
        {"short year", [](StudentEntry& e) { e.year = "202"; }, "入学年份请输全年份！", Box::Year},
        {"year with a letter", [](StudentEntry& e) { e.year = "20a2"; }, "入学年份请输入数字！", Box::Year},
        {"no number", [](StudentEntry& e) { e.number = " "; }, "学号不能为空！", Box::Number},
        {"no address", [](StudentEntry& e) { e.address = ""; }, "家庭通信地址不能为空！", Box::Address},
        {"no phone", [](StudentEntry& e) { e.phone = ""; }, "联系电话不能为空！", Box::Phone},
        {"no postcode", [](StudentEntry& e) { e.postcode = ""; }, "家庭邮政编码不能为空！", Box::Postcode},
        {"no ticket", [](StudentEntry& e) { e.ticket = ""; }, "准考证号不能为空！", Box::Ticket},
        {"language without level",
         [](StudentEntry& e) {
             e.language = {"1", "英语"};
         },
         "请选择外语水平！", Box::Level},
        {"no mobile", [](StudentEntry& e) { e.mobile = " "; }, "请输入移动电话！", Box::Mobile},
        {"ten digits", [](StudentEntry& e) { e.mobile = "1390000111"; }, "移动电话必须是11位！", Box::Mobile},
        {"mobile with a letter", [](StudentEntry& e) { e.mobile = "1390000111a"; }, "移动电话必须是数字！",
         Box::Mobile},
        {"no e-mail", [](StudentEntry& e) { e.email = " "; }, "请输入电子邮箱！", Box::Email},
        {"qq with a letter", [](StudentEntry& e) { e.qq = "12a"; }, "QQ必须是数字！", Box::Qq},
        {"two faults", [](StudentEntry& e) { e.sex = -1, e.email = ""; }, "请选择性别！", Box::Sex},
    };
    for (const Case& each : cases) {
        StudentEntry entry = validEntry();
        each.change(entry);
        const std::optional<Fault> fault = firstFault(entry, kHubei);
        if (!each.message) {
            EXPECT_FALSE(fault) << each.what << ": " << fault->message.toStdString();
        } else {
            ASSERT_TRUE(fault) << each.what;
            EXPECT_EQ(fault->message, each.message) << each.what;
            EXPECT_EQ(fault->box, each.box) << each.what;
        }
    }
}

TEST(StudentLocks, FollowTheArchiveStateAndThePrintedCertificate)
{
    // The fields that a lock may keep out of the request, and whether each was sent.
    const QStringList guarded{"xm", "byzk_h",  "pyfs_h",   "sfs",    "sfz_h",
                              "xb", "yxzy_h1", "yxzy_nf1", "dq_syd", "zkz_h"};
    struct Case
    {
        RecordState state;
        bool identity, sex, originAndMajor;
        Box focus;
        QStringList sent;
    };
    const QStringList all = guarded;
    const Case cases[]{
        {{.isNew = true}, false, false, false, Box::Name, all},
        {{.isNew = false, .archiveState = 1}, false, false, false, Box::Name, all},
        {{.isNew = false, .archiveState = 10},
         true,
         false,
         false,
         Box::Sex,
         {"sfz_h", "xb", "yxzy_h1", "yxzy_nf1", "dq_syd", "zkz_h"}},
        {{.isNew = false, .archiveState = 20},
         true,
         true,
         false,
         Box::Nation,
         {"yxzy_h1", "yxzy_nf1", "dq_syd", "zkz_h"}},
        {{.isNew = false, .archiveState = 0, .majorEditable = false},
         false,
         false,
         true,
         Box::Name,
         {"xm", "byzk_h", "pyfs_h", "sfs", "sfz_h", "xb", "zkz_h"}},
        {{.isNew = false, .archiveState = 34, .majorEditable = false},
         true,
         true,
         true,
         Box::Nation,
         {"zkz_h"}},
    };
    for (const Case& each : cases) {
        const Locks locks = locksOf(each.state);
        const QString what = concat(each.state.isNew ? "new " : "state ", each.state.archiveState,
                                    each.state.majorEditable ? "" : " printed");
        EXPECT_EQ(locks.identity, each.identity) << what.toStdString();
        EXPECT_EQ(locks.sex, each.sex) << what.toStdString();
        EXPECT_EQ(locks.originAndMajor, each.originAndMajor) << what.toStdString();
        EXPECT_EQ(locks.focus, each.focus) << what.toStdString();

        RecordState state = each.state;
        state.year = 2026;
        state.key = 77;
        QStringList names;
        for (const auto& [name, value] : studentRequest(validEntry(), state))
            names.append(name);
        QStringList sent;
        for (const QString& field : guarded) {
            if (names.contains(field))
                sent.append(field);
        }
        EXPECT_EQ(sent, each.sent) << what.toStdString();
        EXPECT_EQ(names.size(), 42 - (guarded.size() - each.sent.size()) + (state.isNew ? 0 : 1))
            << what.toStdString();
        EXPECT_EQ(names.last(), state.isNew ? "knslb_h" : "xsda_h") << what.toStdString();
    }
}

TEST(StudentRequest, WritesNoneAsTheServerReadsIt)
{
    StudentEntry entry = validEntry();
    entry.qq = "  ";
    entry.comment = "\r\n";
    entry.posts = " 班长 ";
    entry.secondMajor = {"日语", -1, {}};
    entry.extensions[6] = "只读";
    const QStringList lines = studentRequest(entry, {.year = 2026}).lines();
    for (const char* line : {"qq=", "yxpy= ", "zxcdrzw=班长", "wyyz_h=-1", "wysp_h=-1", "yxzy_h2=-1",
                             "yxzy_nf2=2026", "jsjsp_h=-1", "yxbj_h=-1", "kzfield7=只读",
                             "kzfield8= ", "rxsj=2022-09-01 00:00:00", "xb=2", "sfs=0", "yxbys=1"})
        EXPECT_TRUE(lines.contains(line)) << line;

    entry.secondMajor = {" ", 135, "汉语言文学"};
    entry.language = {"2", "日语"};
    entry.level = {"4", "日语二级"};
    const QStringList second = studentRequest(entry, {.year = 2026}).lines();
    for (const char* line : {"yxzy_h2=-1", "yxzy_nf2=-1", "wyyz_h=2", "wysp_h=4"})
        EXPECT_TRUE(second.contains(line)) << line;
}

} // namespace
} // namespace kovra::students
