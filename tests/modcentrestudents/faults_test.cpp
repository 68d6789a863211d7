/*
 * Puts the centre's student list, its record editor, its batch commands and its condition box
 * through failures and odd input: codes and keys beyond 32 bits, refused conditions, failed
 * requests, stale editor contents. A test usually prepares rows with db(), opens the list,
 * registers handlers with onDialog, and then runs the command that raises those dialogs; the
 * handler has to be there first. told(), sent() and requests() hand over what has gathered and
 * start afresh, so a bare call marks where the next check begins. Replies prepared with
 * wire.answerRequest count from the next request on. Keys are mostly moved up by 2^32, so that
 * cutting them to 32 bits would yield a plausible smaller key.
 */
#include "tests/modcentrestudents/centre_test.h"
#include "tests/support/pdf.h"

#include "framework/forms/main_window.h"
#include "platform/data/ini_file.h"

namespace kovra::test {
namespace {

using CentreFaults = CentreTest;

TEST_F(CentreFaults, AChangeWhosePlanFailedKeepsTheRowsState)
{
    const int key = recordOf(30);
    ASSERT_GT(key, 0);
    openList();
    listKeys({key});
    onDialog("修改学生记录", [](QWidget& dialog) {
        // A record in state 30 cannot have CheckBox1 changed, yet CheckBox3 still lets the change
        // ask for a new plan, which is how the refused plan is provoked.
        EXPECT_FALSE(isEnabled(dialog, "CheckBox1"));
        EXPECT_EQ(textOf(dialog, "StaticText40"), "是否对此学生重新生成初始派遣计划");
        click(dialog, "CheckBox3");
        click(dialog, "TeButton1");
    });
    doubleClickCell(*grid, 1, "姓名");
    // The change and the plan succeed or fail separately: the change is reported as done and only
    // the plan as refused, so the grid and the database both have to stay at state 30.
    EXPECT_EQ(told(), Texts{info("修改成功！\n重新生成初始派遣计划失败，此学生的状态不能执行此操作！")});
    EXPECT_EQ(cellText(*grid, 1, "派遣状态"), "申请派遣"); // Not 32, which would open the certificate.
    EXPECT_EQ(stored(key, "dazt_h").toInt(), 30);
}

TEST_F(CentreFaults, AReplyCodeBeyond32BitsIsToldAndABatchGoesOn)
{
    const int first = recordOf(0);
    // Taking the first key as a lower bound gives a second, different record of the same state.
    const int second = recordOf(0, concat("xsda_h>", first));
    openList();
    listKeys({first, second});
    clickCell(*grid, 1, "选择");
    clickCell(*grid, 2, "选择");
    // The record's code, and the code of the plan that was asked for with it.
    for (const auto& [reply, plan] : {std::pair{"Integer=4294967296\r\n", false},
                                      std::pair{"Integer=1\r\nString=\r\nInteger=4294967296\r\n", true}}) {
        // 4294967296 is exactly 2^32 and would become 0 if cut to 32 bits. In the first reply it
        // is the code of the change itself; in the second the change returns 1 and the plan's
        // code, two values later, is the one out of range.
        SCOPED_TRACE(reply);
        sent();
        clickCell(*grid, 1, "民族");
        onDialog("批量修改", [&](QWidget& dialog) {
            pick(dialog, "TeDBLookupComboBox1", "回族");
            if (plan)
                click(dialog, "CheckBox3");
            // Only the first request gets this reply. The second record is answered normally,
            // which is why the report must hold one failure and one success.
            wire.answerRequest(1, reply);
            click(dialog, "Button1");
        });
        QString report;
        onDialog("信息", [&](QWidget& dialog) { report = textOf(dialog, "Memo1"); });
        choose(openMenu(*grid, 1, "民族"), "批量修改民族");
        EXPECT_TRUE(report.contains("失败原因：返回值“4294967296”超出范围或不是数字！"))
            << report.toStdString();
        EXPECT_EQ(report.count("：修改信息成功！"), 1) << report.toStdString();
        // Two messages sent means that the batch went on to the second record after the first had
        // failed.
        EXPECT_EQ(sent().size(), 2);
        // The grid and the search button must be usable again even when a record of the batch
        // failed.
        EXPECT_TRUE(grid->isEnabled());
        EXPECT_TRUE(isEnabled(*form, "TeButton5"));

        // So does the editor of one record.
        onDialog("修改学生记录", [&](QWidget& dialog) {
            if (plan) {
                click(dialog, "CheckBox1");
                click(dialog, "CheckBox3");
            }
            // Prepared inside the dialog, right before saving, so that no request made while the
            // dialog opens can use it up.
            wire.answerRequest(1, reply);
            click(dialog, "TeButton1");
            EXPECT_EQ(told(), Texts{error("修改失败！", "返回值“4294967296”超出范围或不是数字！")});
            // The failed save leaves the editor open, so it is closed here by cancelling.
            click(dialog, "TeButton2");
        });
        doubleClickCell(*grid, 1, "姓名");
    }
}

TEST_F(CentreFaults, AnAuthorityBeyond32BitsIsToldAndNoneIsTakenForIt)
{
    logIn("centrestaff");
    // Set after the login and before a screen opens, since the screens read it while loading.
    // 4294967397 is 2^32 + 101 and would pass for authority 101 if cut.
    pub::svr->getContext()->setAttribute("login.gxjg_h", "4294967397");
    const QString told32 = "login.gxjg_h的值“4294967397”超出范围或不是数字！";
    // Drops the traffic of the login, so the last check covers just the opening of the two
    // screens.
    requests();
    openForm("学生资料管理");
    EXPECT_EQ(told(), Texts{error("获取缓存失败！", told32)});
    openForm("毕业生查询");
    EXPECT_EQ(told(), Texts{error("获取缓存失败，请重新打开窗口！", told32)});
    EXPECT_TRUE(requests().isEmpty());
}

TEST_F(CentreFaults, AKeyBeyond32BitsFindsItsRowAfterTheServerActed)
{
    // The stand-in keeps its keys in 32 bits; a server that holds a longer one answers in its place.
    const int bound = db().value("select min(p.xsda_h) from p_pq p join xs_xsda x on x.da_h=p.xsda_h"
                                 " where p.yx_h1=101 and p.yxzy_h1=133 and x.xshy_h is not null")
                          .toInt();
    // This record must have no binding, because the first move below has to bring the binding here
    // from the other one.
    const int other = recordOf(0, "xsda_h not in (select da_h from xs_xsda where xshy_h is not null)");
    ASSERT_GT(bound, 0);
    ASSERT_GT(other, 0);
    const qint64 beyond = (qint64(1) << 32) + bound;
    // Both tables get the new key, or the record would lose its binding before the test starts.
    db().exec("update p_pq set xsda_h=? where xsda_h=?", {beyond, bound});
    db().exec("update xs_xsda set da_h=? where da_h=?", {beyond, bound});
    openList();
    typed(concat("p.xsda_h in (", beyond, ",", other, ")"));
    ASSERT_EQ(rows().recordCount(), 2);
    // The order of the two rows is not assumed. With only two of them the other one is 3 - row: 2
    // when row is 1, and 1 when row is 2. The key is compared as text because it does not fit an
    // int.
    const int row = rows().record(1).text("xsda_h") == QString::number(beyond) ? 1 : 2;
    clickCell(*grid, 1, "选择");
    clickCell(*grid, 2, "选择");
    // Gives the state of the record with the long key first and of the other one second, whichever
    // is on top.
    const auto binding = [&] {
        return QStringList{cellText(*grid, row, "绑定状态"), cellText(*grid, 3 - row, "绑定状态")};
    };

    // The first pass moves the binding to the other record and the second brings it back. Both
    // rows have to be found again by key after the reply, which a cut key would prevent.
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "moved back" : "moved");
        // For moving and cancelling a binding 0 is the code of success, while a change of a
        // record, further down, succeeds with 1.
        wire.answerRequest(1, "Integer=0\r\n");
        choose(openMenu(*grid, 1, "姓名"), "转移绑定关系");
        EXPECT_EQ(told(), Texts{info("转移成功！")});
        EXPECT_EQ(binding(), back ? Texts({"已绑定", "未绑定"}) : Texts({"未绑定", "已绑定"}));
    }
    // After the second pass the binding is back on the long key, so the menu is opened on that
    // row.
    wire.answerRequest(1, "Integer=0\r\n");
    choose(openMenu(*grid, row, "姓名"), "取消绑定");
    EXPECT_EQ(told(), Texts{info("取消绑定成功！")});
    EXPECT_EQ(binding(), Texts({"未绑定", "未绑定"}));

