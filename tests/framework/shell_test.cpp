/*
 * Runs the whole client against a test server, from the login dialog to the logout. The fixture
 * adds a menu of probe modules to the server's database, after which tests log in, open forms from
 * the menu or the tool panel, and compare windows, messages and recorded requests. Scripts and
 * answers for dialogs are set up before the step that raises them. The last part walks the entire
 * menu for several logins, once breaking the requests of an opening one by one and once looking
 * for controls that overlap.
 */
#include "framework/cache/data_cache.h"
#include "platform/data/files.h"
#include "tests/support/client_test.h"
#include "tests/support/folders.h"

#include "platform/widgets/tool_panel.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>

namespace kovra::test {
namespace {

using namespace standin::demo;

class ShellTest : public ClientTest
{
protected:
    ShellTest()
    {
        // The number after some entries ties them to stages: with stage 1 set, 丁 with 3 can be
        // opened and 以后 with 8 cannot. 以后 also names probe.e, for which the probe package
        // registers no class, so opening it where it is enabled ends in an error.
        addMenu(db(), 9000, "试验",
                {{"甲", "modprobe", "probe.a", {Office}},
                 {"乙", "modprobe", "probe.b", {Office}},
                 {"丙", "modprobe", "probe.c", {Office}},
                 {"-丁", "modprobe", "probe.d", {Office}, 3},
                 {"又是甲", "modprobe", "probe.a", {Office}},
                 {"以后", "modprobe", "probe.e", {Office}, 8}});
    }

