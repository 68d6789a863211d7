/*
 * Drives the teachers' form through its navigator and then checks the rules behind it directly. A
 * record is opened with Insert or Edit, changed in the boxes and sent with Post, which validates
 * first and stays in editing when something is wrong. The form cases follow a value from the box
 * to the message, the request and the stored row. New teachers are sent in full, existing ones as
 * changes, where -5 stands for an unchanged sex or active state.
 */
#include "modules/modteachers/teacher_rules.h"
#include "platform/widgets/choice_editors.h"
#include "platform/widgets/navigator.h"
#include "standin/password.h"
#include "tests/support/client_test.h"

#include <QRadioButton>

namespace kovra::test {
namespace {

using namespace teachers;

class TeacherMembers : public ClientTest
{
protected:
    // The pointers are looked up once and serve for the whole case, so a case must keep working
    // with this one form.
    void SetUp() override
    {
        logIn();
        form = &openForm("教师会员");
        grid = &find<Grid>(*form, "DBAdvStringGrid1");
        navigator = &find<RecordNavigator>(*form, "DBAdvNavigator1");
    }

    void press(RecordNavigator::Button button) { navigator->click(button); }
    void choose(const QString& group, int item)
    {
        // Items count from 0 in the order of the buttons: item 1 of the sex group gives xb=2, item
        // 1 of the active group gives active=0.
        find<RadioGroupEdit>(*form, group).findChildren<QRadioButton*>().at(item)->click();
    }