    clickCell(*grid, 1, "民族");
    onDialog("批量修改", [&](QWidget& dialog) {
        pick(dialog, "TeDBLookupComboBox1", "回族");
        // The batch sends its records in grid order, so request number row is the one of the long
        // key; the other record is changed by the test server as usual.
        wire.answerRequest(row, "Integer=1\r\n");
        click(dialog, "Button1");
    });
    QString report;
    onDialog("信息", [&](QWidget& dialog) { report = textOf(dialog, "Memo1"); });
    choose(openMenu(*grid, 1, "民族"), "批量修改民族");
    EXPECT_EQ(report.count("：修改信息成功！"), 2) << report.toStdString();
    EXPECT_EQ(columnTexts(*grid, "民族"), QStringList({"回族", "回族"}));
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_TRUE(isEnabled(*form, "TeButton5"));
}

TEST_F(CentreFaults, TheEditorTellsAKeyBeyond32BitsAndGivesTheRowItsKeyBack)
{
    const int key = recordOf(30);
    ASSERT_GT(key, 0);
    const qint64 beyond = (qint64(1) << 32) + key;
    db().exec("update p_pq set xsda_h=? where xsda_h=?", {beyond, key});
    openList();
    typed(concat("p.xsda_h=", beyond));
    ASSERT_EQ(rows().recordCount(), 1);
    onDialog("修改学生记录", [&](QWidget& dialog) {
        // The plan of a reviewed record is shown by its key, which is not read as another one.
        EXPECT_EQ(told(), Texts{error(concat("字段“xsda_h”的值“", beyond, "”超出范围或不是数字！"))});
        // The unread plan does not block the change: it is still sent, and exactly one message
        // follows it.
        wire.answerRequest(1, "Integer=1\r\n");
        click(dialog, "TeButton1");
        EXPECT_EQ(told().size(), 1);
    });
    doubleClickCell(*grid, 1, "姓名");
    // Saving must leave the full key in the row. It is read as text since integer() could not
    // represent it.
    EXPECT_EQ(rows().record(1).text("xsda_h"), QString::number(beyond));
}