    Texts openForms() const
    {
        Texts captions;
        for (const QMdiSubWindow* frame : window().findChildren<QMdiSubWindow*>())
            captions.append(frame->windowTitle());
        // findChildren() follows the object tree, not the order of opening, so the captions are
        // sorted to compare reliably.
        captions.sort();
        return captions;
    }
};

TEST_F(ShellTest, FromLoginToExit)
{
    db().exec("update x_gsgxjg set cfg_workjd=1");
    // Two login dialogs are scripted in advance: the first is refused and the second gets in. The
    // wrong password holds &, = and +, which would split or change the form field if sent
    // unescaped.
    for (const char* password : {"错的&=+", kPassword}) {
        onDialog("登录", [password](QWidget& dialog) {
            type(dialog, "edLogin", "office");
            type(dialog, "edPasswd", password);
            click(dialog, "btnMsg");
            EXPECT_EQ(find<QWidget>(dialog, "msg").palette().color(QPalette::Base), QColor(0xc0, 0xdc, 0xc0));
            shot(dialog, password == kPassword ? "login" : "login-news");
            click(dialog, "btnOK");
        });
    }
    shell = std::make_unique<Shell>();
    ASSERT_TRUE(shell->start({"http://a/", "http://a/", "modprobe.bpl:Fendrelstr.bpl"}));
    activate(window());
    EXPECT_EQ(told(), Texts{error("登录失败！", "用户名或密码错误！")});
    EXPECT_EQ(sent().first(), Texts({"login", "login=office", "passwd=错的&=+"}));
    EXPECT_EQ(textOf(window(), "user"), "省毕业生就业指导中心  ·  云泽大学  ·  周敏");
    EXPECT_EQ(menuEntry("丁").text(), "  丁 ");
    EXPECT_FALSE(menuEntry("以后").isEnabled());
    EXPECT_EQ(menuEntry("以后").toolTip(), "没有进行到执行此功能的阶段，暂时不能进入");
    shot(window(), "main-window");
    // Even unmaximised, as where no window manager runs, it fills the screen.
    EXPECT_EQ(window().normalGeometry(), window().screen()->availableGeometry());

    QWidget& first = openForm("甲");
    EXPECT_EQ(columnTexts(find<Grid>(first, "grid"), "院校名称"), Texts({"云泽大学", "青岚医学院"}));
    EXPECT_THAT(requests().last().fields, testing::ElementsAre(testing::_, "rows=0", "p0=%学%", "pCnt=1"));
    press(first, Qt::Key_F1);
    EXPECT_EQ(opened(), Texts{wire.root() + "/help/universityS/probe_a.html"});

    openForm("乙");
    openForm("丙");
    menuEntry("又是甲").trigger(); // The same form: it comes forward under the caption it opened with.
    settle();
    EXPECT_EQ(window().activeForm(), &first);
    EXPECT_EQ(first.windowTitle(), "甲");
    // Opening a fourth form closes 甲, the first one opened, although it was in front a moment ago.
    // The reference first must not be used after this.
    openForm("丁");
    EXPECT_EQ(openForms(), Texts({"丁", "丙", "乙"}));

    click(openForm("乙"), "quit");
    EXPECT_TRUE(waitFor([this] { return openForms().size() == 2; }));
    const QString question = "已经打开了2个子窗口，您确认要关闭程序吗？";
    willAnswer(question, Answer::No);
    EXPECT_FALSE(window().close());
    willAnswer(question, Answer::Yes);
    EXPECT_TRUE(window().close());
    EXPECT_EQ(findClass("Tprobe_a"), nullptr);
    // Empties the record of requests, so that the logout is the only one left to compare.
    requests();
    quit();
    EXPECT_EQ(sent(), QList<Texts>{{"logout"}});
}

TEST_F(ShellTest, TheWelcomeLineAsksForAChoiceOnlyWhereTheMenuHasOne)
{
    logIn("site"); // No package serves the sites: their function table is empty.
    EXPECT_TRUE(window().menuBar()->actions().isEmpty());
    EXPECT_EQ(textOf(window(), "welcome"), "菜单中没有可以办理的业务");
    shot(window(), "main-window-empty-menu");
    logIn();
    EXPECT_EQ(textOf(window(), "welcome"), "请从菜单或左侧选择要办理的业务");
}

TEST_F(ShellTest, TheToolPanelOpensWhatTheMenuOpens)
{
    db().exec("update x_gsgxjg set cfg_workjd=1");
    logIn();
    auto& panel = find<ToolPanel>(window(), "toolPanel");
    const QTreeWidgetItem& group = node(panel, " 试验");
    EXPECT_EQ(childTexts(group), Texts({"甲", "乙", "丙", "丁", "又是甲", "以后"}));
    const auto clickItem = [&](const QString& caption) {
        QTreeWidgetItem& item = node(panel, caption);
        // The click goes to a point in the viewport, so the item is scrolled into view first;
        // otherwise its rectangle may lie outside and the click would miss.
        panel.scrollToItem(&item);
        QTest::mouseClick(panel.viewport(), Qt::LeftButton, {}, panel.visualItemRect(&item).center());
        settle();
    };
    clickItem("以后"); // Not yet in its stage.
    EXPECT_EQ(window().activeForm(), nullptr);
    clickItem("乙");
    ASSERT_NE(window().activeForm(), nullptr);
    EXPECT_EQ(window().activeForm()->windowTitle(), "乙");
}

TEST_F(ShellTest, HostileMenuRowsOpenNothing)
{
    // The menu is replaced by four rows: an entry at level 3 before any group, a group, an entry
    // at level 5 directly after it, and one whose stage is 0. The last statement links all four in
    // y_js_func.
    db().script(
        "delete from y_func; insert into y_func(yf_h,yf_mc,url,namespace,funclx,mlevel,workjd) values (1,'孤儿','../modprobe','probe.a',1,3,null),"
        "(2,'组',null,null,2,1,null),(3,'太深','modprobe.dll','probe.nope',3,5,null),(4,'零','x','x',1,2,0);"
        "insert into y_js_func select 1,yf_h from y_func");
    logIn();
    menuEntry("孤儿").trigger();
    menuEntry("太深", "组").trigger();
    // The first entry is refused for a path that leads out of the program folder. The second gets
    // as far as its class, and no Tprobe_nope exists.
    EXPECT_EQ(told(), Texts({error("无法加载../modprobe.bpl模块！", "模块文件必须位于程序目录之内。"),
                             error("无法得到模块窗口的元信息！")}));
    EXPECT_EQ(findClass("Tprobe_a"), nullptr);
    EXPECT_FALSE(menuEntry("零").isEnabled());
}

TEST_F(ShellTest, RunsAModuleAsADialog)
{
    logIn();
    onDialog("乙", [](QWidget& dialog) { EXPECT_EQ(textOf(dialog, "command"), "查看"); });
    // The command reaches the probe's OnCall(), which puts it in the label the script reads.
    // Tprobe_x belongs to no menu entry and is refused with a warning.
    EXPECT_TRUE(window().OpenModule("Tprobe_b", "查看", nullptr));
    EXPECT_FALSE(window().OpenModule("Tprobe_x", "查看", nullptr));
    EXPECT_EQ(told(), Texts{warning("您没有打开对应窗口的权限！请与用户管理人员联系")});
    // Closing needs no answer here, as a module run as a dialog leaves no child window behind.
    EXPECT_TRUE(window().close());
}

TEST(Readme, NamesEachDemoLoginAndThePassword)
{
    QFile readme(sourceFolder() + "README.md");
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    EXPECT_TRUE(text.contains(QString("`%1`").arg(kPassword)));
    QStringList printed;
    for (const auto& [login, who] : kLogins) {
        EXPECT_TRUE(text.contains(QString("| `%1` | %2 |").arg(login, who))) << login;
        printed.append(login);
    }
    // And the stand-in prints every login of README's table, which begins with the office's.
    const qsizetype table = text.indexOf("| `office` |");
    // sliced() requires a position inside the string, so a missing table has to end the test here.
    ASSERT_GE(table, 0);
    QStringList listed;
    // The table ends at the first blank line, and the login is the piece between a line's first
    // two backquotes. The lists are compared in order, so README has to follow the order of
    // kLogins.
    for (const QString& line : text.sliced(table).section("\n\n", 0, 0).split('\n'))
        listed.append(line.section('`', 1, 1));
    EXPECT_EQ(listed, printed);
}

TEST_F(ShellTest, LoginDialogMakesTheChosenServerCurrent)
{
    // The last url line is the current server, so the dialog opens on 丙.
    writeLines(path("Dorvel.cfg"),
               {"url=http://a/ 甲 地", "run=fendrel", "url=http://b/", "url=http://c/ 丙"});
    onDialog("登录", [](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "cbxServer"), "丙");
        pick(dialog, "cbxServer", "甲 地");
    });
    EXPECT_FALSE(Shell().start({}));
    // The chosen server swaps places with the last one, a, b, c becoming c, b, a, and the unnamed
    // b takes its address as its name. The file is rewritten even though no login took place.
    EXPECT_EQ(readLines(path("Dorvel.cfg")),
              Texts({"url=http://c/ 丙", "url=http://b/ http://b/", "url=http://a/ 甲 地", "run=fendrel"}));

