#include "framework/core/tools.h"
#include "tests/modstudents/members_test.h"

namespace kovra::test {
namespace {

using pub::tools::rvToString;
using standin::demo::kPassword;

class Binding : public MembersTest
{
protected:
    void SetUp() override { openList(); }

    /// Binds the selected student's archive to the member, and returns what the dialog showed.
    Texts bindTo(const QString& login, const QString& password = kPassword)
    {
        Texts shown;
        onDialog("学生会员认证", [&](QWidget& dialog) {
            type(dialog, "AdvEdit1", login);
            type(dialog, "AdvEdit2", password);
            press(find(dialog, "AdvEdit2"), Qt::Key_Return);
            for (const char* field : {"xm", "xb", "yx_mc", "sfbd", "bdsj"})
                shown.append(textOf(dialog, field));
            click(dialog, "TeButton1");
        });
        choose(students(), "绑定学生档案");
        return shown;
    }
};

TEST_F(Binding, TheMemberIsCheckedBeforeTheArchiveIsBound)
{
    const QString student = recordOf("yz006");
    const int row = select("英语", student);
    const Row record = db().select("select xm,sfz_h,xh from p_pq where xsda_h=?", {student}).first();
    onDialog("学生会员认证", [&](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "Label1"), concat("绑定的学生档案：姓名 ", record.text("xm"), "    身份证 ",
                                                   record.text("sfz_h"), "    学号 ", record.text("xh")));
        click(dialog, "TeButton1"); // Nobody checked yet.
        click(dialog, "TeButton3");
        type(dialog, "AdvEdit1", " yz006");
        press(find(dialog, "AdvEdit1"), Qt::Key_Return);
        EXPECT_TRUE(hasFocus(dialog, "AdvEdit2"));
        click(dialog, "TeButton3");
        type(dialog, "AdvEdit2", "wrong");
        click(dialog, "TeButton3");
        EXPECT_EQ(requests().last().params(), (Texts{" yz006", "wrong"}));
        type(dialog, "AdvEdit1", "yz006");
        type(dialog, "AdvEdit2", kPassword);
        click(dialog, "TeButton3");
        EXPECT_EQ(textOf(dialog, "xm"), record.text("xm"));
        EXPECT_EQ(textOf(dialog, "yx_mc"), "云泽大学");
        EXPECT_EQ(textOf(dialog, "sfbd"), "否");
        shot(dialog, "students-member-check");
        type(dialog, "AdvEdit2", "wrong"); // A failed check after a good one leaves nobody to bind.
        click(dialog, "TeButton3");
        click(dialog, "TeButton1");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(textOf(dialog, "xm"), "");
        type(dialog, "AdvEdit2", kPassword);
        click(dialog, "TeButton3");
        click(dialog, "TeButton1");
    });
    choose(students(), "绑定学生档案");
    EXPECT_EQ(told(), (Texts{warning("请输入学生会员的登录名！"), warning("请输入密码！"),
                             error("登录名或密码错误，请重新输入！"), error("登录名或密码错误，请重新输入！"),
                             info("绑定成功！")}));
    EXPECT_EQ(sent(), (QList<Texts>{{"xszl/bindzyhz", "xsda_h=" + student, "xb=-1", "dq_syd=-1",
                                     "login=yz006", "passwd=" + QString(kPassword)}}));
    EXPECT_EQ(cellText(students(), row, "绑定状态"), "已绑定");
    EXPECT_EQ(
        value("select m.login||m.sfbd from xs_xsda a join xs_xshy m using(xshy_h) where a.da_h=?", {student}),
        "yz0061");
}

