/*
 * Checks the rules behind user management as plain functions, without a window, a server or a
 * database. An entry is first searched for faults and then turned into request fields; for an
 * existing user these come from comparing the entry with the original. The reply codes are turned
 * into messages at the end of that path.
 */
#include "modules/modusers/user_rules.h"

#include <gtest/gtest.h>

namespace kovra::test {
namespace {

using namespace users;

TEST(UserRules, TheLoginPrefixAndTheKindOfInstitution)
{
    // Short numbers are filled up with zeros to three digits, and longer ones stay whole.
    EXPECT_EQ(loginPrefix("7"), "007");
    EXPECT_EQ(loginPrefix("101"), "101");
    EXPECT_EQ(loginPrefix("1234567"), "1234567");
    // The pairs sit on both sides of each border: 1100000 and 9999999 themselves still give 1,
    // while their inner neighbours give 16.
    const std::pair<const char*, int> kinds[]{
        {"1100000", 1}, {"1100001", 16}, {"9999998", 16}, {"9999999", 1}, {"101", 1}};
    for (const auto& [institution, bit] : kinds)
        EXPECT_EQ(roleKindBit(institution), bit) << institution;
    for (const char* owner : {"", "0", "-3", " "})
        EXPECT_TRUE(isTopUser(owner)) << owner;
    EXPECT_FALSE(isTopUser("1"));
}

TEST(UserRules, LevelBandsTakeTheWholeKey)
{
    // The cases surround the borders between the bands, which lie between 1130 and 1131 and
    // between 1139 and 1140.
    const struct
    {
        int level;
        bool above, bachelor, below;
    } cases[]{{1101, true, false, false}, {1130, true, false, false}, {1131, false, true, false},
              {1139, false, true, false}, {1140, false, false, true}, {1171, false, false, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(isInLevelBand(0, c.level), c.above) << c.level;
        EXPECT_EQ(isInLevelBand(1, c.level), c.bachelor) << c.level;
        EXPECT_EQ(isInLevelBand(2, c.level), c.below) << c.level;
    }
}

TEST(UserRules, NewAndChangedUsersAreCheckedApart)
{
    // The blanks around the password do not count: five characters remain, which equal the
    // confirmation but are too short. Faults are gathered, one to a line, and do not stop at the
    // first.
    UserEntry entry{.name = "   ", .login = "", .password = "  abcde  ", .confirmation = "abcde"};
    EXPECT_EQ(newUserFaults(entry), "姓名为空！\n登录名为空！\n密码长度小于6！\n");
    EXPECT_EQ(changedUserFaults(entry), "密码长度小于6！\n"); // A name of blanks passes here.
    entry.password = "汉字汉";                                // Six bytes.
    entry.confirmation = " 汉字汉 ";
    EXPECT_EQ(changedUserFaults(entry), "");
    entry.confirmation = "汉字";
    EXPECT_EQ(changedUserFaults(entry), "密码与确认密码不同！\n");
    entry.password = "   ";
    EXPECT_EQ(changedUserFaults(entry), ""); // No password: the confirmation is not looked at.
}

TEST(UserRules, TheRequestsSendWhatChanged)
{
    const UserEntry created{
        .name = "王五", .login = "wang", .password = " secret1 ", .active = "1", .roles = "3"};
    // Institution 7 puts 007 before the login, the password loses its blanks, and no field is sent
    // for the majors, as none were given.
    EXPECT_EQ(newUserRequest(created, "7").lines(),
              QStringList({"xm=王五", "login=007wang", "passwd=secret1", "active=1", "yxjs_hList=3"}));

    const UserOriginal original{.name = "王五", .active = "1", .roles = "3,4", .majors = "131"};
    UserEntry same{.key = "9", .name = "王五", .active = "1", .roles = "3,4", .majors = "131"};
    EXPECT_TRUE(userChange(same, original, false).isEmpty);
    // The -5 stands in for an unchanged switch and is sent along even when nothing else is.
    EXPECT_EQ(userChange(same, original, false).fields.lines(), QStringList({"yx_uid=9", "active=-5"}));

    UserEntry reordered = same;
    // The lists are compared as text, so the same roles in another order count as a change.
    reordered.roles = "4,3";
    reordered.majors = "";
    const UserChange change = userChange(reordered, original, false);
    EXPECT_EQ(change.fields.lines(), QStringList({"yx_uid=9", "active=-5", "yxjs_hList=4,3", "yxzy_hList="}));
    EXPECT_TRUE(change.rolesSent && change.majorsSent);

    UserEntry switchedOff = same;
    switchedOff.active = "0";
    EXPECT_EQ(userChange(switchedOff, original, false).fields.lines(), QStringList({"yx_uid=9", "active=0"}));
    // With true the user is changing their own entry: switching off is taken back, which leaves
    // nothing to send.
    const UserChange oneself = userChange(switchedOff, original, true);
    EXPECT_TRUE(oneself.isEmpty && oneself.activeRestored);
}

TEST(UserRules, Replies)
{
    EXPECT_EQ(ownPasswordRefusal(1), "旧密码错误！");
    EXPECT_TRUE(ownPasswordRefusal(0)->startsWith("密码强度不足"));
    EXPECT_EQ(ownPasswordRefusal(2), std::nullopt);
    EXPECT_EQ(ownPasswordRefusal(7), std::nullopt);
    // Blanks do count in one's own password, so six of them pass, whereas the entry of user
    // management treats blanks as no password.
    EXPECT_EQ(ownPasswordFault("      ", "      "), std::nullopt);
    EXPECT_EQ(ownPasswordFault("abcde", "abcde"), "新密码长度小于6！");
    EXPECT_EQ(ownPasswordFault("Abcdef", "abcdef"), "新密码与确认密码不等！");
    EXPECT_EQ(modifyUserRefusal(0), std::nullopt);
    EXPECT_EQ(modifyUserRefusal(20), "只能修改由自己创建（直接或间接）的用户");
    EXPECT_EQ(modifyUserRefusal(70), "");
}

} // namespace
} // namespace kovra::test