    QFile::remove(path("Dorvel.cfg"));
    onDialog("登录", [](QWidget& dialog) { click(dialog, "btnOK"); });
    EXPECT_FALSE(Shell().start({}));
    EXPECT_EQ(told().value(1), plain("请选择一个服务器"));
    EXPECT_FALSE(QFile::exists(path("Dorvel.cfg")));
}

/// Opens each entry of the menu in turn, with what the forms keep for the whole login forgotten, so that each
/// opening asks the same: the cache, the assessment forms' centre and the job forms' language table.
class WholeMenuTest : public ShellTest
{
protected:
    void forEachEntry(const std::function<void(QAction&)>& visit)
    {
        for (const QAction* menu : window().menuBar()->actions()) {
            for (QAction* entry : menu->menu()->actions()) {
                if (entry->isSeparator())
                    continue;
                SCOPED_TRACE(entry->text());
                visit(*entry);
            }
        }
    }
    // Returns the form the entry opened, or null if none is active. Earlier forms have to be
    // closed first, or an entry that opens nothing would yield the one still there.
    QWidget* openEntry(QAction& entry)
    {
        pub::svr->getDataCache()->ClearAllCache();
        pub::context& context = *pub::svr->getContext();
        context.removeAttribute("cp_yx");
        // removeObject() hands an underscore object back without deleting it, so it is deleted
        // here.
        if (QObject* languages = context.getObject("_qmtWysp")) {
            context.removeObject("_qmtWysp");
            delete languages;
        }
        entry.trigger();
        return window().activeForm();
    }
    void openAndClose(QAction& entry)
    {
        if (QWidget* form = openEntry(entry))
            closeForm(*form);
    }
};

class WholeMenu : public WholeMenuTest, public testing::WithParamInterface<std::tuple<const char*, Fault>>
{};

// An entry is opened once undisturbed to learn how many requests that takes, then once more per
// request with that one broken. An opening with 3 requests is thus run 4 times, and each broken
// run has to leave a message.
TEST_P(WholeMenu, SurvivesEachBrokenRequestOfAnOpening)
{
    const auto [login, fault] = GetParam();
    tolerateSurprises();
    logIn(login);
    forEachEntry([&](QAction& entry) {
        openAndClose(entry);
        EXPECT_EQ(told().filter("error: "),
                  entry.text().contains("以后") ? Texts{error("无法得到模块窗口的元信息！")} : Texts());
        // The count is fixed before the first broken run, since later openings make requests of
        // their own. An entry that sends nothing skips the loop.
        for (int n = 1, count = int(requests().size()); n <= count; ++n) {
            wire.breakRequest(n, fault);
            openAndClose(entry);
            EXPECT_FALSE(told().isEmpty()) << "request " << n << " failed in silence";
        }
        requests();
    });
}