TEST_F(Binding, NothingIsSentWithoutAConfirmedMemberAndRefusalsAreTold)
{
    const QString student = recordOf("yz007");
    const int row = select("英语", student);
    onDialog("学生会员认证", [](QWidget& dialog) {
        type(dialog, "AdvEdit1", "yz007");
        type(dialog, "AdvEdit2", kPassword);
        click(dialog, "TeButton3");
    });
    choose(students(), "绑定学生档案");
    EXPECT_TRUE(sent().isEmpty());

    // The account is disabled, or the student settled, between the check and the binding.
    onDialog("学生会员认证", [&](QWidget& dialog) {
        type(dialog, "AdvEdit1", "yz007");
        type(dialog, "AdvEdit2", kPassword);
        click(dialog, "TeButton3");
        db().exec("update xs_xshy set active=0 where login='yz007'");
        click(dialog, "TeButton1");
    });
    choose(students(), "绑定学生档案");
    db().exec("update xs_xshy set active=1 where login='yz007'");
    db().exec("update p_pq set dazt_h=24 where xsda_h=?", {student});
    bindTo("yz007");
    wire.breakRequest(2, Fault::SessionLost);
    bindTo("yz007");
    wire.breakRequest(2, Fault::CutShort);
    bindTo("yz007");
    wire.answerRequest(2, "Integer=3\r\n"); // A reply that means nothing here.
    bindTo("yz007");
    EXPECT_EQ(headlines(told()),
              (Texts{error("学生会员登录失败！"), error("学生已经派遣或暂缓就业，不能修改5项信息！"),
                     error(rvToString(-10)), error("绑定失败！")}));
    EXPECT_EQ(cellText(students(), row, "绑定状态"), "未绑定");
    EXPECT_EQ(value("select count(*) from xs_xsda where da_h=?", {student}), "0");
}

TEST_F(Binding, UnbindingOneOrTheTickedArchives)
{
    const QString bound = recordOf("yz001");
    const int row = select("英语", bound);
    EXPECT_EQ(cellText(students(), row, "绑定状态"), "已绑定   ");
    choose(students(), "查询绑定档案的学生会员登录名");
    choose(students(), "取消绑定");
    EXPECT_EQ(told(), (Texts{info("该份档案已被学生会员yz001绑定。"), info("取消绑定成功！")}));
    EXPECT_EQ(sent(), (QList<Texts>{{"xszl/bindcancel", "xsda_h=" + bound}}));
    EXPECT_EQ(cellText(students(), row, "绑定状态"), "未绑定");
    choose(students(), "取消绑定");
    choose(students(), "查询绑定档案的学生会员登录名");
    EXPECT_EQ(told(), (Texts{error("该学生档案未绑定！"), info("该份档案未绑定！")}));
    EXPECT_TRUE(sent().isEmpty());

    choose(students(), "批量取消绑定"); // Nothing ticked.
    EXPECT_TRUE(sent().isEmpty());

    const QString second = recordOf("yz002");
    const QString third = recordOf("yz003");
    const QString unbound = recordOf("yz006");
    db().exec("delete from xs_xsda where da_h=?", {third}); // Unbound elsewhere meanwhile.
    const auto rowOfRecord = [&](const QString& record) {
        return rowOf(students(), "身份证号", value("select sfz_h from p_pq where xsda_h=?", {record}));
    };
    QStringList ticked{second, third, unbound};
    std::ranges::sort(ticked, {}, rowOfRecord);
    for (const QString& record : ticked)
        clickCell(students(), rowOfRecord(record), "选择");
    const int current = students().table().recNo();
    choose(students(), "批量取消绑定");

    const QHash<QString, QString> outcome{{second, "：取消绑定成功！"},
                                          {third, "：此学生未绑定，不需要解除！"},
                                          {unbound, "：该学生档案未绑定！"}};
    Texts lines;
    QList<Texts> requests;
    for (const QString& record : ticked) {
        lines.append(value("select xm from p_pq where xsda_h=?", {record}) + outcome[record]);
        if (record != unbound)
            requests.append({"xszl/bindcancel", "xsda_h=" + record});
    }
    EXPECT_EQ(told(), Texts{info(toCommaText(lines))});
    EXPECT_EQ(sent(), requests);
    EXPECT_EQ(cellText(students(), rowOfRecord(second), "绑定状态"), "未绑定");
    EXPECT_EQ(students().table().recNo(), current);
}

