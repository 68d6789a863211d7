/*
 * Checks the opt-out module's rules as plain functions fed from tables, with no window or
 * database. A stage in base two is split into digits that open or close handing in, a reply
 * becomes a headline with a detail, and the kinds of the chosen records decide what is printed.
 */
#include "modules/modoptout/optout_rules.h"

#include <gtest/gtest.h>

namespace kovra::optout {
namespace {

TEST(OptOutRules, TheStageGateReadsTheBitsOfThePlanAndTheAdjustment)
{
    // The plan is the second digit from the right and the adjustment the third: "110" gives 1 and
    // 1, "1001" gives 0 and 0. Absent digits read as "0", and a single "1" among the two is
    // enough.
    const std::tuple<QString, QString, QString, bool> cases[]{
        {"110", "1", "1", true},   {"1001", "0", "0", false}, {"10", "1", "0", true},
        {"100", "0", "1", true},   {"", "0", "0", false},     {"1", "0", "0", false},
        {"1000", "0", "0", false}, {"1111", "1", "1", true},
    };
    for (const auto& [baseTwo, plan, adjustment, allowed] : cases) {
        const StageDigits digits = stageDigitsOf(baseTwo);
        EXPECT_EQ(digits.plan, plan) << baseTwo.toStdString();
        EXPECT_EQ(digits.adjustment, adjustment) << baseTwo.toStdString();
        EXPECT_EQ(mayHandIn(digits), allowed) << baseTwo.toStdString();
    }
    EXPECT_TRUE(mayHandIn({})) << "a stage that could not be read does not block";
}

TEST(OptOutRules, EveryRefusalOfTheReplyIsShownThreeToALine)
{
    using enum HandInOutcome::Kind;
    struct Case
    {
        int accepted;
        QString refusals;
        HandInOutcome::Kind kind;
        QString headline;
        QString detail;
    };
    // A negative count means failure and takes its detail from the last argument. Six names fill
    // two lines, each ended by \r\n, while two names stay on one line with no break after them.
    const Case cases[]{
        {2, "", AllTaken, "提交成功！", ""},
        {-30, "", Failed, "提交失败！", "数据库错误"},
        {1, "甲|乙|丙|丁|戊|己|", SomeRefused, "提交成功1个\r\n下列学生提交失败：", "甲乙丙\r\n丁戊己\r\n"},
        {0, "甲|乙", SomeRefused, "提交成功0个\r\n下列学生提交失败：", "甲乙"},
        {0, "甲", SomeRefused, "提交成功0个\r\n下列学生提交失败：", "甲"},
    };
    for (const Case& c : cases) {
        const HandInOutcome outcome = handInOutcome(kBatchWords, c.accepted, c.refusals, "数据库错误");
        EXPECT_EQ(outcome.kind, c.kind) << c.refusals.toStdString();
        EXPECT_EQ(outcome.headline, c.headline) << c.refusals.toStdString();
        EXPECT_EQ(outcome.detail, c.detail) << c.refusals.toStdString();
    }
}

TEST(OptOutRules, TheFormsPrintOneKindAndNameTheStudy)
{
    EXPECT_EQ(printChoiceOf({}).warning, "请选择要打印的记录（打勾）！");
    EXPECT_EQ(printChoiceOf({1, 10}).warning, "请选择具体申请项目打印！");
    EXPECT_EQ(printChoiceOf({20, 20}).kind, 20);
    const std::pair<int, QString> studies[]{{1151, "普通全日制专升本"},
                                            {1141, "普通全日制专升本"},
                                            {1131, "攻读双学位或硕士研究生"},
                                            {1111, "攻读博士"},
                                            {1121, ""}};
    for (const auto& [level, text] : studies)
        EXPECT_EQ(studyType(level), text) << level;
}

} // namespace
} // namespace kovra::optout