TEST_F(CentreFaults, TheListsPlanAndPrintTellAKeyBeyond32BitsAndSendNothing)
{
    // State 32 is the one from which a certificate can be printed, so the print command gets as
    // far as reading the key.
    const int key = recordOf(32);
    ASSERT_GT(key, 0);
    const qint64 beyond = (qint64(1) << 32) + key;
    db().exec("update p_pq set xsda_h=? where xsda_h=?", {beyond, key});
    openList();
    typed(concat("p.xsda_h=", beyond));
    ASSERT_EQ(rows().recordCount(), 1);
    const Texts unread{error(concat("字段“xsda_h”的值“", beyond, "”超出范围或不是数字！"))};
    // Drops the search's own traffic, so the check at the end covers both commands together.
    requests();
    choose(openMenu(*grid, 1, "姓名"), "修改就业方案"); // No plan dialog opens.
    EXPECT_EQ(told(), unread);
    // The time is asked for before the key is read, so this dialog still opens and needs an answer
    // although nothing gets printed.
    onDialog("输入时间", [](QWidget& dialog) { click(dialog, "Button1"); });
    choose(openMenu(*grid, 1, "姓名"), "打印报到证");
    EXPECT_EQ(told(), unread);
    EXPECT_TRUE(requests().isEmpty());
    // A successful print would have moved the row to 已打印.
    EXPECT_EQ(cellText(*grid, 1, "派遣状态"), "中心同意派遣");
}