TEST_F(Binding, TheBatchGoesOnPastARowWhoseRequestFailed)
{
    select("英语", recordOf("yz001"));
    const auto rowOfRecord = [&](const QString& record) {
        return rowOf(students(), "身份证号", value("select sfz_h from p_pq where xsda_h=?", {record}));
    };
    QStringList ticked{recordOf("yz001"), recordOf("yz002"), recordOf("yz003")};
    std::ranges::sort(ticked, {}, rowOfRecord);
    for (const QString& record : ticked)
        clickCell(students(), rowOfRecord(record), "选择");
    wire.breakRequest(1, Fault::CutShort);
    choose(students(), "批量取消绑定");

    const Texts shown = headlines(told());
    ASSERT_EQ(shown.size(), 1);
    const QStringList lines = fromCommaText(shown[0].section(": ", 1));
    ASSERT_EQ(lines.size(), 3);
    const auto nameOf = [&](const QString& record) {
        return value("select xm from p_pq where xsda_h=?", {record});
    };
    EXPECT_TRUE(lines[0].startsWith(nameOf(ticked[0]) + "：取消绑定失败！"));
    EXPECT_GT(lines[0].size(), (nameOf(ticked[0]) + "：取消绑定失败！").size()); // The failure's own words.
    EXPECT_EQ(lines.mid(1),
              (QStringList{nameOf(ticked[1]) + "：取消绑定成功！", nameOf(ticked[2]) + "：取消绑定成功！"}));
    EXPECT_EQ(sent().size(), 3);
    EXPECT_EQ(value("select count(*) from xs_xsda where da_h=?", {ticked[0]}), "1");
    EXPECT_EQ(cellText(students(), rowOfRecord(ticked[0]), "绑定状态"), "已绑定   ");
    EXPECT_EQ(cellText(students(), rowOfRecord(ticked[2]), "绑定状态"), "未绑定");
}

TEST_F(Binding, AMemberBindsTheArchiveAndTheRecordTakesTheGrantedRequest)
{
    // The member binds the archive, which can then no longer be deleted.
    const QString student = recordOf("yz008");
    const int row = select("英语", student);
    EXPECT_EQ(bindTo("yz008").mid(2), (Texts{"云泽大学", "否", ""}));
    EXPECT_EQ(told(), Texts{info("绑定成功！")});
    willAnswer("确定要删除该记录吗？", Answer::Yes);
    choose(students(), "删除");
    EXPECT_EQ(told(), Texts{error("该学生档案状态已被他人改变或已绑定，不能删除！")});
    EXPECT_EQ(cellText(students(), row, "绑定状态"), "已绑定");

    // The office grants a part of a change request.
    const QString asking = value("select xsda_h from p_xssqxg where yxbj_h is not null and sqxg_zt=10");
    const Row before = db().select("select yxbj_h,jsjsp_h from p_pq where xsda_h=?", {asking}).first();
    QWidget& review = openForm("审核学生修改申请");
    doubleClickNode(find<TreeView>(review, "TreeView1"), "所有申请学生");
    onDialog("审核学生修改申请", [](QWidget& dialog) {
        clickCell(find<Grid>(dialog, "DBAdvStringGrid1"), 2, "选择");
        type(dialog, "Memo1", "班级不能调整");
        click(dialog, "TeButton1");
    });
    doubleClickCell(find<Grid>(review, "DBAdvStringGrid1"), 1, "姓名");
    EXPECT_EQ(told(), Texts{info("审核成功！")});
    EXPECT_EQ(sent().last().value(0), "xszl/applyxsqqxg");
    activate(*list);
    const int changed = select("英语", asking);
    EXPECT_EQ(cellText(students(), changed, "计算机水平"), "国家三级");
    EXPECT_EQ(cellText(students(), changed, "院校班级"),
              value("select yxbj_mc from y_yxbj where yxbj_h=?", {before.value("yxbj_h")}));

    // A new password for the member: the check then refuses the old one.
    QWidget& passwords = openForm("学生会员密码");
    type(passwords, "AdvEdit1", "yz009");
    click(passwords, "TeButton1");
    onDialog("修改密码", [](QWidget& dialog) {
        type(dialog, "AdvEdit1", "fresh2026");
        type(dialog, "AdvEdit2", "fresh2026");
        click(dialog, "TeButton1");
    });
    click(passwords, "TeButton2");
    EXPECT_EQ(told(), Texts{info("修改成功！")});
    EXPECT_EQ(sent().last().value(0), "xszl/modifyxspasswd");
    activate(*list);
    select("英语", recordOf("yz009"));
    bindTo("yz009");
    EXPECT_EQ(told(), Texts{error("登录名或密码错误，请重新输入！")});
    EXPECT_TRUE(sent().isEmpty());
    bindTo("yz009", "fresh2026");
    EXPECT_EQ(told(), Texts{info("绑定成功！")});
}

} // namespace
} // namespace kovra::test
