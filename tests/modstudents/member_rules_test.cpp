#include "modules/modstudents/member_rules.h"

#include <gtest/gtest.h>

namespace kovra::students {
namespace {

TEST(MemberRules, APasswordHasSixToTwentyCharactersAndNoBlank)
{
    const std::tuple<QString, QString, QString> cases[]{
        {"12345", "12345", "密码必须是6~20位！"},
        {"123456", "123456", ""},
        {QString(20, 'a'), QString(20, 'a'), ""},
        {QString(21, 'a'), QString(21, 'a'), "密码必须是6~20位！"},
        {"  12345  ", "  12345  ", "密码必须是6~20位！"},
        {"abc def", "abc def", "密码不能包含空格！"},
        {" abcdef", " abcdef", "密码不能包含空格！"},
        {"\tabcdef", "\tabcdef", "密码不能包含空格！"},
        {"abcdef\n", "abcdef\n", "密码不能包含空格！"},
        {"密码密码密码", "密码密码密码", ""},
        {"abcdef", "abcdeF", "确认密码与新密码不一致！"},
        {"abcdef", "", "确认密码与新密码不一致！"},
    };
    for (const auto& [password, confirmation, fault] : cases)
        EXPECT_EQ(passwordFault(password, confirmation), fault) << password.toStdString();
}

TEST(MemberRules, AMemberIsSearchedByTheBoxesThatHoldSomething)
{
    EXPECT_FALSE(memberSearch({" ", "", "\t", ""}, 101));
    const pub::Sql byCard = *memberSearch({"", " ", " YZ1 ", ""}, 101);
    EXPECT_TRUE(byCard.text.endsWith(" where xs.xscard_h=? and xs.yx_h=?"));
    EXPECT_EQ(byCard.params, (QStringList{"YZ1", "101"}));
    const pub::Sql byAll = *memberSearch({"a", "b", "c", "d"}, 7);
    EXPECT_TRUE(
        byAll.text.endsWith(" where xs.login=? and xs.email=? and xs.xscard_h=? and xs.xm=? and xs.yx_h=?"));
    EXPECT_EQ(byAll.params, (QStringList{"a", "b", "c", "d", "7"}));
}

TEST(MemberRules, AnAgreementGrantsWhatEachRequestAsksForAndARefusalNothing)
{
    const Fields fields{{"xssqxg_h"}, {"yxzy"}, {"pyfs"}, {"zzmm"}, {"zy2"}, {"bj"}, {"jsj"},
                        {"wy"},       {"yxpy"}, {"grpy"}, {"jcqk"}, {"zw"},  {"xz"}};
    RowSet requests(fields);
    requests.append(Row(
        fields, {{"xssqxg_h", 7}, {"yxzy", 1}, {"zy2", 1}, {"wy", 1}, {"zw", 1}, {"jcqk", 1}, {"yxpy", 1}}));
    requests.append(Row(fields, {{"xssqxg_h", 9}, {"yxzy", 0}}));
    EXPECT_EQ(agreementFields(requests).lines(),
              (QStringList{"xssqxg_hCnt=2", "agreeCnt=2", "fieldsCnt=2", "xssqxg_h0=7", "agree0=1",
                           "fields0=yxzy_h1,yxzy_h2,wyyz_h,wysp_h,jcqk,yxpy,zxcdrzw", "xssqxg_h1=9",
                           "agree1=1", "fields1="}));
    EXPECT_EQ(refusalFields(requests).lines(),
              (QStringList{"xssqxg_hCnt=2", "agreeCnt=2", "fieldsCnt=2", "xssqxg_h0=7", "agree0=0",
                           "xssqxg_h1=9", "agree1=0"}));
}

} // namespace
} // namespace kovra::students