TEST_F(CentreFaults, TheEditorShowsAndSendsNoPlanOfARecordWhoseKeyItCannotRead)
{
    const int shown = recordOf(30);
    const int key = recordOf(30, concat("xsda_h>", shown));
    ASSERT_GT(shown, 0);
    ASSERT_GT(key, 0);
    const qint64 beyond = (qint64(1) << 32) + key;
    db().exec("update p_pq set xsda_h=? where xsda_h=?", {beyond, key});
    openList();
    // Lists one record with a readable key and one without, both in state 30, so the key alone
    // makes the difference.
    typed(concat("p.xsda_h in (", shown, ",", beyond, ")"));
    ASSERT_EQ(rows().recordCount(), 2);
    const int row = rows().record(1).text("xsda_h") == QString::number(shown) ? 1 : 2;
    QString student;
    onDialog("修改学生记录", [&](QWidget& dialog) {
        student = textOf(dialog, "StudentLabel");
        click(dialog, "TeButton2");
    });
    // The readable record is opened first so that the editor holds a student's plan. Only then can
    // the next opening show whether that plan is cleared.
    doubleClickCell(*grid, row, "姓名");
    // Makes sure the label does get filled for a readable record; otherwise the empty label
    // expected below would mean nothing.
    ASSERT_TRUE(student.startsWith("学生：")) << student.toStdString();

    sent();
    onDialog("修改学生记录", [&](QWidget& dialog) {
        EXPECT_EQ(told(), Texts{error(concat("字段“xsda_h”的值“", beyond, "”超出范围或不是数字！"))});
        EXPECT_EQ(textOf(dialog, "StudentLabel"), ""); // Not the record shown before.
        EXPECT_FALSE(isEnabled(dialog, "PlanSubmit"));
        click(dialog, "TeButton2");
    });
    doubleClickCell(*grid, 3 - row, "姓名");
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(CentreFaults, AnEditorThatCouldNotOpenARecordKeepsToTheRecordItHolds)
{
    const int shown = recordOf(30);
    const int key = recordOf(30, concat("xsda_h>", shown));
    ASSERT_GT(shown, 0);
    ASSERT_GT(key, 0);
    // A record whose key and state are both beyond 32 bits: the editor cannot open it.
    const qint64 beyond = (qint64(1) << 32) + key;
    // Cut to 32 bits this would be 30, an ordinary reviewed state, and the editor would open as if
    // nothing were wrong.
    const qint64 state = (qint64(1) << 32) + 30;
    db().exec("update p_pq set xsda_h=?, dazt_h=? where xsda_h=?", {beyond, state, key});
    openList();
    typed(concat("p.xsda_h in (", shown, ",", beyond, ")"));
    ASSERT_EQ(rows().recordCount(), 2);
    const int row = rows().record(1).text("xsda_h") == QString::number(shown) ? 1 : 2;
    // One handler for two double clicks: the second record must be refused with a message and
    // raise no editor.
    onDialog("修改学生记录", [](QWidget& dialog) { click(dialog, "TeButton2"); });
    doubleClickCell(*grid, row, "姓名");
    doubleClickCell(*grid, 3 - row, "姓名");
    // The message names the state and not the key. Reading it here also empties the messages for
    // the checks on the record that is still held.
    EXPECT_EQ(told(), Texts{error(concat("字段“dazt_h”的值“", state, "”超出范围或不是数字！"))});

    // The record held before opens as it is, and its plan, its certificate and its change are its own.
    sent();
    onDialog("修改学生记录", [&](QWidget& dialog) {
        // Submitting the plan leads on to the question, the time and the file name, so all three
        // answers are prepared before PlanSubmit is clicked.
        onDialog("输入时间", [](QWidget& time) { click(time, "Button1"); });
        willAnswer("提交成功，要继续打印报到证吗？", Answer::Yes);
        willChoose(path("held.pdf"));
        fill(dialog, "具体派遣单位", "云帆软件有限公司");
        fill(dialog, "单位性质", "其他企业");
        fill(dialog, "报到地址", "湖北省武汉市洪山区");
        fill(dialog, "派遣性质", "正常派遣");
        click(dialog, "PlanSubmit");
        EXPECT_EQ(told(), Texts{});
        click(dialog, "TeButton1");
    });
    doubleClickCell(*grid, row, "姓名");
    EXPECT_EQ(told(), Texts{info("修改成功！")});
    const QList<Texts> changes = sent();
    // The plan, the certificate and the change make three messages. Each must carry the key of the
    // record on show, not that of the one that failed to open in between.
    ASSERT_EQ(changes.size(), 3);
    for (const Texts& change : changes)
        EXPECT_TRUE(change.contains(concat("xsda_h=", shown))) << change.join(' ').toStdString();
    EXPECT_TRUE(Pdf(path("held.pdf")).lines().join('\n').contains(stored(shown, "xm").toString()));
}

TEST_F(CentreFaults, TheEditorKeepsItsSizeAndItsPlanTabAndShowsThePlanOnlyOfAReviewedStudent)
{
    // The flag tells whether the plan is to be visible: yes for states 10, 32 and 30, no for state
    // 0.
    const QList<std::pair<int, bool>> records{
        {recordOf(10), true}, {recordOf(0), false}, {recordOf(32), true}, {recordOf(30), true}};
    QList<int> keys;
    for (const auto& [key, reviewed] : records) {
        ASSERT_GT(key, 0);
        keys.append(key);
    }
    openList();
    listKeys(keys);
    // Filled by the first dialog, the one for adding; each later dialog must come up with the same
    // position and size.
    std::optional<QRect> place;
    const auto look = [&](bool planShown) {
        // planShown is captured by value because the returned handler runs after look has ended;
        // place lives as long as the test and can be held by reference.
        return [&place, planShown](QWidget& dialog) {
            auto& tabs = find<QTabWidget>(dialog, "PageControl1");
            EXPECT_EQ(tabs.count(), 4);
            // The tab itself stays visible for an unreviewed student. Only the form inside it,
            // checked below, is hidden.
            EXPECT_TRUE(tabs.isTabVisible(3));
            tabs.setCurrentIndex(3);
            EXPECT_EQ(tabs.tabText(3), "就业方案");
            EXPECT_EQ(find(dialog, "FMjyfa").isVisible(), planShown);
            shot(dialog, planShown ? "centre-editor-plan" : "centre-editor-plan-hidden");
            // Equal minimum and maximum sizes mean that the dialog cannot be resized.
            EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
            if (!place)
                place = dialog.geometry();
            EXPECT_EQ(dialog.geometry(), *place);
            click(dialog, "TeButton2");
        };
    };
    onDialog("增加学生记录", look(false));
    choose(openMenu(*grid, 1, "姓名"), "增加");
    for (const auto& [key, reviewed] : records) {
        SCOPED_TRACE(key);
        onDialog("修改学生记录", look(reviewed));
        doubleClickCell(*grid, rowOfKey(key), "姓名");
    }
    EXPECT_EQ(told(), Texts{});
}

TEST_F(CentreFaults, TheEditorOffersTheMajorsAndTheLanguageLevelsOfKeysBeyond32Bits)
{
    // An institution and a language whose keys are 2^32 above those of the demo's 云泽大学 and 英语.
    const qint64 institution = (qint64(1) << 32) + 101;
    const qint64 language = (qint64(1) << 32) + 1;
    db().exec("insert into y_yx(yx_h,yx_mc,gxjg_h,dq_h) values(?,'越界学院',1,420100)", {institution});
    db().exec(
        "insert into y_yxzy(yx_h,yxzy_h,yxzy_nf,yxzy_mc,bxcc_h,xz) values(?,133,2026,'越界英语',1131,'4')",
        {institution});
    db().exec("insert into c_wyyz(wyyz_h,wyyz_mc) values(?,'越界语')", {language});
    db().exec("insert into c_wysp(wysp_h,wysp_mc,wyyz_h) values(901,'越界语四级',?)", {language});
    openList();
    onDialog("增加学生记录", [](QWidget& dialog) {
        fill(dialog, "毕业院校", "越界学院");
        // The major comes after its institution and the level after its language, because each
        // depends on the key chosen before. Cut keys would be 101 and 1, those of 云泽大学 and 英语,
        // where 越界英语 and 越界语四级 do not belong.
        fill(dialog, "专业", "越界英语");
        fill(dialog, "外语语种", "越界语");
        fill(dialog, "外语水平", "越界语四级");
        click(dialog, "TeButton2");
    });
    choose(openMenu(*grid), "增加");
    EXPECT_EQ(told(), Texts{});
}

TEST_F(CentreFaults, AnInstitutionKeyBeyond32BitsIsStoredAsItWasSent)
{
    const qint64 institution = (qint64(1) << 32) + 101;
    db().exec("insert into y_yx(yx_h,yx_mc,gxjg_h,dq_h) values(?,'越界学院',1,420100)", {institution});
    // Copies the demo institution's 英语 under the new key, so the major differs only in its
    // institution and its name.
    db().exec("insert into y_yxzy(yx_h,yxzy_h,yxzy_nf,yxzy_mc,bxcc_h,xz)"
              " select ?,yxzy_h,yxzy_nf,'越界英语',bxcc_h,xz from y_yxzy where yx_h=? and yxzy_mc='英语'",
              {institution, standin::demo::kInstitution});
    openList();
    onDialog("增加学生记录", [](QWidget& dialog) {
        fillNewRecord(dialog);
        // Replaces the institution and the major that fillNewRecord has just entered.
        fill(dialog, "毕业院校", "越界学院");
        fill(dialog, "专业", "越界英语");
        click(dialog, "TeButton1");
    });
    choose(openMenu(*grid), "增加");
    EXPECT_EQ(sent().value(0).last(), "yx_h=4294967397");
    // Appending '' makes the database return the key as text, so the comparison does not depend on
    // how a number would be converted on the way.
    EXPECT_EQ(db().value("select yx_h1||'' from p_pq where sfz_h='420111200403151226'").toString(),
              "4294967397");
    told();
}

TEST_F(CentreFaults, AnAddedRowPrintsTheCertificateOfItsLevel)
{
    openList();
    onDialog("增加学生记录", [](QWidget& dialog) {
        fillNewRecord(dialog);
        // Asks for the initial plan together with the new record, which accounts for the three
        // lines of the message and for the row ending in a state that can be printed.
        click(dialog, "CheckBox3");
        click(dialog, "TeButton1");
    });
    choose(openMenu(*grid), "增加");
    EXPECT_EQ(told(), Texts{info("增加成功！\n资格审查成功！\n生成初始派遣计划成功！")});
    ASSERT_EQ(rows().recordCount(), 1);
    EXPECT_EQ(cellText(*grid, 1, "派遣状态"), "中心同意派遣");
    // The row was added by the client and not fetched by a search, yet it must carry its level,
    // since the layout of the certificate is chosen by it. 1131 ends in 31, within the 25 to 49 of
    // the undergraduate and college levels.
    EXPECT_EQ(rows().record(1).integer("bxcc_h"), 1131);

    onDialog("输入时间", [](QWidget& dialog) { click(dialog, "Button1"); });
    willChoose(path("added.pdf"));
    choose(openMenu(*grid, 1, "姓名"), "打印报到证");
    const QString text = Pdf(path("added.pdf")).lines().join('\n');
    EXPECT_TRUE(text.contains("（本专科）")) << text; // Not the postgraduate layout.
    EXPECT_EQ(cellText(*grid, 1, "派遣状态"), "已打印");
}

TEST_F(CentreFaults, TheEditorReloadsARowThatAnotherCommandChanged)
{
    const int first = recordOf(0);
    const int second = recordOf(0, concat("xsda_h>", first));
    openList();
    listKeys({first, second});
    const int row = rowOfKey(first);
    QString ethnicity;
    // This first opening loads the editor with the old value. Without it there would be nothing
    // outdated to show later.
    onDialog("修改学生记录", [&](QWidget& dialog) {
        ethnicity = textOf(dialog, "TeDBLookupComboBox1");
        click(dialog, "TeButton2");
    });
    doubleClickCell(*grid, row, "姓名");
    // The batch below must really change something, so the record may not have 满族 already.
    ASSERT_NE(ethnicity, "满族");

    clickCell(*grid, 1, "选择");
    clickCell(*grid, 2, "选择");
    clickCell(*grid, row, "民族");
    onDialog("批量修改", [](QWidget& dialog) {
        pick(dialog, "TeDBLookupComboBox1", "满族");
        click(dialog, "Button1");
    });
    onDialog("信息", [](QWidget&) {});
    choose(openMenu(*grid, row, "民族"), "批量修改民族");
    sent();

    onDialog("修改学生记录", [](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "TeDBLookupComboBox1"),
                  "满族"); // Saving the old value would undo the batch.
        click(dialog, "TeButton1");
    });
    doubleClickCell(*grid, row, "姓名");
    EXPECT_EQ(told(), Texts{info("修改成功！")});
    // 11 is the key of 满族: saving the untouched editor kept what the batch had stored.
    EXPECT_EQ(stored(first, "mz_h").toInt(), 11);

    // A cancelled edit of the same, unchanged row is still there.
    onDialog("修改学生记录", [](QWidget& dialog) {
        // The counterpart to the reload above: an editor that reloaded at each opening would pass
        // the first half of this test but lose the cancelled text here.
        type(dialog, "AdvEdit4", "X-1");
        click(dialog, "TeButton2");
    });
    doubleClickCell(*grid, row, "姓名");
    onDialog("修改学生记录", [](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "AdvEdit4"), "X-1");
        click(dialog, "TeButton2");
    });
    doubleClickCell(*grid, row, "姓名");
}

