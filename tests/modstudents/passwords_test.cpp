#include "framework/core/tools.h"
#include "tests/modstudents/members_test.h"

namespace kovra::test {
namespace {

class Passwords : public MembersTest
{
protected:
    void SetUp() override { logIn(); }

    QString member(const QString& login, const QString& column)
    {
        return db().value(concat("select ", column, " from xs_xshy where login=?"), {login}).toString();
    }

    bool passwordIs(const QString& login, const QString& password)
    {
        return db().value("select count(*) from xs_xshy where login=? and passwd=?", {login, password})
                   .toInt()
               == 1;
    }
};

TEST_F(Passwords, ASearchNeedsAConditionAndStaysInTheInstitution)
{
    QWidget& form = openForm("学生会员密码");
    Grid& grid = find<Grid>(form, "DBAdvStringGrid1");
    type(form, "AdvEdit4", "  ");
    click(form, "TeButton1");
    EXPECT_EQ(told(), Texts{warning("请至少输入一个条件！")});
    EXPECT_TRUE(requests().isEmpty());

    type(form, "AdvEdit3", " " + member("yz002", "xscard_h") + " ");
    click(form, "TeButton1");
    const SeenRequest query = requests().last();
    EXPECT_TRUE(query.sql().endsWith(" where xs.xscard_h=? and xs.yx_h=?")) << query.sql().toStdString();
    EXPECT_EQ(query.params(), (Texts{member("yz002", "xscard_h"), "101"}));
    EXPECT_EQ(titles(grid), (Texts{"姓名", "学校", "性别", "登录名", "邮箱", "卡号"}));
    EXPECT_EQ(columnTexts(grid, "登录名"), Texts{"yz002"});
    EXPECT_EQ(cellText(grid, 1, "学校"), "云泽大学");
    shot(form, "students-passwords");
    EXPECT_EQ(cellText(grid, 1, "性别"), member("yz002", "xb") == "1" ? "男" : "女");

    type(form, "AdvEdit3", "");
    type(form, "AdvEdit1", "ql001"); // A member of another institution.
    click(form, "TeButton1");
    EXPECT_EQ(grid.table().recordCount(), 0);
}

TEST_F(Passwords, ANewPasswordIsCheckedAndReplacesTheOldOne)
{
    QWidget& form = openForm("学生会员密码");
    Grid& grid = find<Grid>(form, "DBAdvStringGrid1");
    type(form, "AdvEdit1", "yz004");
    click(form, "TeButton1");
    onDialog("修改密码", [&](QWidget& dialog) {
        shot(dialog, "students-password");
        type(dialog, "AdvEdit1", "12345");
        click(dialog, "TeButton1");
        type(dialog, "AdvEdit1", "new pass");
        click(dialog, "TeButton1");
        type(dialog, "AdvEdit1", "newpass1");
        type(dialog, "AdvEdit2", "newpass2");
        click(dialog, "TeButton1");
        type(dialog, "AdvEdit2", "newpass1");
        db().exec("update xs_xshy set yx_h=102 where login='yz004'"); // Gone from the institution meanwhile.
        click(dialog, "TeButton1");
        EXPECT_TRUE(dialog.isVisible());
        db().exec("update xs_xshy set yx_h=101 where login='yz004'");
        click(dialog, "TeButton1");
    });
    doubleClickCell(grid, 1, "登录名");
    EXPECT_EQ(told(), (Texts{error("密码必须是6~20位！"), error("密码不能包含空格！"),
                             error("确认密码与新密码不一致！"), error("修改失败：该学生会员不存在！"),
                             info("修改成功！")}));
    const QString key = "xshy_h=" + member("yz004", "xshy_h");
    EXPECT_EQ(sent(), (QList<Texts>{{"xszl/modifyxspasswd", key, "passwd=newpass1"},
                                    {"xszl/modifyxspasswd", key, "passwd=newpass1"}}));
    EXPECT_TRUE(passwordIs("yz004", "newpass1"));
    EXPECT_FALSE(passwordIs("yz004", standin::demo::kPassword));
    EXPECT_FALSE(member("yz004", "passwd").contains("newpass1")); // Kept as a hash.

    onDialog("修改密码", [&](QWidget& dialog) {
        type(dialog, "AdvEdit1", "another1");
        type(dialog, "AdvEdit2", "another1");
        wire.breakRequest(1, Fault::CutShort);
        click(dialog, "TeButton1");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(textOf(dialog, "AdvEdit1"), "another1");
    });
    click(form, "TeButton2");
    EXPECT_EQ(headlines(told()), Texts{error("修改失败！")});
    EXPECT_TRUE(passwordIs("yz004", "newpass1"));
}

} // namespace
} // namespace kovra::test
