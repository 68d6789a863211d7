/*
 * Implements the helpers of the shared fixture and tests the user list, the dialog for new and
 * changed users, and the server's own permission checks. Most tests work through the widgets and
 * then look at the messages, the request sent and the database; post goes round the widgets to
 * reach the server directly. The demo users form a tree by who created whom, and this decides
 * which users one sees and which roles and majors one can pass on.
 */
#include "tests/modusers/users_test.h"

#include "framework/connection/value_list.h"
#include "platform/widgets/choice_editors.h"
#include "standin/action.h"
#include "standin/password.h"

#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace kovra::test {

void UsersTest::logInWith(const QString& login, const QString& password)
{
    quit();
    // Has to be set before start() below, which runs the login and needs somebody to fill in its
    // dialog.
    onDialog("登录", [&](QWidget& dialog) {
        type(dialog, "edLogin", login);
        type(dialog, "edPasswd", password);
        pick(dialog, "cbxServer", "院校");
        click(dialog, "btnOK");
    });
    shell = std::make_unique<Shell>();
    // Throwing ends the test here, rather than letting it go on without a logged-in window.
    if (!shell->start({}))
        throw Error("cannot log in as " + login);
    activate(window());
    wire.take();
}

QStringList UsersTest::menuEntries() const
{
    QStringList entries;
    // Goes down into submenus depth first, so the entries come out in menu order. The captions of
    // submenus, separators and actions without text are left out. It is a std::function so that it
    // can call itself.
    const std::function<void(const QWidget&)> walk = [&](const QWidget& menu) {
        for (const QAction* action : menu.actions()) {
            if (action->menu())
                walk(*action->menu());
            else if (!action->isSeparator() && !action->text().isEmpty())
                entries.append(action->text().trimmed());
        }
    };
    walk(*window().menuBar());
    return entries;
}

int UsersTest::post(const QString& action, const pub::RequestFields& fields)
{
    // Only the code is handed back; 0 means that the action was carried out.
    return pub::svr->execServlet(action, fields).code();
}

namespace {

using namespace standin::demo;

class UserManagement : public UsersTest
{
protected:
    // The default user is the one at the top of the tree, who sees everybody.
    void openUsers(const QString& login = "office")
    {
        logIn(login);
        form = &openForm("用户管理");
        grid = &find<Grid>(*form, "DBAdvStringGrid1");
    }