TEST_F(CentreFaults, TheEditorReloadsARowThatANewSearchFetched)
{
    const int key = recordOf(0);
    openList();
    listKeys({key});
    onDialog("修改学生记录", [](QWidget& dialog) {
        // Leaves an unsaved text in the editor, which would come back if the same unchanged row
        // were opened again.
        type(dialog, "AdvEdit4", "X-1");
        click(dialog, "TeButton2");
    });
    doubleClickCell(*grid, 1, "姓名");

    db().exec("update p_pq set xh='S-2' where xsda_h=?", {key});
    // The same key is listed again as a newly fetched row, so the editor cannot decide by the key
    // alone whether its contents still hold.
    listKeys({key});
    onDialog("修改学生记录", [](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "AdvEdit4"), "S-2"); // Not the cancelled edit of the earlier list.
        click(dialog, "TeButton2");
    });
    doubleClickCell(*grid, 1, "姓名");
}

TEST_F(CentreFaults, BatchModifyIsOfferedOnlyOnAColumnItCanChange)
{
    openList();
    listKeys({recordOf(0), recordOf(0, concat("xsda_h>", recordOf(0)))});
    clickCell(*grid, 1, "选择");
    clickCell(*grid, 2, "选择");
    // Shows that the entry is offered where it applies; without this the refusals below would also
    // pass if the menu never had such an entry.
    EXPECT_THAT(enabledEntries(openMenu(*grid, 1, "民族")), testing::Contains(QString("批量修改民族")));
    for (const QString title : {"姓名", "身份证", "派遣状态"}) {
        EXPECT_THAT(enabledEntries(openMenu(*grid, 1, title)),
                    testing::Not(testing::Contains(QString("批量修改" + title))));
        // Choosing the entry by name must fail as well, not merely be absent from the enabled
        // ones.
        EXPECT_ANY_THROW(choose(openMenu(*grid, 1, title), "批量修改" + title)) << title.toStdString();
    }
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(CentreFaults, ClearingATextClearsItOnTheServer)
{
    const int key = recordOf(0);
    // Two filled texts: one gets cleared in the editor, and the other shows that its neighbour is
    // left alone.
    db().exec("update p_pq set jcqk='校级三好学生',zxcdrzw='班长' where xsda_h=?", {key});
    openList();
    listKeys({key});
    onDialog("修改学生记录", [](QWidget& dialog) {
        type(dialog, "TeMemo2", "");
        click(dialog, "TeButton1");
    });
    doubleClickCell(*grid, 1, "姓名");
    EXPECT_EQ(told(), Texts{info("修改成功！")});
    const Texts change = sent().value(0);
    EXPECT_EQ(change.value(0), "xsyhgl/modifyxszl");
    // A cleared text is sent as a single blank after the equals sign, while an untouched one is
    // sent with its value. The two stand at indexes 28 and 29, so a new field before them would
    // shift this check.
    EXPECT_EQ(change.mid(28, 2), QStringList({"jcqk= ", "zxcdrzw=班长"}));
    // The blank arrives as a null in the column, not as a space.
    EXPECT_FALSE(stored(key, "jcqk").isValid());
    EXPECT_EQ(stored(key, "zxcdrzw").toString(), "班长");
}

TEST_F(CentreFaults, ATypedConditionStaysInsideTheScope)
{
    openList();
    requests();
    // "and" binds tighter than "or", so without brackets around the typed text the second 1=1
    // would be true for every record, whatever the scope says.
    typed("1=1 or 1=1");
    // The scope without a typed condition: authority 1 and levels whose last two digits lie
    // between 25 and 49. No year is included, so typed conditions reach all years.
    const int scope = db().value("select count(*) from p_pq p join y_yx y on y.yx_h=p.yx_h1 join y_yxzy z on"
                                 " z.yx_h=p.yx_h1 and z.yxzy_h=p.yxzy_h1 and z.yxzy_nf=p.yxzy_nf1"
                                 " join c_dq d on d.dq_h=p.dq_syd"
                                 " where y.gxjg_h=1 and mod(z.bxcc_h,100) between 25 and 49")
                          .toInt();
    EXPECT_EQ(rows().recordCount(), scope);
    // If the scope were the whole table, an equal count could not show that it was kept.
    EXPECT_LT(scope, db().value("select count(*) from p_pq").toInt());
    EXPECT_THAT(columnTexts(*grid, "学历"), testing::Not(testing::Contains(QString("硕士生"))));
    requests();

    // The brackets are equal in number but not paired: the first one closes what was never opened.
    // Put between the scope's own brackets, the text would read (1=1) or (1=1).
    typed("1=1) or (1=1");
    EXPECT_EQ(told(), Texts{warning("where子句的括号不配对！")});
    // Quoted names and q'…' texts whose quotes would otherwise hide the bracket that leaves the scope.
    for (const QString attack : {"\"'\") or 1=1 or (\"'\"='x'", "q'{'}') or 1=1 or (p.xm = q'{'}'"}) {
        typed(attack);
        EXPECT_EQ(told(), Texts{warning("where子句的括号不配对！")}) << attack.toStdString();
        EXPECT_EQ(rows().recordCount(), scope);
    }
    // A line comment would swallow whatever follows the typed text in the statement, including the
    // closing bracket of the scope.
    typed("p.xb=1 --");
    EXPECT_EQ(told(), Texts{warning("where子句中不能有注释！")});
    typed("   ");
    EXPECT_EQ(told(), Texts{warning("where子句为空！")});
    // Each refused text was stopped in the client, so not one request went out since the last
    // successful search.
    EXPECT_TRUE(requests().isEmpty());
}

TEST_F(CentreFaults, ANameInBracketsOrBackticksCannotLeaveTheScope)
{
    openList();
    // A condition that is true for each record lists exactly the scope, which serves as the
    // measure for the texts below.
    typed("1=1");
    const int scope = rows().recordCount();
    ASSERT_LT(scope, db().value("select count(*) from p_pq").toInt());
    // The brackets pair as the server reads them; a database that took [(] or `)` for a name would close
    // the scope's bracket early and list every record.
    for (const QString attack :
         {"p.xb in (select 1 [(] from dual)) or 1=1 or (p.xb in (select 1 [)] from dual)",
          "p.xb in (select 1 `(` from dual)) or 1=1 or (p.xb in (select 1 `)` from dual)"}) {
        SCOPED_TRACE(attack.toStdString());
        typed(attack);
        EXPECT_EQ(rows().recordCount(), scope);
        const QString said = told().join('\n');
        // Here the client lets the text through and the server rejects it, so the message carries
        // the server's reason and the list stays as it was.
        EXPECT_TRUE(said.startsWith(error("查询失败！"))) << said;
        EXPECT_TRUE(said.contains("invalid character")) << said;
    }
}

TEST_F(CentreFaults, AValueThatItsColumnCannotHoldIsToldBeforeAnythingIsSent)
{
    openList();
    typed("1=1");
    const int listed = rows().recordCount();
    ASSERT_GT(listed, 0);
    requests();
    // Title, operator, value and expected message. The full-width ２０２２ and the letter O in 1O1
    // look like numbers but are not, and 202 and 2024-13 are turned down as incomplete years, with
    // a message of their own.
    const std::tuple<QString, QString, QString, QString> refused[]{
        {"入学年份", "=", "20x4", "入学年份必须为数字！"},
        {"入学年份", "=", "abcd", "入学年份必须为数字！"},
        {"入学年份", "<>", "２０２２", "入学年份必须为数字！"},
        {"入学年份", "=", "2024-13", "请输全年份！"},
        {"入学年份", "=", "202", "请输全年份！"},
        {"院校代码", "=", "1O1", "院校代码必须为数字！"},
        {"院校代码", "like", "一零一", "院校代码必须为数字！"},
    };
    for (const auto& [title, op, value, message] : refused) {
        SCOPED_TRACE(value.toStdString());
        condition(title, op, value);
        EXPECT_EQ(told(), Texts{error(message)});
        // A refused condition leaves the earlier list in place.
        EXPECT_EQ(rows().recordCount(), listed);
    }
    EXPECT_TRUE(requests().isEmpty());

    // What fits its column is sent, and finds its students.
    condition("入学年份", "=", "2022");
    EXPECT_EQ(told(), Texts{});
    // An admission year is matched as the first of September at midnight, so 2022 means 2022-09-01
    // 00:00:00. Unlike a typed condition, the condition row also keeps to the working year 2026.
    EXPECT_EQ(rows().recordCount(), db().value("select count(*) from p_pq p join y_yxzy z on z.yx_h=p.yx_h1"
                                               " and z.yxzy_h=p.yxzy_h1 and z.yxzy_nf=p.yxzy_nf1 join y_yx y"
                                               " on y.yx_h=p.yx_h1 where y.gxjg_h=1 and p.yxzy_nf1=2026"
                                               " and mod(z.bxcc_h,100) between 25 and 49"
                                               " and p.rxsj='2022-09-01 00:00:00'")
                                        .toInt());
    EXPECT_GT(rows().recordCount(), 0);
    condition("院校代码", "=", "101");
    EXPECT_EQ(told(), Texts{});
    // Needed before the next check, because Each also holds for an empty list.
    EXPECT_GT(rows().recordCount(), 0);
    EXPECT_THAT(columnTexts(*grid, "院校代码"), testing::Each(QString("101")));
}

TEST_F(CentreFaults, ATypedConditionThatTheServerFailsIsToldWithItsReason)
{
    openList();
    // In an Oracle date format a literal such as 年 has to stand in double quotes. This form works
    // and gives the list that the failing conditions must not disturb.
    typed("to_char(p.rxsj,'yyyy\"年\"')='2022年'");
    const int listed = rows().recordCount();
    ASSERT_GT(listed, 0);
    // The first leaves out the quotes around 年 and fails on the format; the second asks for month
    // 13. The client cannot judge either, so the server's code must reach the user.
    const std::pair<QString, QString> failing[]{
        {"to_char(p.rxsj,'yyyy年')='2022年'", "ORA-01821"},
        {"p.rxsj<to_date('2022-13-01','yyyy-mm-dd')", "ORA-01843"},
    };
    for (const auto& [condition, code] : failing) {
        SCOPED_TRACE(condition.toStdString());
        typed(condition);
        const QString said = told().join('\n');
        EXPECT_TRUE(said.startsWith(error("查询失败！"))) << said;
        EXPECT_TRUE(said.contains(code)) << said;
        EXPECT_EQ(rows().recordCount(), listed);
    }
}

TEST_F(CentreFaults, AQuotedTextOfTheServersOtherFormsCannotLeaveTheScope)
{
    openList();
    typed("1=1");
    const int scope = rows().recordCount();
    ASSERT_LT(scope, db().value("select count(*) from p_pq").toInt());
    // The server reads each q'…' as one text, so these compare names with an odd text and list the scope;
    // a database that read q as a name and '<' as a text would close the scope's bracket early.
    for (
        const QString attack : {
            "p.xm not in (select q'<' from (select 1 q from dual) t)) or 1=1 or (p.xm not in (select '>' from"
            " (select 1 q from dual) t)",
            "p.xm not in (select nq'<' from (select 1 nq from dual) t)) or 1=1 or (p.xm not in (select '>' from"
            " (select 1 nq from dual) t)",
            "p.xm not in (select Q'!' from (select 1 q from dual) t)) or 1=1 or (p.xm not in (select '!' from"
            " (select 1 q from dual) t)",
            "p.xm not in (select q'<' from (select 1 q from dual) t)) or 1=1 -- >' from (select 1 q from dual) t)",
        }) {
        SCOPED_TRACE(attack.toStdString());
        typed(attack);
        // Unlike the names in brackets or backticks, these texts are valid for the server: they
        // run without a message and list the same records as 1=1.
        EXPECT_EQ(told(), Texts{});
        EXPECT_EQ(rows().recordCount(), scope);
    }
}

TEST_F(CentreFaults, SettingsThatDoNotPairGiveTheDefaultColumns)
{
    IniFile settings(path("INI/disp.ini"));
    // Three titles against two keys. The file has to be saved before the list opens, because the
    // columns are laid out then.
    settings.set("zx_list", "value", "选择,姓名,性别");
    settings.set("zx_list", "key", "xz,xm");
    settings.save();
    openList();
    EXPECT_EQ(titles(*grid).size(), 51);
    // Index 4 is the place of 姓名 among the default columns; the titles from the settings would
    // have put it at index 1.
    EXPECT_EQ(titles(*grid).value(4), "姓名");
}

TEST_F(CentreFaults, AFailedStartLeavesNoCommandToRun)
{
    logIn("centrestaff");
    // Set after the login, so that the broken request is the first one of the screen. This is why
    // the list is opened by hand here and not with openList().
    wire.breakRequest(1, Fault::ServerError);
    form = &openForm("学生资料管理");
    grid = &find<Grid>(*form, "DBAdvStringGrid1");
    const Texts messages = told();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(error("获取缓存失败！"))) << messages[0].toStdString();
    EXPECT_TRUE(enabledEntries(openMenu(*grid)).isEmpty());
    requests();
    // With the cache missing, a click on the search button must not reach the server either.
    click(*form, "TeButton5");
    EXPECT_TRUE(requests().isEmpty());
}