INSTANTIATE_TEST_SUITE_P(Demo, WholeMenu,
                         testing::Combine(testing::Values("office", "dept"), testing::ValuesIn(kAllFaults)),
                         [](const auto& info) {
                             // Gives names such as office1, the login followed by the fault's
                             // number, because test names may hold no punctuation.
                             return std::get<0>(info.param) + std::to_string(int(std::get<1>(info.param)));
                         });

/// A control as a message names it: by its object name, or by its kind and text.
QString nameOf(const QWidget& widget)
{
    if (!widget.objectName().isEmpty())
        return widget.objectName();
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        text = button->text();
    return concat(widget.metaObject()->className(), "“", text, "”");
}

/// Each two visible controls of `form` side by side in one parent that cover each other, with their places.
Texts crowdedControls(const QWidget& form)
{
    Texts crowded;
    // findChildren() leaves out the form itself, so it is put in first.
    QList<const QWidget*> parents{&form};
    for (const QWidget* parent : form.findChildren<QWidget*>())
        parents.append(parent);
    for (const QWidget* parent : parents) {
        if (!parent->isVisible())
            continue;
        QList<const QWidget*> shown;
        for (const QObject* child : parent->children()) {
            const auto* widget = qobject_cast<const QWidget*>(child);
            // Sibling geometries share the parent's coordinates and can be compared. A window is
            // placed on the screen instead, so it is left out.
            if (widget && !widget->isWindow() && widget->isVisible())
                shown.append(widget);
        }
        for (qsizetype i = 0; i < shown.size(); ++i) {
            for (qsizetype j = i + 1; j < shown.size(); ++j) {
                const QRect a = shown[i]->geometry();
                const QRect b = shown[j]->geometry();
                // Edges that merely touch do not count: 0-99 and 100-199 share no pixel, whereas
                // 0-100 and 100-199 share a column.
                if (a.intersects(b))
                    crowded.append(concat(nameOf(*shown[i]), " (", a.left(), "-", a.right(), ") / ",
                                          nameOf(*shown[j]), " (", b.left(), "-", b.right(), ")"));
            }
        }
    }
    return crowded;
}

/// Runs a screen's first query where it has one: through its button that queries, or with a double click on
/// the first leaf of its tree, as a major is opened. Says what it did, or nothing.
QString runFirstQuery(QWidget& form)
{
    for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
        // A caption 查 询(&S) becomes 查询. The whole (&S) has to go before the single &, or (S) would
        // be left behind.
        const QString caption = QString(button->text()).remove("(&S)").remove('&').remove(' ');
        if (button->isVisible() && button->isEnabled()
            && QStringList{"查询", "搜索", "统计", "过滤"}.contains(caption)) {
            button->click();
            return button->text();
        }
    }
    for (QTreeWidget* tree : form.findChildren<QTreeWidget*>()) {
        // A hidden or empty tree gives null and is passed over; otherwise the first child is
        // followed down to a leaf.
        TreeNode* node = tree->isVisible() ? tree->topLevelItem(0) : nullptr;
        while (node && node->childCount() > 0)
            node = node->child(0);
        if (node) {
            doubleClickNode(*node);
            return node->text(0);
        }
    }
    return {};
}

class WholeMenuLayout : public WholeMenuTest, public testing::WithParamInterface<const char*>
{};

// Judges an entry's layout as it opens and again after its first query, if it has one, since new
// content can move controls. settle() comes before both checks so that they see the finished
// layout.
TEST_P(WholeMenuLayout, NoTwoControlsCoverEachOtherBeforeOrAfterTheFirstQuery)
{
    tolerateSurprises();
    logIn(GetParam());
    forEachEntry([&](QAction& entry) {
        if (QWidget* form = openEntry(entry)) {
            settle();
            EXPECT_EQ(crowdedControls(*form), Texts()) << "as it opens";
            if (const QString query = runFirstQuery(*form); !query.isEmpty()) {
                settle();
                EXPECT_EQ(crowdedControls(*form), Texts()) << "after " << query;
            }
            closeForm(*form);
        }
        // Messages are dropped between entries, because layout alone is judged here.
        told();
    });
}

INSTANTIATE_TEST_SUITE_P(Demo, WholeMenuLayout, testing::Values("office", "dept", "centre", "centrestaff"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace kovra::test
