/*
 * Exercises the rules for submitting a plan by calling them directly, with no form and no
 * database. Tables of cases supply a student, an entry and a day, and the verdict, locks or
 * request text that comes back is compared with literal values. The starting points are an
 * acceptable student and a completely filled entry, to which a case applies its few changes, so an
 * unexpected refusal points at those changes. The day is passed in rather than read from the
 * clock, which keeps the date limits repeatable. The last tests take an entry through the stored
 * row to the request and to the question whether anything changed.
 */
#include "modules/planning/pq2009/check_rules.h"
#include "modules/planning/pq2009/code_checks.h"
#include "modules/planning/pq2009/lock_rules.h"
#include "modules/planning/pq2009/record_rules.h"
#include "tests/support/desktop_test.h"

#include <gmock/gmock.h>

#include <limits>

namespace kovra::planning::pq2009 {
namespace {

constexpr Side kOffice = Side::Office;
constexpr Side kDepartment = Side::Department;
// Lies inside the period in which a deferral for the year 2026 is accepted, so cases without a day
// of their own do not run into the date limits.
const QDate kToday(2026, 5, 18);

/// An undergraduate of the year 2026 from Hongshan, with nothing applied for yet, but for `changes`.
Row studentWith(const FieldValues& changes = {})
{
    // Both reasons are filled in although nothing has been refused. The lock cases can then tell
    // which one a status quotes: sqzt 2 alone gives 缺章, and sqzt_xs 2 beside it gives 缺页.
    FieldValues values{
        {"xsda_h", 7},
        {"bxcc_h", 1131},
        {"pyfs_h", 1},
        {"pyfs_hz", "非定向"},
        {"yxzy_nf1", 2026},
        {"dq_syd", 420111},
        {"bty_yy", "缺章"},
        {"bty_yy_yx", "缺页"},
        {"jtdwmc", "云帆软件"},
        {"zgdw_h", "010101000002"},
        {"dq_dwszd", 420111},
        {"pqxz_h", 6},
        {"qysj", QDateTime({2026, 3, 2}, {10, 0})},
    };
    QList<Field> fields;
    for (const FieldValue& value : values)
        fields.append(Field{value.field});
    // These columns exist in the row but get no value. The names must not repeat those above,
    // because this loop appends without looking for duplicates.
    for (const char* name :
         {"sqzt",     "sqzt_xs",  "jyfa_hc", "jyfa_lx", "dzlb",     "bdz_comm",  "yrdw_h",   "syyt_h",
          "dwlxr",    "dwlxdh",   "tjjtdw",  "pqhy_h",  "dq_jyldw", "zylx_h",    "xc",       "daqx",
          "daqxyjdz", "daqxyzbm", "byqx_h",  "zysfdk",  "sfjykn",   "dwzzjgdm",  "yrdwlxyx", "zgdw_mc",
          "dq_mc",    "pqxz_mc",  "yrdw_mc", "syyt_mc", "pqhy_mc",  "jyl_dq_mc", "zylx_mc"})
        fields.append(Field{name});
    // A change may override a column that is already listed, as {"bxcc_h", 1111} does, or bring in
    // a new one. The search keeps the field list free of doubles.
    for (const FieldValue& change : changes) {
        if (std::ranges::none_of(fields, [&](const Field& field) { return field.name == change.field; }))
            fields.append(Field{change.field});
    }
    // The changes go last. A postgraduate's list holds bxcc_h twice, 1131 and then 1111, and the
    // cases rely on the later value winning.
    return Row(fields, values + changes);
}

// Name and text are the same, as when a choice has been made and its box left alone. typedOver()
// builds the opposite.
Coded code(qint64 key, const QString& name)
{
    return {key, name, name};
}

/// A private enterprise in Hongshan that has hired the student, every box filled in.
PlanEntry hired()
{
    PlanEntry entry;
    // The key is a number and so has no leading zero. The request is expected to write it with
    // twelve digits, 010101000002.
    entry.authority = code(10101000002, "洪山区人力资源局");
    entry.reportAddress = code(420111, "洪山区");
    entry.nature = code(Dispatched, "正常派遣");
    entry.dispatchUnit = "云帆软件";
    entry.employerType = code(30102, "民营企业");
    entry.destination = code(1, "签就业协议形式就业");
    entry.industry = code(190065, "软件和信息技术服务业");
    entry.intention = code(1, "专业技术");
    entry.region = code(420111, "洪山区");
    entry.occupation = code(100101, "软件工程技术人员");
    // In this box and the next, key 1 stands for 否 and key 2 for 是, while the request uses other
    // values: 2 here is sent as zysfdk 1, and hardship 1 as false.
    entry.matchesMajor = code(2, "是");
    entry.hardship = code(1, "否");
    entry.employer = "云帆软件";
    entry.contact = "沈佳";
    entry.phone = "027-55510001";
    entry.salary = "6000";
    entry.employerCode = "91420111MA4K00001R";
    entry.email = "hr@example.com";
    entry.signedAt = QDateTime({2026, 3, 2}, {10, 0});
    return entry;
}

/// One submission to be checked: who, what kind, which student, what was entered, and on which day.
struct Case
{
    // A case written as {} is the office submitting a plan for the unchanged student on kToday,
    // with no refusal expected. Designated initialisers must follow the order of these members.
    Side side = kOffice;
    PlanKind kind = Plan;
    FieldValues student;
    // Does nothing, but has to be there: verdictOf() calls it unconditionally, and calling an
    // empty std::function throws.
    std::function<void(PlanEntry&)> entry = [](PlanEntry&) {};
    QString refusal;
    QDate today = kToday;
};

// Value is deduced from both arguments, so they must agree exactly. That is why the cases write
// QString("-1") and not a bare literal. Member and value are captured by copy and outlive the
// call.
template <typename Value>
std::function<void(PlanEntry&)> set(Value PlanEntry::*member, Value value)
{
    return [=](PlanEntry& entry) { entry.*member = value; };
}

// Runs the changes in order, so the second sees the result of the first and wins where both set
// the same member.
std::function<void(PlanEntry&)> both(std::function<void(PlanEntry&)> first,
                                     std::function<void(PlanEntry&)> second)
{
    return [=](PlanEntry& entry) {
        first(entry);
        second(entry);
    };
}

// The text differs from the name of the chosen key, as if the user had typed over a choice. The
// cases expect a refusal even for keys that are otherwise accepted.
Coded typedOver(qint64 key)
{
    return {key, "所选", "另填"};
}

// Replaces the default bxcc_h of 1131. Further changes are joined on with +.
const FieldValues kPostgraduate{{"bxcc_h", 1111}};
const FieldValues kCollege{{"bxcc_h", 1141}};

// Starts from a fresh entry and a fresh student, so no case can affect the next.
Verdict verdictOf(const Case& check)
{
    PlanEntry entry = hired();
    check.entry(entry);
    return checkPlan({check.side, check.kind, studentWith(check.student)}, entry, check.today, "420100");
}

// Compares the refusal alone. An empty one means that the entry was not refused, though items may
// still be missing; the later tests look at that list themselves.
void expectRefusals(const QList<Case>& cases)
{
    for (int line = 0; const Case& check : cases)
        EXPECT_EQ(verdictOf(check).refusal, check.refusal) << "case " << line++;
}

TEST(CodeChecks, OrganisationCodes)
{
    // The last character checks the first eight, weighted 3, 7, 9, 10, 5, 8, 4, 2. For 12345678
    // the sum is 201, the remainder by 11 is 3, and 11 - 3 gives 8. Remainder 1 gives X, as in
    // 00000006X (6 × 2 = 12), and remainder 0 gives 0, as in B00000000 (11 × 3 = 33). All zeros
    // fit the sum but must fail, as must lower case letters.
    const std::pair<const char*, bool> cases[]{
        {"123456788", true},   {"B00000000", true},  {"00000006X", true},  {"00000006x", false},
        {"123456789", false},  {"000000000", false}, {"b00000000", false}, {"12345678", false},
        {"1234567888", false}, {"", false},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(IsValidOrgCode(text), valid) << text;
}

TEST(CodeChecks, RegistrationNumbers)
{
    // The last digit closes a running sum: start at 10, add a digit, take the sum's last digit (10
    // for 0), double it and keep the remainder by 11. After 42011100000001 this stands at 3, and 3
    // + 8 = 11 ends in 1 as required. A final 9 gives 12 and fails.
    const std::pair<const char*, bool> cases[]{
        {"420111000000018", true},  {"110108000000024", true},   {"420111000000019", false},
        {"420111000000118", false}, {"000000000000000", false},  {"42011100000001A", false},
        {"42011100000018", false},  {"4201110000000180", false},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(IsValidRegNo(text), valid) << text;
}

TEST(CodeChecks, CreditCodes)
{
    // The last character checks the other seventeen, weighted by powers of 3 modulo 31, in an
    // alphabet without I, O, S, V and Z. 91420111MA4K00001 sums to 1246, which leaves 6, and 31 -
    // 6 = 25 is R. Lower case passes in the body but not as the check character. All zeros fit the
    // sum and must still fail.
    const std::pair<const char*, bool> cases[]{
        {"91420111MA4K00001R", true},  {"91350100M000100Y43", true},  {"91420111ma4k00001R", true},
        {"914201110000000020", true},  {"91420111MA4K00001r", false}, {"91420111MA4K00001G", false},
        {"91420111MI4K00001R", false}, {"000000000000000000", false}, {"91420111MA4K00001", false},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(IsValidCreditCode(text), valid) << text;
}

TEST(CodeChecks, EmailAddresses)
{
    // The domain needs a dot after its first character: ab@c. and a@b..c pass, ab@c and ab@.cn
    // fail. A dot before the @ does not count, so a.b@cn fails. A leading digit, a plus sign and
    // Chinese characters are refused.
    const std::pair<const char*, bool> cases[]{
        {"hr@example.com", true}, {"a@b.c", true},      {"a_b-c.d@x-y.cn.", true}, {"a@b..c", true},
        {"a@bc", false},          {"ab@c.", true},      {"ab@c", false},           {"1a@b.cn", false},
        {"a@b@c.cn", false},      {"a.b@cn", false},    {"ab@.cn", false},         {"a+b@c.cn", false},
        {"招聘@c.cn", false},     {"ab@c.中国", false},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(IsValidEmail(text), valid) << text;
}

// Postgraduates are treated differently here. They may leave the authority out and may choose
// FurtherStudy, but a blank dispatch unit is refused unless the nature is Deferred. An
// undergraduate may leave that unit empty.
TEST(Checks, DispatchOfAPlan)
{
    // Expected for keys that name a group of authorities, such as 10100000000 and 10101000000, as
    // opposed to a single one such as 10101000002.
    const QString category = "所选择单位主管无效，\n不能选择单位主管的类别！";
    // For the year 2026 a deferral is refused on 1 September 2025, accepted from the 2nd, and
    // refused again on 10 June 2026. With sqzt 2 the late day passes. The smallest int and
    // 9999999999 as years must end in a refusal too, not wrap round into a valid period.
    const auto nature = [](int key) { return set(&PlanEntry::nature, code(key, "性质")); };
    // Origins 710000 and 820000 stand for students who cannot be in a plan: the first is refused
    // as 正常派遣, the second passes as NotInPlan. For a college student from 430104, authority
    // 10101000031 is refused, while a deferral under 10101000001 passes.
    expectRefusals({
        {},
        {.entry = set(&PlanEntry::authority, Coded()), .refusal = "未选择单位主管！"},
        {.entry = set(&PlanEntry::authority, code(10100000000, "省会")), .refusal = category},
        {.entry = set(&PlanEntry::authority, code(10101000000, "省会人事部门")), .refusal = category},
        {.entry = set(&PlanEntry::authority, typedOver(10101000002)), .refusal = "填写的主管单位无效！"},
        {.student = kPostgraduate, .entry = set(&PlanEntry::authority, Coded())},
        {.entry = set(&PlanEntry::nature, Coded()), .refusal = "未选择派遣性质！"},
        {.entry = nature(FurtherStudy), .refusal = "选择的派遣性质无效！"},
        {.entry = nature(Abroad), .refusal = "选择的派遣性质无效！"},
        {.student = {{"sqzt", 2}}, .entry = nature(Abroad)},
        {.student = kPostgraduate, .entry = nature(FurtherStudy)},
        {.entry = nature(Deferred)},
        {.entry = nature(Deferred), .today = {2025, 9, 2}},
        {.entry = nature(Deferred), .refusal = "上报暂缓就业时间已超时！", .today = {2025, 9, 1}},
        {.entry = nature(Deferred), .refusal = "上报暂缓就业时间已超时！", .today = {2026, 6, 10}},
        {.student = {{"yxzy_nf1", std::numeric_limits<int>::min()}},
         .entry = nature(Deferred),
         .refusal = "上报暂缓就业时间已超时！"},
        {.student = {{"yxzy_nf1", 9999999999LL}},
         .entry = nature(Deferred),
         .refusal = "上报暂缓就业时间已超时！"},
        {.student = {{"sqzt", 2}}, .entry = nature(Deferred), .today = {2026, 6, 10}},
        {.student = kPostgraduate + FieldValues{{"pyfs_h", 2}},
         .entry = nature(Deferred),
         .refusal = "研究生培养方式为定向、委培不能申请暂缓就业！"},
        {.student = kPostgraduate + FieldValues{{"pyfs_h", 3}}, .entry = nature(Dispatched)},
        {.student = {{"pyfs_h", 2}}, .entry = nature(Deferred)},
        {.student = {{"dq_syd", 710000}}, .refusal = "港，澳，台生源毕业生不能报方案！"},
        {.student = {{"dq_syd", 820000}}, .entry = nature(NotInPlan)},
        {.entry = set(&PlanEntry::nature, typedOver(6)), .refusal = "填写的派遣性质无效！"},
        {.student = kPostgraduate,
         .entry = set(&PlanEntry::dispatchUnit, QString(" ")),
         .refusal = "具体派遣单位为空！"},
        {.student = kPostgraduate, .entry = both(set(&PlanEntry::dispatchUnit, QString()), nature(Deferred))},
        {.entry = set(&PlanEntry::dispatchUnit, QString())},
        {.entry = set(&PlanEntry::reportAddress, Coded()), .refusal = "未选择报到地址！"},
        {.entry = set(&PlanEntry::reportAddress, typedOver(420111)), .refusal = "填写的报到地址无效！"},
        {.entry = set(&PlanEntry::reportAddress, code(420000, "湖北省")),
         .refusal = "填写的报到地区无效，要具体到市或县区！"},
        {.entry = set(&PlanEntry::reportAddress, code(420100, "武汉市"))},
        {.kind = Adjustment,
         .student = kCollege + FieldValues{{"dq_syd", 430104}},
         .entry = set(&PlanEntry::authority, code(10101000031, "武汉市人才服务中心")),
         .refusal = "专科生入户岚城，请提供相关材料到vivezez办理！"},
        {.student = kCollege + FieldValues{{"dq_syd", 420106}},
         .entry = set(&PlanEntry::authority, code(10101000001, "武汉市人力资源和社会保障局"))},
        {.student = kCollege + FieldValues{{"dq_syd", 430104}},
         .entry = both(set(&PlanEntry::authority, code(10101000001, "武汉市")), nature(Deferred))},
        {.student = {{"dq_syd", 430104}}, .entry = set(&PlanEntry::authority, code(10101000001, "武汉市"))},
    });
}

TEST(Checks, AnEmploymentRate)
{
    const auto type = [](qint64 key) { return set(&PlanEntry::employerType, code(key, "类型")); };
    // One blank instead of an empty string, so the check has to trim before it decides that the
    // box is empty.
    const auto blank = [](QString PlanEntry::*member) { return set(member, QString(" ")); };
    const auto untold = [](Coded PlanEntry::*member) { return set(member, Coded()); };
    const auto rate = [](std::function<void(PlanEntry&)> entry, const QString& refusal) {
        return Case{.kind = Rate, .entry = std::move(entry), .refusal = refusal};
    };
    // Clears the text but keeps key and name. The expected answer is that the box is empty, not
    // that its text fails to match the choice.
    const auto notSaid = [](Coded PlanEntry::*member) {
        return [=](PlanEntry& entry) { (entry.*member).text = " "; };
    };
    // Limits are tested from both sides. A salary of 100000 passes, 100001 and -1 do not, yet type
    // 50101 with destination 4 may state 200000. A contact needs more than one character once
    // trimmed: 林 fails, Lin passes. Type 90302 is refused on 10 September 2026, and 90303 passes
    // on the 11th. A missing authority does not matter for a rate.
    expectRefusals({
        rate(set(&PlanEntry::authority, Coded()), ""),
        rate(untold(&PlanEntry::employerType), "未选择单位类型！"),
        rate(blank(&PlanEntry::employer), "具体就业单位为空！"),
        rate(notSaid(&PlanEntry::destination), "毕业去向为空！"),
        rate(notSaid(&PlanEntry::matchesMajor), "专业对口为空！"),
        rate(notSaid(&PlanEntry::hardship), "就业困难为空！"),
        rate(blank(&PlanEntry::contact), "单位联系人为空！"),
        rate(set(&PlanEntry::contact, QString(" 林 ")), "单位联系人填报不规范！"),
        rate(set(&PlanEntry::contact, QString("Lin")), ""),
        rate(blank(&PlanEntry::phone), "单位联系电话为空！"),
        rate(set(&PlanEntry::phone, QString("5551000")), "单位联系电话填报不规范！"),
        rate(untold(&PlanEntry::intention), "未选择使用意图！"),
        rate(untold(&PlanEntry::industry), "未选择单位所属行业！"),
        rate(untold(&PlanEntry::region), "未选择单位所属地区！"),
        rate(untold(&PlanEntry::occupation), "未选择职业类型！"),
        rate(blank(&PlanEntry::salary), "薪酬为空！"),
        rate(set(&PlanEntry::salary, QString("100001")), "薪酬超出正常范围！"),
        rate(set(&PlanEntry::salary, QString("-1")), "薪酬超出正常范围！"),
        rate(set(&PlanEntry::salary, QString("100000")), ""),
        rate(both(type(50101), set(&PlanEntry::destination, code(4, "其他情况"))), ""),
        rate(both(both(type(50101), set(&PlanEntry::destination, code(4, "其他情况"))),
                  set(&PlanEntry::salary, QString("200000"))),
             ""),
        rate(set(&PlanEntry::email, QString("hr@com")), "用人单位邮箱，格式错误！"),
        rate(set(&PlanEntry::email, QString()), ""),
        // Without an employer the rate asks nothing of one, and the dates of 2026 decide.
        rate(both(type(90201), blank(&PlanEntry::employer)), ""),
        rate(type(90301), "暂不就业类型不能由学校直接报送！"),
        {.kind = Rate, .entry = type(90303), .refusal = "", .today = {2026, 9, 11}},
        {.kind = Rate,
         .entry = type(90302),
         .refusal = "暂不就业类型不能由学校直接报送！",
         .today = {2026, 9, 10}},
        {.entry = type(90301)},
    });
}

TEST(Checks, TheEmploymentInformation)
{
    const auto type = [](qint64 key) { return set(&PlanEntry::employerType, code(key, "类型")); };
    const auto orgCode = [](const char* text) { return set(&PlanEntry::employerCode, QString(text)); };
    // Destination and employer type have to fit each other. Types such as 40302 need this
    // destination, while the 30102 of hired() is refused with it, so cases about group four set
    // both.
    const auto other = set(&PlanEntry::destination, code(4, "其他情况"));
    // Expected when an enterprise's code has some other length. Blanks count: "123456788 " has ten
    // characters and is refused. For types 10102 and 20102 the length picks the check instead: an
    // empty code is judged as an organisation code, ten characters as a registration number,
    // sixteen as a credit code, and 无 passes for 20102.
    const QString enterprise = "单位类型为企业，必须填写9位组织机构码或15位工商注册号或18位法人信用代码！";
    const auto rate = [](std::function<void(PlanEntry&)> entry, const QString& refusal) {
        return Case{.kind = Rate, .entry = std::move(entry), .refusal = refusal};
    };
    // Keys of whole groups, such as 30100, 190000 and 100100, are refused because an entry must
    // name a member. Region 420100 is refused here, although the same key is accepted as a report
    // address.
    expectRefusals({
        {.entry = set(&PlanEntry::intention, typedOver(1)), .refusal = "填写的使用意图无效！"},
        {.entry = type(30100), .refusal = "选择的单位类型无效！"},
        {.entry = set(&PlanEntry::employerType, typedOver(30102)), .refusal = "填写的单位类型无效！"},
        rate(both(type(40301), other), "自由职业类型不能由学校直接报送！"),
        {.entry = both(type(40302), other)},
        {.entry = both(type(40401), other), .refusal = "此类型已停止使用！"},
        {.kind = Rate, .entry = both(type(40408), other), .refusal = "此类型已停止使用！"},
        {.entry = set(&PlanEntry::industry, code(190000, "信息技术服务业")),
         .refusal = "选择的单位所属行业无效！"},
        {.entry = set(&PlanEntry::industry, typedOver(190065)), .refusal = "填写的单位所属行业无效！"},
        {.entry = set(&PlanEntry::region, typedOver(420111)), .refusal = "填写的单位所属地区无效！"},
        {.entry = set(&PlanEntry::region, code(420100, "武汉市")),
         .refusal = "填写的就业率单位所属地区无效，要具体到市或县区！"},
        {.entry = set(&PlanEntry::occupation, code(100100, "工程技术")), .refusal = "选择的职业类型无效！"},
        {.entry = set(&PlanEntry::occupation, typedOver(100101)), .refusal = "填写的职业类型无效！"},
        {.entry = set(&PlanEntry::destination, code(0, "无")), .refusal = "选择的毕业去向无效！"},
        {.entry = set(&PlanEntry::destination, typedOver(1)), .refusal = "填写的毕业去向无效！"},
        {.entry = other,
         .refusal = "单位类型应该为，其他就业形式、升学、出国、不列入就业方案的其中一个细分类！"},
        {.entry = type(40101), .refusal = "单位类型应该为，机关、事业、企业单位的一种！"},
        {.entry = both(type(40101), set(&PlanEntry::destination, Coded())),
         .refusal = "单位类型应该为，机关、事业、企业单位的一种！"},
        {.entry = orgCode("123"), .refusal = enterprise},
        {.entry = orgCode("123456788 "), .refusal = enterprise},
        {.entry = orgCode("123456788")},
        {.entry = orgCode("123456789"), .refusal = "组织机构代码格式错误！"},
        {.entry = orgCode("420111000000019"), .refusal = "工商注册号格式错误！"},
        {.entry = orgCode("420111000000018")},
        {.entry = orgCode("91420111MA4K00001G"), .refusal = "法人信用代码格式错误！"},
        {.entry = both(type(20102), orgCode("无"))},
        {.entry = both(type(20102), orgCode("")), .refusal = "组织机构代码格式错误！"},
        {.entry = both(type(10102), orgCode("4201110000")), .refusal = "工商注册号格式错误！"},
        {.entry = both(type(10102), orgCode("9142011100000001")), .refusal = "法人信用代码格式错误！"},
        {.entry = both(type(10102), orgCode("91420111MA4K00001R"))},
        {.entry = both(set(&PlanEntry::employerType, Coded()), orgCode("")),
         .refusal = "单位组织机构代码为空！"},
        {.entry = both(type(90100), set(&PlanEntry::employer, QString())), .refusal = "选择的单位类型无效！"},
        {.entry = set(&PlanEntry::employerType, typedOver(90201)), .refusal = "填写的单位类型无效！"},
        {.entry = type(90101), .refusal = "此类型已停止使用！"},
        {.kind = Rate, .entry = type(90102), .refusal = "此类型已停止使用！"},
    });
}

TEST(Checks, TheDepartmentDiffersOnEmployersOfGroupNine)
{
    const auto type = [](qint64 key) { return set(&PlanEntry::employerType, code(key, "类型")); };
    const auto other = set(&PlanEntry::destination, code(4, "其他情况"));
    // Shows whether the address is looked at. For type 90301 in autumn the office refuses it and
    // the department lets it pass.
    const auto badMail = set(&PlanEntry::email, QString("hr@com"));
    // The first day on which type 90301 is no longer turned away by date, so these cases get as
    // far as the later checks.
    const QDate autumn(2026, 9, 11);
    // Type 91001 sent by the department still needs an employer's name, but it has no salary limit
    // and goes with destination 1, which the office refuses. Types 40401 and 40405 pass in the
    // department's plans and adjustments, while 40405 is refused in its rate.
    expectRefusals({
        {.side = kOffice,
         .kind = Rate,
         .entry = both(type(90301), badMail),
         .refusal = "用人单位邮箱，格式错误！",
         .today = autumn},
        {.side = kDepartment, .kind = Rate, .entry = both(type(90301), badMail), .today = autumn},
        {.side = kDepartment,
         .kind = Rate,
         .entry = both(type(90301), badMail),
         .refusal = "暂不就业类型不能由学校直接报送！"},
        {.side = kDepartment,
         .kind = Rate,
         .entry = both(type(91001), set(&PlanEntry::employer, QString())),
         .refusal = "具体就业单位为空！"},
        {.side = kDepartment,
         .kind = Rate,
         .entry = both(type(91001), set(&PlanEntry::salary, QString("900000")))},
        {.side = kOffice,
         .kind = Rate,
         .entry = type(91001),
         .refusal = "单位类型应该为，机关、事业、企业单位的一种！"},
        {.side = kDepartment, .kind = Plan, .entry = both(type(40405), other)},
        {.side = kDepartment, .kind = Adjustment, .entry = both(type(40401), other)},
        {.side = kDepartment,
         .kind = Rate,
         .entry = both(type(40405), other),
         .refusal = "此类型已停止使用！"},
        {.side = kDepartment,
         .kind = Rate,
         .entry = both(type(40301), other),
         .refusal = "自由职业类型不能由学校直接报送！"},
    });

    // The destination is set to fit type 91001 on the office's side; otherwise its refusal would
    // come first and hide the missing item.
    const auto noIntention = both(both(type(91001), other), set(&PlanEntry::intention, Coded()));
    EXPECT_EQ(verdictOf({.side = kOffice, .entry = noIntention}).missing, QStringList{"使用意图"});
    EXPECT_EQ(verdictOf({.side = kDepartment, .entry = noIntention}).missing, QStringList{});
    EXPECT_EQ(verdictOf({.side = kDepartment, .entry = set(&PlanEntry::employerType, Coded())}).missing,
              QStringList{"单位类型"});
}

TEST(Checks, GathersWhatIsMissingInTheOrderOfTheChain)
{
    const auto none = [](PlanEntry& entry) {
        // Members not named here take their defaults, which empties the whole employment part. The
        // copy is finished before entry is overwritten.
        const PlanEntry dispatchOnly{.authority = entry.authority,
                                     .reportAddress = entry.reportAddress,
                                     .nature = entry.nature,
                                     .dispatchUnit = entry.dispatchUnit};
        entry = dispatchOnly;
    };
    // What a rate refuses, a plan merely lists, so that the user can be asked. The order is part
    // of the expectation. 专业对口 and 就业困难 are blank as well but are not listed.
    const QStringList all{"使用意图", "单位类型",     "单位所属行业", "单位所属地区", "职业类型",
                          "毕业去向", "具体就业单位", "单位联系人",   "单位联系电话", "薪酬"};
    const Verdict verdict = verdictOf({.entry = none});
    EXPECT_EQ(verdict.refusal, "");
    EXPECT_EQ(verdict.missing, all);

    const auto some = both(set(&PlanEntry::intention, Coded()), set(&PlanEntry::salary, QString(" ")));
    EXPECT_EQ(verdictOf({.kind = Adjustment, .entry = some}).missing, (QStringList{"使用意图", "薪酬"}));
    EXPECT_EQ(missingItemsQuestion({"使用意图", "薪酬"}),
              "未填写的就业信息有：\n  使用意图\n  薪酬\n如果您只提交派遣信息而忽略就业信息，请点击'Yes'\n"
              "如果您想补充就业信息后再提交，请点击'NO'");
    // A refusal comes before the question.
    EXPECT_EQ(verdictOf({.entry = both(some, set(&PlanEntry::region, code(420100, "武汉市")))}).refusal,
              "填写的就业率单位所属地区无效，要具体到市或县区！");
}

// The cases fill this by position and the loop unpacks it the same way, so the order of the
// members matters.
struct LockCase
{
    Side side;
    PlanKind kind;
    FieldValues student;
    QString status;
    /// Dispatch, employment, archive and the button, as "1" open and "0" shut.
    QString open;
    // Left out where no note is expected.
    QString archiveNote = {};
};

TEST(Locks, ByStateTrainingVerificationAndArchive)
{
    // Begins with a full stop because it is appended to the status. With no status before it, the
    // stop still stands at the front. The word 委培 is the student's pyfs_hz.
    const QString training = "。该生的培养方式为委培，您不能修改就业方案。";
    const QString verified = "。该生的就业方案已核查属实，您不能修改就业方案。";
    const QString rateNote = "上报就业率，不允许修改档案去向信息。";
    // Expected for plans when dzlb is 20 or 21. For a rate the other note appears instead.
    const QString movedNote = "该学生档案已转出，不允许修改档案去向信息。";
    const FieldValues sponsored{{"pyfs_h", 11}, {"pyfs_hz", "委培"}};
    // Reading the digits: 1101 shuts only the archive, as for dzlb 21, and 0111 only the dispatch,
    // as for an undergraduate with pqxz_h 5. The office's rate normally gives 0101, but 0001 while
    // a dispatch (jyfa_lx 2) waits for the centre. For the department, sqzt 0 shuts everything,
    // and the training note is not added.
    const LockCase cases[]{
        {kOffice, Plan, {}, "", "1111"},
        {kOffice, Plan, {{"sqzt", 1}}, "中心同意", "1111"},
        {kOffice, Plan, {{"sqzt", 0}, {"sqzt_xs", 0}}, "等待审核二级用户申请", "1111"},
        {kOffice, Plan, {{"sqzt", 2}}, "中心不同意(原因:缺章)", "1111"},
        {kOffice, Plan, {{"sqzt", 2}, {"sqzt_xs", 2}}, "不同意二级用户申请(原因:缺页)", "1111"},
        {kOffice, Adjustment, sponsored + FieldValues{{"sqzt", 1}}, "中心同意" + training, "0000"},
        {kOffice, Plan, sponsored + FieldValues{{"dzlb", 20}}, training, "0000", movedNote},
        {kOffice, Plan, sponsored + kPostgraduate, "", "1111"},
        {kOffice, Rate, sponsored, "", "0101", rateNote},
        {kOffice, Rate, {{"jyfa_hc", 1}}, verified + " ", "0000", rateNote},
        {kOffice,
         Rate,
         {{"sqzt", 0}, {"jyfa_lx", 2}},
         "等待中心审核派遣信息，不允许上报就业信息。",
         "0001",
         rateNote},
        {kOffice, Rate, {{"sqzt", 0}, {"jyfa_lx", 8}}, "等待中心审核", "0101", rateNote},
        {kOffice, Plan, {{"dzlb", 21}}, "", "1101", movedNote},
        {kOffice, Plan, {{"pqxz_h", 5}}, "", "0111"},
        {kOffice, Plan, {{"pqxz_h", 8}, {"sqzt", 2}}, "中心不同意(原因:缺章)", "1111"},
        {kOffice, Plan, kPostgraduate + FieldValues{{"pqxz_h", 5}}, "", "1111"},
        {kDepartment, Plan, sponsored + FieldValues{{"sqzt", 0}, {"sqzt_xs", 1}},
         "等待中心审核，您不能修改就业方案", "0000"},
        {kDepartment,
         Rate,
         {{"sqzt", 0}, {"jyfa_hc", 1}},
         "等待中心审核，您不能修改就业方案",
         "0000",
         rateNote},
        {kDepartment, Plan, {{"sqzt", 0}, {"sqzt_xs", 0}}, "等待一级用户审核", "0000"},
        {kDepartment, Plan, {{"sqzt_xs", 0}}, "等待一级用户审核", "1111"},
        {kDepartment, Plan, {{"sqzt", 2}, {"sqzt_xs", 2}}, "一级用户不同意(原因:缺页)", "1111"},
        {kDepartment, Adjustment, sponsored + FieldValues{{"sqzt_xs", 0}}, "等待一级用户审核" + training,
         "0000"},
        {kDepartment, Rate, {{"jyfa_hc", 1}}, verified, "0000", rateNote},
        {kDepartment,
         Rate,
         {{"sqzt_xs", 0}, {"jyfa_lx", 2}},
         "等待一级审核派遣信息，不允许上报就业信息。",
         "0000",
         rateNote},
        {kDepartment, Rate, {{"sqzt_xs", 0}, {"jyfa_lx", 4}}, "等待一级用户审核", "0101", rateNote},
    };
    for (int line = 0; const auto& [side, kind, student, status, open, note] : cases) {
        const Locks locks = locksFor({side, kind, studentWith(student)});
        // Packs the four flags in the order used by LockCase::open, so one failed comparison shows
        // them all.
        QString seen;
        for (const bool isOpen :
             {locks.dispatchOpen, locks.employmentOpen, locks.archiveOpen, locks.canSubmit})
            seen += isOpen ? '1' : '0';
        EXPECT_EQ(locks.status, status) << "case " << line;
        EXPECT_EQ(seen, open) << "case " << line;
        EXPECT_EQ(locks.archiveNote, note) << "case " << line++;
    }
}

QString requestOf(const PlanCase& plan, const PlanEntry& entry, bool complete)
{
    // Works on a copy: planRecord() receives the student as opened and, separately, the row with
    // the entered values laid over it.
    Row entered = plan.student;
    entered.set(enteredValues(plan, entry, complete));
    return planRecord(plan, entered).lines().join('&');
}

TEST(Request, NamesEachFieldAndCountsIt)
{
    // A field is sent as name0 followed by nameCnt=1, except jyfa_lx, which stands alone. It is 2
    // for this plan and 4 for the adjustment in the next test. dispatchUnit goes to jtdwmc and
    // employer to tjjtdw, which look alike here because both hold the same name.
    EXPECT_EQ(
        requestOf({kOffice, Plan, studentWith()}, hired(), true),
        "xsda_h0=7&xsda_hCnt=1&jyfa_lx=2&zgdw_h0=010101000002&zgdw_hCnt=1&jtdwmc0=云帆软件&jtdwmcCnt=1&"
        "dq_dwszd0=420111&dq_dwszdCnt=1&pqxz_h0=6&pqxz_hCnt=1&daqx0=&daqxCnt=1&daqxyjdz0=&daqxyjdzCnt=1&"
        "daqxyzbm0=&daqxyzbmCnt=1&tjjtdw0=云帆软件&tjjtdwCnt=1&yrdw_h0=30102&yrdw_hCnt=1&pqhy_h0=190065&"
        "pqhy_hCnt=1&dwlxr0=沈佳&dwlxrCnt=1&dwlxdh0=027-55510001&dwlxdhCnt=1&syyt_h0=1&syyt_hCnt=1&"
        "dq_jyldw0=420111&dq_jyldwCnt=1&qysj0=2026-03-02 10:00:00&qysjCnt=1&zylx_h0=100101&zylx_hCnt=1&"
        "xc0=6000&xcCnt=1&yrdwlxyx0=hr@example.com&yrdwlxyxCnt=1&byqx_h0=1&byqx_hCnt=1&"
        "dwzzjgdm0=91420111MA4K00001R&dwzzjgdmCnt=1&zysfdk0=1&zysfdkCnt=1&sfjykn0=false&sfjyknCnt=1");

    PlanEntry entry = hired();
    entry.authority = code(10101000001, "武汉市人力资源和社会保障局");
    entry.hardship = code(2, "是");
    entry.archiveUnit = " 人才中心 ";
    // A rate carries no jyfa_lx, so zgdw_h follows the student's number directly. Blanks around
    // the archive unit are kept.
    const QString rate = requestOf({kDepartment, Rate, studentWith()}, entry, true);
    EXPECT_TRUE(rate.startsWith("xsda_h0=7&xsda_hCnt=1&zgdw_h0=010101000001&zgdw_hCnt=1&")) << rate;
    EXPECT_THAT(rate.toStdString(), testing::HasSubstr("&daqx0= 人才中心 &"));
    EXPECT_TRUE(rate.endsWith("&sfjykn0=true&sfjyknCnt=1")) << rate;
}

TEST(Request, APostgraduateWithoutEmploymentInformation)
{
    PlanEntry entry = hired();
    entry.remark = " 定向 ";
    entry.nature = code(FurtherStudy, "升学");
    // A postgraduate's request then leaves zgdw_h out altogether; an undergraduate's sends it
    // empty, as checked at the end.
    entry.authority = {};
    // Without employment information the fields are still sent, as empty text, -1 or the date
    // 1899-12-30, but the address and the employer's code keep what was entered. yrdw_h follows
    // from the nature: FurtherStudy gives 50101, Abroad 80101. The remark is trimmed.
    EXPECT_EQ(
        requestOf({kOffice, Adjustment, studentWith(kPostgraduate)}, entry, false),
        "xsda_h0=7&xsda_hCnt=1&bdz_comm0=定向&bdz_commCnt=1&jyfa_lx=4&jtdwmc0=云帆软件&jtdwmcCnt=1&"
        "dq_dwszd0=420111&dq_dwszdCnt=1&pqxz_h0=5&pqxz_hCnt=1&daqx0=&daqxCnt=1&daqxyjdz0=&daqxyjdzCnt=1&"
        "daqxyzbm0=&daqxyzbmCnt=1&tjjtdw0=&tjjtdwCnt=1&yrdw_h0=50101&yrdw_hCnt=1&pqhy_h0=-1&pqhy_hCnt=1&"
        "dwlxr0=&dwlxrCnt=1&dwlxdh0=&dwlxdhCnt=1&syyt_h0=-1&syyt_hCnt=1&dq_jyldw0=-1&dq_jyldwCnt=1&"
        "qysj0=1899-12-30 00:00:00&qysjCnt=1&zylx_h0=-1&zylx_hCnt=1&xc0=&xcCnt=1&"
        "yrdwlxyx0=hr@example.com&yrdwlxyxCnt=1&byqx_h0=-1&byqx_hCnt=1&dwzzjgdm0=91420111MA4K00001R&"
        "dwzzjgdmCnt=1&zysfdk0=-1&zysfdkCnt=1&sfjykn0=false&sfjyknCnt=1");

    entry.nature = code(Abroad, "出国");
    EXPECT_THAT(requestOf({kOffice, Plan, studentWith()}, entry, false).toStdString(),
                testing::HasSubstr("&zgdw_h0=&zgdw_hCnt=1&"));
    EXPECT_THAT(requestOf({kOffice, Plan, studentWith()}, entry, false).toStdString(),
                testing::HasSubstr("&yrdw_h0=80101&"));
}

TEST(Request, ArchiveMailAndCodeAreNoChange)
{
    const PlanCase plan{kOffice, Plan, studentWith()};
    Row opened = plan.student;
    // Enters the values on top of the row as opened and asks whether that counts as a change. The
    // signing date is also passed separately.
    const auto changed = [&](const PlanEntry& entry, const PlanCase& openedAs) {
        Row entered = openedAs.student;
        entered.set(enteredValues(openedAs, entry, true));
        return isChanged(openedAs, entered, entry.signedAt.date());
    };
    // Turns the row into what it would be had this entry been stored before. Without this baseline
    // the first comparison would find changes everywhere.
    opened.set(enteredValues(plan, hired(), true));
    const PlanCase reopened{kOffice, Plan, opened};
    PlanEntry entry = hired();
    EXPECT_FALSE(changed(entry, reopened));
    entry.email = "hr@other.com";
    entry.employerCode = "无";
    entry.archiveUnit = "人才中心";
    // The destination is also expected not to count, so all four edits together still leave the
    // plan unchanged.
    entry.destination = code(2, "签劳动合同形式就业");
    EXPECT_FALSE(changed(entry, reopened));
    entry.salary = "6500";
    EXPECT_TRUE(changed(entry, reopened));
    entry = hired();
    entry.signedAt = entry.signedAt.addDays(1);
    EXPECT_TRUE(changed(entry, reopened));

    // For a rate the dispatch is no change; for anyone but a postgraduate a remark that stays behind is.
    entry = hired();
    entry.dispatchUnit = "别的单位";
    EXPECT_FALSE(changed(entry, {kOffice, Rate, opened}));
    // hired() has no remark, so the old one differs from what is entered. This student is an
    // undergraduate.
    opened.set({{"bdz_comm", "旧备注"}});
    EXPECT_TRUE(changed(hired(), {kOffice, Rate, opened}));
}

TEST(Terms, CaptionsAndNumeratorCodes)
{
    // Blanks around a caption are ignored, but each side knows its own captions: those with 二级用户
    // belong to the department, and a caption of the other side gives NoPlanKind.
    EXPECT_EQ(planKindOf(kOffice, " 上报调整方案 "), Adjustment);
    EXPECT_EQ(planKindOf(kOffice, "二级用户上报就业方案"), NoPlanKind);
    EXPECT_EQ(planKindOf(kDepartment, " 二级用户上报调整方案 "), Adjustment);
    EXPECT_EQ(planKindOf(kDepartment, "上报就业率"), NoPlanKind);
    EXPECT_EQ(planKindHint(kDepartment, Rate),
              "二级用户上报就业率：不用重新打印报到证，只算就业率，在此功能上报。");

    // Blanks around a number are dropped and a blank list is empty. A blank inside a number, a
    // trailing comma or any other sign throws, with 就业率分子 in the message, instead of being
    // skipped.
    EXPECT_EQ(parseCodeList(" 31, 40101 ,50101"), (QStringList{"31", "40101", "50101"}));
    EXPECT_EQ(parseCodeList(" "), QStringList{});
    for (const char* bad : {"1) or (1=1", "31,", "31;32", "3 1"})
        EXPECT_THAT(test::failureOf([&] { parseCodeList(bad); }).toStdString(),
                    testing::HasSubstr("就业率分子"))
            << bad;
}

} // namespace
} // namespace kovra::planning::pq2009