    QWidget* form = nullptr;
    Grid* grid = nullptr;
    RecordNavigator* navigator = nullptr;
};

TEST_F(TeacherMembers, AddsATeacherWithThePrefixedLoginAndChangesOnlyThePhone)
{
    EXPECT_EQ(columnTexts(*grid, "姓名"), Texts({"林国栋", "方晓梅", "唐立新"}));
    EXPECT_EQ(cellText(*grid, 2, "性别"), "女");
    EXPECT_EQ(cellText(*grid, 3, "是否活动"), "否");
    EXPECT_EQ(textOf(*form, "TeLabel1"), "当前记录：1/3");
    shot(*form, "teachers");

    press(RecordNavigator::Insert);
    // The blanks are trimmed and the prefix 101 is put in front, so the login becomes 101zhangw.
    type(*form, "DBAdvEdit2", " zhangw ");
    // Five characters, one less than the minimum of 6.
    type(*form, "AdvEdit1", "abcde");
    type(*form, "AdvEdit2", "abcde");
    press(RecordNavigator::Post);
    EXPECT_EQ(told(),
              Texts{warning("姓名为空！\n联系电话为空！\n联系地址为空！\n身份证号为空！\n邮件地址为空！\n"
                            "最后职称为空！\n密码长度小于6",
                            "\n")}); // The last line's break, after the blank line.
    // The refused Post left the new record open, so the boxes can be filled in without another
    // Insert, and the login typed before is still there.
    type(*form, "DBAdvEdit3", "张伟");
    type(*form, "DBAdvEdit4", "027-55501004");
    type(*form, "DBAdvEdit5", "云泽大学经济管理学院");
    type(*form, "DBAdvEdit6", "42010619800101001");
    type(*form, "DBAdvEdit7", "zhangw@example.com");
    type(*form, "DBAdvEdit8", "讲师");
    type(*form, "AdvEdit1", "Teach2026");
    type(*form, "AdvEdit2", "Teach2026");
    press(RecordNavigator::Post);
    EXPECT_EQ(told(), Texts{warning("输入身份证号无效！", "\n")}); // 17 characters: no check digit is asked.
    type(*form, "DBAdvEdit6", "420106198001010015");
    choose("TeDBRadioGroup1", 1);
    shot(*form, "teachers-new");
    press(RecordNavigator::Post);
    EXPECT_EQ(told(), Texts{plain("提交成功！登录名：101zhangw")});
    EXPECT_EQ(sent().last(),
              Texts({"teacher/addteacher", "login=101zhangw", "passwd=Teach2026", "email=zhangw@example.com",
                     "xm=张伟", "xb=2", "lxdz=云泽大学经济管理学院", "lxdh=027-55501004",
                     "sfz_h=420106198001010015", "active=1", "zhzc=讲师"}));
    const Row stored = db().select("select * from j_teacher where login='101zhangw'").first();
    // The key comes from the database, so the box must show the number of the stored row after the
    // Post.
    EXPECT_EQ(textOf(*form, "DBAdvEdit1"), stored.text("teacher_h"));
    // The table holds a hash, which can be matched with the password but not compared as text.
    EXPECT_TRUE(standin::passwordMatches("Teach2026", stored.text("passwd_hash")));
    EXPECT_EQ(columnTexts(*grid, "登录名").last(), "101zhangw");
    EXPECT_FALSE(isEnabled(*form, "DBAdvEdit3")); // Browsing again.

    press(RecordNavigator::Edit);
    // The login can be typed for a new teacher only; for an existing one it is fixed.
    EXPECT_FALSE(isEnabled(*form, "DBAdvEdit2"));
    type(*form, "DBAdvEdit4", "027-55509999");
    press(RecordNavigator::Post);
    EXPECT_EQ(told(), Texts{plain("提交成功！")});
    // Key and login identify the teacher. Of the texts, just the changed phone is sent, while sex
    // and active state go along as -5.
    EXPECT_EQ(sent().last(), Texts({"teacher/modifyteacher", "teacher_h=" + stored.text("teacher_h"),
                                    "login=101zhangw", "xb=-5", "lxdh=027-55509999", "active=-5"}));
    EXPECT_EQ(db().value("select lxdh from j_teacher where login='101zhangw'").toString(), "027-55509999");

    press(RecordNavigator::Edit);
    press(RecordNavigator::Post);
    EXPECT_EQ(told(), Texts{plain("提交成功！")});
    EXPECT_TRUE(sent().isEmpty()); // Nothing changed, nothing sent.
}

TEST_F(TeacherMembers, WhileEditingNeitherTheRowNorTheTabChanges)
{
    press(RecordNavigator::Edit);
    choose("TeDBRadioGroup2", 1);
    auto& tabs = find<QTabWidget>(*form, "TePageControl1");
    clickTab(tabs, 0);
    // The click on the first tab is refused while the record is being edited, so the second stays
    // in front.
    EXPECT_EQ(tabs.currentIndex(), 1);
    press(RecordNavigator::Post);
    EXPECT_EQ(told(), Texts{plain("提交成功！")});
    // The active state was changed and is sent as 0; the sex was not and goes out as -5.
    EXPECT_EQ(sent().last(),
              Texts({"teacher/modifyteacher", "teacher_h=1", "login=101lingd", "xb=-5", "active=0"}));
    EXPECT_EQ(cellText(*grid, 1, "是否活动"), "否");
}

TEST(TeacherRules, ChecksAndChanges)
{
    TeacherEntry entry{.key = "3",
                       .login = "101x",
                       .name = "甲",
                       .password = "",
                       .phone = "1",
                       .address = "2",
                       .idNumber = " 420106198001010015 ",
                       .email = "e",
                       .title = "t",
                       .sex = "1",
                       .active = "1"};
    EXPECT_EQ(changedTeacherFaults(entry), ""); // Trimmed, the number has 18 characters.
    // For a new teacher the number is not trimmed: with its two blanks it has 20 characters and is
    // refused. An empty password is refused as well, whereas for an existing teacher it passes.
    EXPECT_EQ(newTeacherFaults(entry), "输入身份证号无效！\n密码长度小于6\n");
    entry.password = "secret1";
    entry.confirmation = "secret2";
    EXPECT_EQ(changedTeacherFaults(entry), "密码与确认密码不相同！");
    // Taken after the password was set, so both entries hold secret1. It is still sent below: a
    // password that is filled in counts as a change without being compared.
    TeacherEntry before = entry;
    // Differs from the entry just by the blanks around the number, which must not count as a
    // change.
    before.idNumber = "420106198001010015";
    entry.confirmation = entry.password;
    EXPECT_EQ(teacherChange(entry, before).fields.lines(),
              QStringList({"teacher_h=3", "login=101x", "passwd=secret1", "xb=-5", "active=-5"}));
    // An empty password means that the old one is kept, although the entry before has one. Nothing
    // else differs, so there is nothing to send.
    entry.password.clear();
    EXPECT_TRUE(teacherChange(entry, before).isEmpty);
}

} // namespace
} // namespace kovra::test
