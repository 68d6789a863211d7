/*
 * Takes a user through changing their own password, from refused entries to a login with the new
 * one. The form checks length and confirmation itself before anything reaches the server, which
 * then judges the old password and the strength. A refusal leaves the form open, and success
 * closes it.
 */
#include "tests/modusers/users_test.h"

namespace kovra::test {
namespace {

using OwnPassword = UsersTest;

TEST_F(OwnPassword, AWrongOldOneIsRefusedAndTheNewOneLogsIn)
{
    logIn("clerk");
    QWidget* form = &openForm("修改密码");
    type(*form, "AdvEdit1", "wrong1");
    type(*form, "AdvEdit2", "abcde");
    type(*form, "AdvEdit3", "abcde");
    click(*form, "TeButton1");
    EXPECT_EQ(told(), Texts{warning("新密码长度小于6！")});
    type(*form, "AdvEdit2", "Clerk2026");
    // Differs in the case of one letter only, which is enough to count as unequal.
    type(*form, "AdvEdit3", "clerk2026");
    click(*form, "TeButton1");
    EXPECT_EQ(told(), Texts{warning("新密码与确认密码不等！")});
    type(*form, "AdvEdit3", "Clerk2026");
    shot(*form, "users-password");
    click(*form, "TeButton1");
    EXPECT_EQ(told(), Texts{error("旧密码错误！")});
    EXPECT_EQ(sent().last(), Texts({"usermng/modifypasswd", "newPasswd=Clerk2026", "oldPasswd=wrong1"}));
    EXPECT_EQ(textOf(*form, "AdvEdit2"), "Clerk2026"); // Nothing is cleared.

    // The old password is right from here on, so only the weakness of the six letters is left to
    // refuse.
    type(*form, "AdvEdit1", standin::demo::kPassword);
    type(*form, "AdvEdit2", "abcdef");
    type(*form, "AdvEdit3", "abcdef");
    click(*form, "TeButton1");
    EXPECT_TRUE(told().value(0).startsWith(error("密码强度不足：")));

    type(*form, "AdvEdit2", "Clerk2026");
    type(*form, "AdvEdit3", "Clerk2026");
    click(*form, "TeButton1");
    EXPECT_EQ(told(), Texts{plain("提交成功！")});
    settle();
    EXPECT_THROW(find(window(), "kovra_university_xtgl_modPassForm"), Error);

    logInWith("clerk", "Clerk2026");
    EXPECT_EQ(pub::svr->getContext()->getAttribute("login.xm"), "许芳");
}

TEST_F(OwnPassword, AnAccountWithoutAPasswordClosesTheFormAtOnce)
{
    logIn("clerk");
    // Cleared after the login, which still needs the password.
    db().exec("update y_yxuser set passwd_hash=null where login='clerk'");
    menuEntry("修改密码").trigger();
    EXPECT_TRUE(waitFor([this] { return !window().activeForm(); }));
    EXPECT_TRUE(told().isEmpty());
}

} // namespace
} // namespace kovra::test
