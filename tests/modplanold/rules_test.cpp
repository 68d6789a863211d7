/*
 * Checks the rules behind an application without a form or a database: which fault is reported
 * first, when a student is locked, what the request contains and what counts as a change.
 * studentWith builds a complete student, applying adds the selections of the dialog, and with and
 * blank then spoil single parts of it. A case therefore differs from a valid application just by
 * what it names.
 */
#include "modules/planning/earlier/application_rules.h"
#include "tests/support/printers.h"

#include <gmock/gmock.h>

namespace kovra::planning::earlier {
namespace {

// Maps a nature to its group. A nature missing here, such as 33, counts as group 0: a rate with it
// fails for a student of group 1 and passes for one of group 0.
const RowSet kNatures({{"dwxz_h", FieldType::Integer}, {"xzgl", FieldType::Integer}},
                      {{31, 1}, {45, 1}, {71, 1}, {72, 2}, {75, 1}, {91, 3}});
// Overrides the undergraduate's 1125. It lifts the need for an authority and adds the need for a
// unit, a contact and a phone number.
const FieldValue kMaster{"bxcc_h", 1111};

/// An undergraduate whose texts are all filled, but for `changes`.
Row studentWith(const FieldValues& changes)
{
    const FieldValues values{
        {"xsda_h", 7},          {"bxcc_h", 1125},       {"xzgl", 1},           {"pyfs_h", 1},
        {"pyfs_hz", "委培"},    {"jtdwmc", "云帆科技"}, {"dwlxr", "林岚"},     {"dwlxdh", "555"},
        {"jtlxdz", "学府路"},   {"jtlxdh", "556"},      {"jtyzbm", "430000"},  {"tjjtdw", "研发部"},
        {"dwxz_h", 31},         {"dq_dwszd", 420111},   {"syyt_h", 1},         {"zgdw_h", "010100000001"},
        {"qysj", "2026-03-02"}, {"bty_yy", "缺章"},     {"bty_yy_yx", "缺页"},
    };
    QList<Field> fields;
    for (const FieldValue& value : values)
        fields.append(Field{value.field});
    // These columns exist but start without a value, so that a case can set them and the rules can
    // read them.
    for (const char* name : {"bdz_comm", "daqx", "daqxyjdz", "daqxyzbm", "dwxz_mc", "zgdw_mc", "syyt_mc",
                             "dq_mc", "sqzt", "sqzt_xs", "jyfa_hc", "dzlb"})
        fields.append(Field{name});
    // The changes come last because the later value has to win: with kMaster, bxcc_h is given as
    // 1125 and then as 1111, and must read as 1111.
    return Row(fields, values + changes);
}

// Apart from the nature, the selections match the stored student. The authority's key is a number
// and so lacks the leading zero of the stored 010100000001.
Application applying(PlanKind kind, int nature, const FieldValues& changes = {})
{
    return {kind, studentWith(changes), {nature}, {10100000001}, {1}, {420111}, {{2026, 3, 2}, {14, 5}}};
}

// The application is taken by value, so a shared one such as plain stays unchanged for the next
// case.
Application with(Application application, Coded Application::*box, const Coded& selection)
{
    application.*box = selection;
    return application;
}

// A single blank is used instead of an empty text, so the cases also prove that blanks count as
// nothing filled in.
FieldValues blank(std::initializer_list<const char*> fields, FieldValues values = {})
{
    for (const char* field : fields)
        values.append(FieldValue{field, " "});
    return values;
}

// Which texts are required depends on kind, nature and level. Without unit, contact and phone, a
// plan with nature 31 passes for an undergraduate and fails at the unit for a postgraduate, while
// a rate with 31 fails at the contact.
TEST(Checks, TheFirstThatFailsSpeaks)
{
    using A = Application;
    const A plain = applying(Plan, 31);
    // The text in the box differs from the name that belongs to the key, as when a user types over
    // a selection.
    const auto typedOver = [](qint64 key) { return Coded{key, "名称", "别的"}; };
    const FieldValues noUnit = blank({"jtdwmc", "dwlxr", "dwlxdh"});

    // Several cases break more than one rule, and the expected text fixes the order. Nature 70
    // with a blank address is reported for the nature, and nature 72 without postcode and
    // authority is reported for the postcode.
    const std::pair<A, QString> cases[]{
        {plain, ""},
        {applying(Plan, -1), "未选择单位性质！"},
        {applying(Plan, 70, blank({"jtlxdz"})), "所选择单位性质无效,\n不能选择单位性质的类别！"},
        {with(plain, &A::nature, typedOver(31)), "填写的单位性质无效！"},
        {applying(Rate, 72, blank({"jtlxdz"})), "处于上报就业率阶段，修改单位性质无效！"},
        {applying(Rate, 33), "处于上报就业率阶段，修改单位性质无效！"},
        {applying(Rate, 33, {{"xzgl", 0}}), ""},
        {applying(Adjustment, 72), ""},
        {applying(Plan, 72, blank({"jtlxdz", "jtlxdh", "jtyzbm"})), "家庭联系地址为空！"},
        {applying(Plan, 72, blank({"jtlxdh", "jtyzbm"})), "家庭联系电话为空！"},
        {with(applying(Plan, 72, blank({"jtyzbm"})), &A::authority, {}), "家庭邮政编码为空！"},
        {applying(Plan, 31, blank({"jtlxdz", "jtlxdh", "jtyzbm"})), ""},
        {with(plain, &A::authority, {}), "未选择单位主管！"},
        {with(plain, &A::authority, {10100000000}), "所选择单位主管无效，\n不能选择单位主管的类别！"},
        {with(plain, &A::authority, typedOver(10100000001)), "填写的主管单位无效！"},
        {with(applying(Plan, 31, {kMaster}), &A::authority, {}), ""},
        {applying(Plan, 31, noUnit), ""},
        {applying(Plan, 31, noUnit + FieldValues{kMaster}), "具体接收单位为空！"},
        {applying(Plan, 31, blank({"dwlxr", "dwlxdh"}, {kMaster})), "单位联系人为空！"},
        {applying(Plan, 31, blank({"dwlxdh"}, {kMaster})), "单位联系电话为空！"},
        {applying(Plan, 71, noUnit + FieldValues{kMaster}), ""},
        {applying(Plan, 91, noUnit + FieldValues{kMaster}), ""},
        {applying(Rate, 31, blank({"jtdwmc"}, {kMaster})), ""},
        {with(plain, &A::use, typedOver(1)), "填写的使用意图无效！"},
        {with(plain, &A::use, typedOver(-1)), ""},
        {with(plain, &A::region, typedOver(-1)), "未选择报到地址！"},
        {with(plain, &A::region, typedOver(420111)), "填写的报到地址无效！"},
        {applying(Rate, 75, blank({"tjjtdw", "dwlxr"})), "统计就业率具体单位为空！"},
        {applying(Rate, 75, blank({"tjjtdw", "jtdwmc"}, {kMaster})), ""},
        {applying(Plan, 41, noUnit), "具体接收单位为空！"},
        {applying(Plan, 76, blank({"dwlxr", "tjjtdw"})), "单位联系人为空！"},
        {applying(Plan, 77, noUnit), ""},
        {applying(Rate, 31, noUnit), "单位联系人为空！"},
        {applying(Rate, 31, blank({"dwlxdh"})), "单位联系电话为空！"},
    };
    for (int line = 0; const auto& [application, message] : cases)
        EXPECT_EQ(firstFault(application, kNatures), message) << "case " << line++;
}

TEST(Locks, ByStateTrainingAndVerification)
{
    // Starts with a full stop because it is appended to the state, as in 中心不同意(原因:缺章). With no
    // state it stands alone, full stop included.
    const QString training = "。该生的培养方式为委培，您不能修改就业方案。";
    // For the office, verification locks a rate but not a plan, and training locks an
    // undergraduate but not a postgraduate. When both apply to a rate, the training text is the
    // one shown. For the department, a waiting application is locked and a refused one is open
    // again.
    const struct
    {
        Side side;
        PlanKind kind;
        FieldValues student;
        QString state;
        bool isEditable;
    } cases[]{
        {Side::Office, Plan, {{"sqzt", 0}, {"jyfa_hc", 1}}, "等待中心审核", true},
        {Side::Office, Plan, {{"sqzt", 2}, {"pyfs_h", 11}}, "中心不同意(原因:缺章)" + training, false},
        {Side::Office, Plan, {{"pyfs_h", 11}, kMaster}, "", true},
        {Side::Office, Rate, {{"jyfa_hc", 1}}, "。该生的就业方案已核查属实，您不能修改就业方案。", false},
        {Side::Office, Rate, {{"jyfa_hc", 1}, {"pyfs_h", 12}}, training, false},
        {Side::Department, Plan, {{"sqzt", 0}, {"pyfs_h", 2}}, "等待中心审核，您不能修改就业方案", false},
        {Side::Department, Plan, {{"sqzt", 0}, {"sqzt_xs", 0}}, "等待一级用户审核", false},
        {Side::Department, Plan, {{"sqzt_xs", 2}}, "一级用户不同意(原因:缺页)", true},
    };
    for (const auto& [side, kind, student, state, isEditable] : cases) {
        const Locks locks = locksOf(side, kind, studentWith(student));
        EXPECT_EQ(locks.state, state);
        EXPECT_EQ(locks.isEditable, isEditable) << state;
    }
}

TEST(Request, CountsEveryFieldAndLeavesSomeValuesOut)
{
    Application application =
        applying(Adjustment, 31, blank({"jtlxdz", "jtlxdh", "jtyzbm", "dwlxr"}, {kMaster}));
    // An empty selection leaves out the value line, but the field's count line is still sent.
    application.authority = application.use = {};
    // Blank texts are treated in two ways: the three family fields disappear, while the contact is
    // sent as an empty dwlxr0.
    EXPECT_EQ(
        requestOf(application).lines().join('&'),
        "xsda_h0=7&dwxz_h0=31&dq_dwszd0=420111&jtdwmc0=云帆科技&dwlxr0=&dwlxdh0=555&"
        "qysj0=2026-03-02 14:05:00&daqx0=&daqxyjdz0=&daqxyzbm0=&bdz_comm0=&tjjtdw0=研发部&"
        "xsda_hCnt=1&dq_dwszdCnt=1&dwxz_hCnt=1&syyt_hCnt=1&zgdw_hCnt=1&jtdwmcCnt=1&dwlxrCnt=1&dwlxdhCnt=1&"
        "qysjCnt=1&jy_xysbhCnt=1&bdz_commCnt=1&zhjyly_hCnt=1&jtlxdzCnt=1&jtlxdhCnt=1&jtyzbmCnt=1&"
        "daqxCnt=1&daqxyjdzCnt=1&daqxyzbmCnt=1&tjjtdwCnt=1&jyfa_lx=4");
    // With everything filled in, the optional lines take their places between the others, and the
    // authority is padded back to twelve digits.
    EXPECT_EQ(requestOf(applying(Plan, 31)).lines().first(8).join('&'),
              "xsda_h0=7&dwxz_h0=31&zgdw_h0=010100000001&jtlxdz0=学府路&jtlxdh0=556&jtyzbm0=430000&syyt_h0=1&"
              "dq_dwszd0=420111");
}

TEST(Request, TheArchiveAloneIsNoChange)
{
    const Row opened = studentWith({});
    // Blanks around 林岚 are ignored, and so is the time of day: 14:05 is selected where the student
    // has just the date.
    EXPECT_FALSE(differsFrom(applying(Plan, 31, {{"daqx", "人才中心"}, {"dwlxr", " 林岚 "}}), opened));
    EXPECT_TRUE(differsFrom(applying(Plan, 31, {{"tjjtdw", "销售部"}}), opened));
    EXPECT_TRUE(differsFrom(with(applying(Plan, 31), &Application::use, {}), opened));
    // A date that was missing when the dialog opened counts as a change once one is selected.
    EXPECT_TRUE(differsFrom(applying(Plan, 31), studentWith({{"qysj", {}}})));
}

TEST(FlexibleEmployment, PutsTheUnitInParenthesesOnce)
{
    EXPECT_EQ(enclosed("店"), "(店)");
    // An opening parenthesis alone is not enough: the text must also end with one to count as
    // enclosed.
    EXPECT_EQ(enclosed("(甲)店"), "((甲)店)");
    // No result means that nothing is to be put in parentheses. That holds for a single Latin
    // letter, unlike the single character 店, and for text already enclosed, even if the two
    // parentheses differ in width.
    for (const char* unit : {"a", "(店)", "（店）", "（店)"})
        EXPECT_EQ(enclosed(unit), std::nullopt) << unit;
}

} // namespace
} // namespace kovra::planning::earlier