    QWidget* form = nullptr;
    Grid* grid = nullptr;
};

TEST_F(UserManagement, TheTreeComesFromTheHierarchicalQueryDepthFirst)
{
    logIn();
    // Discards what the login asked for, so that the next call returns only what opening the form
    // asked for.
    requests();
    form = &openForm("用户管理");
    grid = &find<Grid>(*form, "DBAdvStringGrid1");
    // Kept in a variable because the search below returns an iterator into it.
    const QList<SeenRequest> opening = requests();
    const auto tree =
        std::ranges::find_if(opening, [](const SeenRequest& r) { return r.sql().contains("connect by"); });
    ASSERT_NE(tree, opening.end());
    EXPECT_EQ(tree->sql(),
              "select y1.yx_uid,y1.xm,y1.login,y1.active,y1.zhdlsj,y1.dlcs,y1.owner,y2.xm myowner"
              " from y_yxuser y1 left join y_yxuser y2 on y1.owner=y2.yx_uid"
              " start with y1.yx_uid=? connect by prior y1.yx_uid=y1.owner");
    EXPECT_EQ(tree->params(), Texts{"1"});
    // The top user stands first, and each user before those it created.
    EXPECT_EQ(columnTexts(*grid, "姓名"),
              Texts({"周敏", "何志远", "孙丽", "钱进", "许芳", "邓文博", "赵磊"}));
    // Read row by row against the names above: rows 3 and 4 each name the user of the row before
    // as their creator, while rows 5 to 7 return to the top user.
    EXPECT_EQ(columnTexts(*grid, "父用户"), Texts({"", "周敏", "何志远", "孙丽", "周敏", "周敏", "周敏"}));
    EXPECT_EQ(cellText(*grid, 7, "是否活动"), "否");
    EXPECT_EQ(cellText(*grid, 1, "登录次数"), "1"); // This login.
    // Both sides are truth values: a count other than 0 must go with a time, and a count of 0 with
    // an empty cell.
    for (int row = 1; row <= 7; ++row)              // Whoever has logged in shows when they last did.
        EXPECT_EQ(cellText(*grid, row, "登录次数") != "0", !cellText(*grid, row, "最后登录时间").isEmpty())
            << row;
    EXPECT_EQ(textOf(*form, "TeLabel1"), "当前记录：1/7");
    click(*form, "CheckBox1");
    EXPECT_EQ(textOf(*form, "TeLabel1"), "当前记录：1/6");
    shot(*form, "users-list");
}

TEST_F(UserManagement, AUserBelowTheTopSeesOnlyThoseBelowAndTheirOwnInformation)
{
    openUsers("dept");
    // The user logged in is not in the list, only the two below, which is why their own
    // information has a menu entry.
    EXPECT_EQ(columnTexts(*grid, "姓名"), Texts({"孙丽", "钱进"}));
    choose(*grid, "查看本人信息");
    const auto& info = find<QListWidget>(*form, "ListBox1");
    QStringList lines;
    for (int i = 0; i < info.count(); ++i)
        lines.append(info.item(i)->text());
    // The fixed head is compared line by line, the permissions and majors after it only by their
    // presence.
    EXPECT_EQ(lines.mid(0, 8), Texts({"", "用户基本信息：", "  姓名：何志远", "  登录名：dept",
                                      "  登录次数：1", "  父用户：周敏", "", "具有功能权限："}));
    EXPECT_TRUE(lines.contains("  用户管理") && lines.contains("  二级用户"));
    EXPECT_TRUE(lines.contains("  计算机科学与技术[4年][东校区]"));
    EXPECT_TRUE(lines.contains("  计算机应用技术[硕士生][2.5年]"));
    shot(*form, "users-own-information");
}

TEST_F(UserManagement, ANewUserLogsInAndSeesOnlyTheRoleAndTheMajorGiven)
{
    openUsers();
    onDialog("用户信息", [&](QWidget& dialog) {
        // Typed without the institution's prefix; the message and the request below show it as
        // 101wang.
        type(dialog, "DBAdvEdit3", "wang");
        type(dialog, "DBAdvEdit2", "王小川");
        // The blanks around the password must be gone both from the request and from what is
        // hashed.
        type(dialog, "AdvEdit1", " Wang2026 ");
        type(dialog, "AdvEdit2", "Wang2026");
        shot(dialog, "users-new-basic");
        Grid& roles = find<Grid>(dialog, "AdvStringGrid2");
        clickCell(roles, rowOf(roles, "角色名称", "学生资料管理员"), "选择");
        Grid& majors = find<Grid>(dialog, "AdvStringGrid1");
        clickCell(majors, rowOf(majors, "专业名称", "软件工程"), "选择");
        shot(dialog, "users-new");
        click(dialog, "Button1");
        EXPECT_EQ(told(), Texts{info("提交成功！登录名：101wang")});
    });
    choose(*grid, "新建");
    // The grids' ticks go out as the keys of the role and the major. The switch was not touched,
    // so a new user starts as active.
    EXPECT_EQ(sent().last(), Texts({"usermng/adduser", "xm=王小川", "login=101wang", "passwd=Wang2026",
                                    "active=1", "yxjs_hList=3", "yxzy_hList=132"}));
    const int row = rowOf(*grid, "登录名", "101wang");
    EXPECT_EQ(cellText(*grid, row, "父用户"), "周敏");
    const Row stored = db().select("select * from y_yxuser where login='101wang'").first();
    // The creator becomes the owner, which places the new user in the tree.
    EXPECT_EQ(stored.integer("owner"), kOfficeUser);
    EXPECT_NE(stored.text("passwd_hash"), "Wang2026");
    EXPECT_TRUE(standin::passwordMatches("Wang2026", stored.text("passwd_hash")));

    // The full name with its prefix is needed here, not the part that was typed.
    logInWith("101wang", "Wang2026");
    // The expected menu is read from the role's functions, so it follows the demo data instead of
    // a list written down here.
    const Texts ofTheRole = db().select("select f.yf_mc from y_func f join y_js_func j on j.yf_h=f.yf_h"
                                        " where j.yxjs_h=? and f.funclx=1 order by f.yf_h",
                                        {RecordClerk})
                                .texts("yf_mc");
    EXPECT_EQ(menuEntries(), ofTheRole);
    EXPECT_TRUE(ofTheRole.contains("修改密码") && !ofTheRole.contains("用户管理"));
    QWidget& students = openForm("学生资料录入");
    const auto& tree = find<QTreeWidget>(students, "TreeView1");
    EXPECT_TRUE(tree.topLevelItem(0)->text(0).startsWith("2026年管辖专业(1个专业，"));
    // These are the level and its one major.
    EXPECT_EQ(outline(tree.topLevelItem(0)).size(), 2);
    EXPECT_TRUE(node(tree, "本科生").child(0)->text(0).startsWith("软件工程"));
}

TEST_F(UserManagement, TheDemoUsersTwoLevelsDownLogInWithTheDemoPassword)
{
    logIn("sunli");
    EXPECT_TRUE(menuEntries().contains("用户管理"));
    EXPECT_TRUE(menuEntries().contains("学生资料录入"));
    // The second of the two lacks user management, although the user who created them holds it.
    logIn("qianjin");
    EXPECT_FALSE(menuEntries().contains("用户管理"));
    EXPECT_TRUE(menuEntries().contains("学生资料录入"));
}

TEST_F(UserManagement, TheServerRefusesWhoLacksUserManagementEvenByHand)
{
    logIn("clerk");
    // The entry is not in the menu, so the requests below are posted by hand to reach the server's
    // own check.
    EXPECT_THROW(menuEntry("用户管理"), Error);
    const int users = db().value("select count(*) from y_yxuser").toInt();
    EXPECT_EQ(post("usermng/adduser",
                   {{"xm", "冒名"}, {"login", "101fake"}, {"passwd", "Fake2026"}, {"active", "1"}}),
              standin::NoPermission);
    EXPECT_EQ(post("usermng/modifyuser", {{"yx_uid", "4"}, {"passwd", "Fake2026"}, {"active", "-5"}}),
              standin::NoPermission);
    EXPECT_EQ(db().value("select count(*) from y_yxuser").toInt(), users);

    // A manager below the top gives only what they hold, and what they cannot give stays.
    logIn("dept");
    // Role 1 is not among those this manager holds, so the whole action is refused.
    EXPECT_EQ(post("usermng/adduser", {{"xm", "越权"},
                                       {"login", "101over"},
                                       {"passwd", "Over2026"},
                                       {"active", "1"},
                                       {"yxjs_hList", "1"}}),
              standin::NoPermission);
    EXPECT_EQ(post("usermng/modifyuser",
                   {{"yx_uid", "5"}, {"active", "-5"}, {"yxjs_hList", "5"}, {"yxzy_hList", "141"}}),
              0);
    // Role 3 was not in the list sent and still remains, since this manager cannot take away what
    // they cannot give. The majors, by contrast, are just the one sent.
    EXPECT_EQ(db().select("select yxjs_h from y_js_yh where yx_uid=5 order by 1").texts("yxjs_h"),
              Texts({"3", "5"}));
    EXPECT_EQ(db().select("select yxzy_h from y_user_zy where yx_uid=5 and yxzy_nf=2026 order by 1")
                  .texts("yxzy_h"),
              Texts({"141"}));
    EXPECT_EQ(post("usermng/modifyuser", {{"yx_uid", "3"}, {"active", "0"}}), 20);  // Not below.
    EXPECT_EQ(post("usermng/modifyuser", {{"yx_uid", "2"}, {"active", "-5"}}), 10); // Oneself.
    // This user does lie below, so it is the password that is refused, the same one that the
    // password form rejects as too weak.
    EXPECT_EQ(post("usermng/modifyuser", {{"yx_uid", "6"}, {"passwd", "abcdef"}, {"active", "-5"}}), 60);

    // A client reads whether a password is set, and never its hash.
    const RowSet seen =
        pub::svr->execQuery(pub::Sql("select passwd,passwd_hash from y_yxuser where yx_uid=2"));
    EXPECT_EQ(seen.first().text("passwd"), "******");
    EXPECT_TRUE(seen.first().isNull("passwd_hash"));
}

TEST_F(UserManagement, AUserCreatedLowerDownIsOfferedOnlyWhatItsCreatorHolds)
{
    openUsers();
    onDialog("用户信息", [&](QWidget& dialog) {
        // The login of an existing user is fixed.
        EXPECT_FALSE(isEnabled(dialog, "DBAdvEdit3"));
        Grid& roles = find<Grid>(dialog, "AdvStringGrid2");
        EXPECT_EQ(columnTexts(roles, "角色名称"), Texts({"用户管理", "学生资料管理员"}));
        // The ticks before any change: only the second role is held, so selecting all below adds
        // the first.
        EXPECT_EQ(columnTexts(roles, "选择"), Texts({"", "√"}));
        Grid& majors = find<Grid>(dialog, "AdvStringGrid1");
        EXPECT_EQ(columnTexts(majors, "专业名称"), Texts({"计算机科学与技术", "软件工程"}));
        choose(openMenu(roles, 1, "角色名称"), "全选");
        clickCell(majors, 2, "选择");
        shot(dialog, "users-modify");
        click(dialog, "Button1");
        EXPECT_EQ(told(), Texts{info("提交成功！")});
    });
    doubleClickCell(*grid, rowOf(*grid, "姓名", "钱进"), "姓名");
    // The request carries the complete lists as they now stand, not just the role and the major
    // added. The switch is unchanged and goes as -5.
    EXPECT_EQ(sent().last(),
              Texts({"usermng/modifyuser", "yx_uid=6", "active=-5", "yxjs_hList=2,3", "yxzy_hList=131,132"}));
    EXPECT_EQ(db().select("select yxjs_h from y_js_yh where yx_uid=6 order by 1").texts("yxjs_h"),
              Texts({"2", "3"}));
}

TEST_F(UserManagement, ChangingTheMajorsOfACreatorChangesWhatItsUsersMayBeGiven)
{
    openUsers();
    onDialog("用户信息", [&](QWidget& dialog) {
        Grid& majors = find<Grid>(dialog, "AdvStringGrid1");
        clickCell(majors, rowOf(majors, "专业名称", "英语"), "选择");
        click(dialog, "Button1");
        EXPECT_EQ(told(), Texts{info("提交成功！")});
    });
    doubleClickCell(*grid, rowOf(*grid, "姓名", "何志远"), "姓名");
    EXPECT_TRUE(sent().last().last().startsWith("yxzy_hList="));
    // 孙丽 was created by 何志远: what she may be given follows his majors as they are now.
    onDialog("用户信息", [&](QWidget& dialog) {
        // Nothing is pressed in this dialog; only the majors on offer are read.
        EXPECT_TRUE(columnTexts(find<Grid>(dialog, "AdvStringGrid1"), "专业名称").contains("英语"));
    });
    doubleClickCell(*grid, rowOf(*grid, "姓名", "孙丽"), "姓名");
}

TEST_F(UserManagement, OneCannotDropOnesOwnManagementNorSwitchOneselfOff)
{
    openUsers();
    onDialog("用户信息", [&](QWidget& dialog) {
        Grid& roles = find<Grid>(dialog, "AdvStringGrid2");
        clickCell(roles, rowOf(roles, "角色名称", "用户管理"), "选择");
        click(dialog, "Button1");
        EXPECT_EQ(told(), Texts{error("不能将自己的用户管理角色删除！")});
        // Ticks the role again, as the refused submission left the dialog open with the role
        // removed.
        clickCell(roles, rowOf(roles, "角色名称", "用户管理"), "选择");
        // The button at index 1 switches the user off. For oneself this is taken back without a
        // message, so the request still says active=-5 and the row still shows the user as active.
        find<RadioGroupEdit>(dialog, "TeDBRadioGroup1").findChildren<QRadioButton*>().at(1)->click();
        click(dialog, "Button1");
        // The majors stand in another order in the grid than in the memberships, so they count as changed.
        EXPECT_EQ(told(), Texts{info("提交成功！")});
    });
    doubleClickCell(*grid, 1, "姓名");
    // Kept in a variable because sent() gives out each request once, and the check for an empty
    // list at the end of this test relies on that.
    const Texts change = sent().last();
    EXPECT_EQ(change.mid(0, 3), Texts({"usermng/modifyuser", "yx_uid=1", "active=-5"}));
    EXPECT_EQ(cellText(*grid, 1, "是否活动"), "是");

    onDialog("用户信息", [&](QWidget& dialog) {
        click(dialog, "Button1");
        EXPECT_EQ(told(), Texts{info("该用户信息未做修改！")});
    });
    doubleClickCell(*grid, rowOf(*grid, "姓名", "钱进"), "姓名");
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(UserManagement, NoRoleAsksFirstAndThePopUpNamesTheHolders)
{
    openUsers();
    onDialog("用户信息", [&](QWidget& dialog) {
        type(dialog, "DBAdvEdit3", "li");
        type(dialog, "DBAdvEdit2", "李");
        type(dialog, "AdvEdit1", "Li2026x");
        type(dialog, "AdvEdit2", "Li2026x");
        // The answer has to be ready before the click that raises the question. No returns to the
        // dialog, which stays open for the steps below.
        willAnswer("该用户未分配任何角色，您是否要提交？", Answer::No);
        click(dialog, "Button1");
        Grid& roles = find<Grid>(dialog, "AdvStringGrid2");
        clickCell(roles, rowOf(roles, "角色名称", "档案绑定管理员"), "具有该功能用户");
        const QWidget* popUp = nullptr;
        // The pop-up is a window of its own and not a child of the dialog, so it is searched for
        // by object name among the top-level windows.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "userMngForm_js")
                popUp = top;
        // A failure here leaves only this handler; the test function itself goes on after it.
        ASSERT_TRUE(popUp);
        // Memo2 lists the logins of those who hold the role, one to a line, and Memo1 what the
        // role allows.
        EXPECT_EQ(find<QPlainTextEdit>(*popUp, "Memo2").toPlainText(), "office\nbinder\nzhaolei");
        EXPECT_TRUE(find<QPlainTextEdit>(*popUp, "Memo1").toPlainText().contains("学生资料录入"));
    });
    choose(*grid, "新建");
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(columnTexts(*grid, "姓名").size(), 7); // The cancelled row is gone.
}

} // namespace
} // namespace kovra::test