TEST_F(CentreFaults, OnCallOpensTheEditorOnTheRecordItFinds)
{
    const int key = recordOf(10);
    const QString name = db().value("select xm from p_pq where xsda_h=?", {key}).toString();
    logIn("centrestaff");
    // Both handlers are registered before OpenModule, since that call raises the editor as well as
    // the list.
    onDialog("修改学生记录", [&](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "AdvEdit1"), name);
        click(dialog, "TeButton2");
    });
    onDialog("学生资料管理",
             [](QWidget& frame) { EXPECT_EQ(textOf(frame, "StaticText3"), "当前学生记录数：1条"); });
    EXPECT_TRUE(window().OpenModule("Tkovra_center_xszg_xszlForm", concat("p.xsda_h=", key), nullptr));
}

TEST_F(CentreFaults, TheConditionOfAnotherScreenStaysInsideTheScope)
{
    const QString inScope = "select count(*) from p_pq p join y_yx y on y.yx_h=p.yx_h1 join y_yxzy z on"
                            " z.yx_h=p.yx_h1 and z.yxzy_h=p.yxzy_h1 and z.yxzy_nf=p.yxzy_nf1"
                            " where y.gxjg_h=1 and mod(z.bxcc_h,100) between 25 and 49 and p.yxzy_nf1=2026";
    const int men = db().value(inScope + " and p.xb=1").toInt();
    ASSERT_GT(men, 0);
    // There must be men outside the scope or the year, or a condition that slipped out of them
    // would give the same number.
    ASSERT_LT(men, db().value("select count(*) from p_pq p where p.xb=1").toInt());
    logIn("centrestaff");
    onDialog("修改学生记录", [](QWidget& dialog) { click(dialog, "TeButton2"); });
    onDialog("学生资料管理", [&](QWidget& frame) {
        // The "or" stays inside the year and the scope: every man of the year in scope, and no one else.
        EXPECT_EQ(textOf(frame, "StaticText3"), concat("当前学生记录数：", men, "条"));
    });
    // Joined without brackets, the scope would apply only to the first p.xb=1, and the second
    // would bring in every man in the table.
    EXPECT_TRUE(window().OpenModule("Tkovra_center_xszg_xszlForm", "p.xb=1 or p.xb=1", nullptr));
}

} // namespace
} // namespace kovra::test
