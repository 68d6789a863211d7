/*
 * Checks the rules behind a redispatch decision from tables of cases, without a form or a server.
 * They cover the codes sent for what a box reads, the cleaning of a unit name, and the reply codes
 * that count as refusals with their wording. A failing case is named by its text or its reply
 * code.
 */
#include "modules/modredispatch/redispatch_rules.h"

#include <gtest/gtest.h>

namespace kovra::redispatch {
namespace {

TEST(RedispatchRules, AnUntouchedBoxSendsWhatIsStored)
{
    struct Case
    {
        const char* what;
        BoxReading box;
        QString authority;
        QString region;
    };
    // The authority is filled up to twelve digits, so 12345 goes out as 000000012345, while the
    // region stays 12345. A blank text outweighs the number still held in the box. A text without
    // a number empties the authority but makes the region -1.
    const Case cases[]{
        {"untouched, even when the tree lacks it", {false, "省会", std::nullopt}, "010101000031", "420102"},
        {"a unit of few digits", {true, "某单位", 12345}, "000000012345", "12345"},
        {"twelve digits", {true, "某单位", 120101000001}, "120101000001", "120101000001"},
        {"emptied", {true, "  ", 420100}, "", ""},
        {"a text that names nothing", {true, "某地", std::nullopt}, "", "-1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(authorityValue("010101000031", c.box), c.authority) << c.what;
        EXPECT_EQ(regionValue("420102", c.box), c.region) << c.what;
    }
}

TEST(RedispatchRules, TheUnitLosesItsBlanksAndLineBreaks)
{
    EXPECT_EQ(cleanedUnit(" 岚海 智联\r\n科技 "), "岚海智联科技");
}

TEST(RedispatchRules, EveryPositiveCodeOfThePaperCheckIsARefusal)
{
    struct Case
    {
        Review review;
        bool agreed;
        int code;
        std::optional<QString> headline;
        bool isError;
    };
    // Code 0 is the one reply that is no refusal.
    const Case cases[]{
        {Review::Institution, true, 0, std::nullopt, true},
        {Review::Institution, true, 3, "审核失败！", false},
        {Review::Institution, false, 12, "审核失败！", false},
        {Review::Papers, true, 1, "审核失败：修改申请状态失败，申请记录已被其他操作者审批！", true},
        {Review::Papers, false, 1, "审核失败：修改申请状态失败！", true},
        {Review::Papers, true, 7, "审核失败：保存派遣记录失败！", true},
        {Review::Papers, true, 8, "审核失败：保存轨迹失败！", true},
        {Review::Papers, false, 9, "审核失败：不是本校学生，不能操作！", true},
        {Review::Papers, true, 12, "审核失败！", true},
        {Review::Papers, false, 10, "审核失败！", true},
    };
    for (const Case& c : cases) {
        const std::optional<ReviewRefusal> refusal = reviewRefusal({c.review, c.agreed, {}}, c.code);
        // Asserted, because the headline is dereferenced below.
        ASSERT_EQ(refusal.has_value(), c.headline.has_value()) << c.code;
        if (refusal) {
            EXPECT_EQ(refusal->headline, *c.headline) << c.code;
            EXPECT_EQ(refusal->isError, c.isError) << c.code;
        }
    }
}

} // namespace
} // namespace kovra::redispatch
