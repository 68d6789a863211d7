/*
 * Drives the review of redispatch applications through the list and its dialog, and checks the
 * requests posted, the messages told, the cells of the list and the rows in the database. An
 * application in state 0 is decided by the institution through pqzh/xssqtzgp/sh and moves to 1
 * when passed; one in state 1 has its papers decided through FuShen and moves to 5 or 6. A test
 * first registers its work in the dialog with onDialog, then presses the button or double-clicks
 * the row that opens it. Messages and requests are read in the order of the steps, and each
 * reading covers what came since the one before.
 */
#include "platform/data/files.h"
#include "platform/data/ini_file.h"
#include "platform/data/settings.h"
#include "platform/widgets/pictures.h"
#include "platform/widgets/tree_combo.h"
#include "standin/action.h"
#include "tests/modredispatch/applications_test.h"
#include "tests/support/pdf.h"

#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QScreen>

namespace kovra::test {
namespace {

using namespace standin::demo;

// Adds to the application fixture the way to the list and the two views of a request that the
// tests compare: the posted actions as a whole, and the part of a decision that carries the plan.
class RedispatchReview : public ApplicationsTest
{
protected:
    QWidget& openList()
    {
        // The login has to come first, as the form is opened within its session.
        logIn();
        return openForm("改派申请审核");
    }

    /// The actions sent, without the downloads of attachments.
    QList<Texts> actions()
    {
        QList<Texts> posted = sent();
        // An action is known by its first text, the path. value(0) gives an empty string for an
        // empty request, which is then dropped as well instead of failing.
        posted.removeIf([](const Texts& request) { return !request.value(0).startsWith("pqzh/"); });
        return posted;
    }

    /// The plan fields of a decision of the institution on `application`.
    static Texts planFields(const Row& application)
    {
        // The order counts, because the tests compare whole lists. In a request these four follow
        // the path, the key, the agreement and the reason.
        return {"zgdw_h=" + application.text("zgdw_h"), "jtdwmc=" + application.text("jtdwmc"),
                "bddz=" + application.text("bddz"), "pqxz_h=" + application.text("pqxz_h")};
    }
};

TEST_F(RedispatchReview, AnApplicationIsPassedWithItsAttachmentsSeenThenItsPapers)
{
    const Row application = applicationsIn(0).first();
    QWidget& form = openList();
    EXPECT_EQ(columnTexts(grid(form), "申请状态"), Texts(3, "学生申请")) << "the institution's own, waiting";
    shot(form, "redispatch-list");
    // The row number is kept for the whole test: a decision changes the cells in place and does
    // not reload the list.
    const int row = rowOf(grid(form), "姓名", application.text("xm"));
    clickCell(grid(form), row, "姓名");

    // The content is read as hex text and turned back into bytes, to be compared with the file
    // that the download writes.
    const QByteArray stored = QByteArray::fromHex(
        db().value(
                "select hex(c.content) from in_file f join in_file_content c on c.url=f.url where f.name=?",
                {"..\\..\\解约证明.jpg"})
            .toByteArray());
    // The result is dropped on purpose: it clears the record, so that actions() below holds the
    // decision alone.
    requests();
    onDialog("学生就业方案", [&](QWidget& dialog) {
        auto& attachments = find<QListWidget>(dialog, "ListBox1");
        ASSERT_EQ(attachments.count(), 3);
        EXPECT_EQ(attachments.item(0)->text(), "..\\..\\解约证明.jpg") << "in the order of pxh";
        EXPECT_EQ(attachments.item(1)->text(), "接收函.jpg");
        EXPECT_EQ(textOf(dialog, "KvAdvTreeCombo4"), "武汉市人才服务中心");
        EXPECT_EQ(textOf(dialog, "KvAdvTreeCombo1"),
                  db().value("select dq_mc from c_dq where dq_h=?", {application.value("bddz")}).toString());
        EXPECT_TRUE(find<TreeCombo>(dialog, "KvAdvTreeCombo5").isReadOnly()) << "nothing reads it";
        // No entry is current yet, so the button must do nothing, not even complain.
        click(dialog, "TeButton3");
        EXPECT_EQ(told(), Texts{}) << "nothing chosen, nothing fetched";
        shot(dialog, "redispatch-review");

        attachments.setCurrentRow(0);
        // The viewer has no title, hence the empty name. It is registered from inside the review
        // dialog, because the click on TeButton3 below opens it on top of that dialog.
        onDialog("", [&](QWidget& viewer) {
            EXPECT_EQ(viewer.height(), viewer.screen()->size().height() - 100);
            // The viewer keeps the proportion of an A4 sheet, 210 to 297, in whole pixels. On a
            // screen 1080 high it is 980 high and 980 * 210 / 297 = 692 wide.
            EXPECT_EQ(viewer.width(), (viewer.screen()->size().height() - 100) * 210 / 297);
            EXPECT_EQ(textOf(viewer, "TeButton2"), "查看原图");
            EXPECT_EQ(find<QLabel>(viewer, "Image1").pixmap().width(), 48);
            Texts captions;
            // The caption the viewer opens with, 查看原图, does not come back: the first click gives
            // 查看原始图, and from then on the button alternates between that and 查看缩略图.
            for (int i = 0; i < 3; ++i) {
                click(viewer, "TeButton2");
                captions.append(textOf(viewer, "TeButton2"));
            }
            EXPECT_EQ(captions, (Texts{"查看原始图", "查看缩略图", "查看原始图"}));
            shot(viewer, "redispatch-attachment");
        });
        click(dialog, "TeButton3");
        EXPECT_TRUE(readFile(path("sqphoto/解约证明.jpg")) == stored)
            << "its last component, inside the folder";
        EXPECT_EQ(QDir(path("sqphoto")).entryList(QDir::Files), Texts{"解约证明.jpg"});
        EXPECT_FALSE(QFile::exists(path("解约证明.jpg"))) << "nothing written outside it";

        // A remark typed before agreeing is not passed on: the request below has an empty
        // bty_yy_yx, and the opinion in the list stays empty.
        type(dialog, "Memo1", "手续齐全");
        click(dialog, "TeButton1");
    });
    doubleClickCell(grid(form), row, "姓名");
    // The institution's decision carries the plan along with the verdict, here as it is stored,
    // since no box was touched.
    EXPECT_EQ(actions(), (QList<Texts>{Texts{"pqzh/xssqtzgp/sh", "xssqpq_h=" + application.text("xssqpq_h"),
                                             "agree=true", "bty_yy_yx="}
                                       + planFields(application)}));
    EXPECT_EQ(told(), Texts{info("审核成功！")});
    EXPECT_EQ(cellText(grid(form), row, "申请状态"), "院校审核通过") << "without a new query";
    EXPECT_EQ(cellText(grid(form), row, "院校意见"), "");
    EXPECT_EQ(grid(form).table().recNo(), row);
    EXPECT_EQ(stateOf(application), 1);

    // The application is in state 1 now, so the same dialog serves the check of the papers. The
    // plan is settled at this stage: its boxes are locked, and the request that follows has no
    // plan fields.
    onDialog("学生就业方案", [&](QWidget& dialog) {
        for (const char* box : {"KvAdvTreeCombo4", "DBAdvEdit2", "KvAdvTreeCombo1", "KvAdvTreeCombo5"})
            EXPECT_FALSE(isEnabled(dialog, box)) << box;
        click(dialog, "TeButton1");
    });
    click(form, "Button3");
    EXPECT_EQ(actions(), (QList<Texts>{{"pqzh/xssqtzgp/FuShen", "xssqpq_h=" + application.text("xssqpq_h"),
                                        "agree=true", "bty_yy_yx="}}));
    EXPECT_EQ(told(), Texts{info("审核成功！")});
    EXPECT_EQ(cellText(grid(form), row, "申请状态"), "学校审核纸质材料通过");
    EXPECT_EQ(stateOf(application), 5);

    // Any other state only shows the application.
    onDialog("学生就业方案", [&](QWidget& dialog) {
        // In state 5 both decision buttons are hidden, which leaves TeButton4 to close the dialog.
        EXPECT_FALSE(find(dialog, "TeButton1").isVisible());
        EXPECT_FALSE(find(dialog, "TeButton2").isVisible());
        click(dialog, "TeButton4");
    });
    doubleClickCell(grid(form), row, "姓名");
    // With the row in state 5 neither review button may lead to a request. No onDialog is set up
    // for these two clicks.
    click(form, "Button2");
    click(form, "Button3");
    EXPECT_EQ(actions(), QList<Texts>{});
}

TEST_F(RedispatchReview, ARefusalNeedsAReasonAndKeepsIt)
{
    const QList<Row> waiting = applicationsIn(0);
    // Taken before anything is decided, so that the second half has an application in state 1 that
    // this test did not bring there.
    const Row passed = applicationsIn(1).first();
    QWidget& form = openList();
    const int row = rowOf(grid(form), "姓名", waiting[1].text("xm"));
    clickCell(grid(form), row, "姓名");
    requests();
    onDialog("学生就业方案", [&](QWidget& dialog) {
        // A reason of blanks alone counts as none. The dialog stays open with the focus in the
        // memo, which is why the same handler can go on to type a real reason.
        type(dialog, "Memo1", "   ");
        click(dialog, "TeButton2");
        EXPECT_EQ(told(), Texts{plain("请输入审核意见！")});
        EXPECT_TRUE(hasFocus(dialog, "Memo1"));
        // The blanks around the reason are cut off and the one inside is kept, as the request and
        // the list cell show below.
        type(dialog, "Memo1", "  接收函 已过期 ");
        click(dialog, "TeButton2");
    });
    click(form, "Button2");
    // A refusal sends the plan fields too, just as an agreement does.
    EXPECT_EQ(actions(), (QList<Texts>{Texts{"pqzh/xssqtzgp/sh", "xssqpq_h=" + waiting[1].text("xssqpq_h"),
                                             "agree=false", "bty_yy_yx=接收函 已过期"}
                                       + planFields(waiting[1])}));
    EXPECT_EQ(told(), Texts{info("审核成功！")});
    EXPECT_EQ(cellText(grid(form), row, "申请状态"), "院校审核不通过");
    EXPECT_EQ(cellText(grid(form), row, "院校意见"), "接收函 已过期");

    // The new query replaces the rows, so the row number found above no longer holds and the
    // application is looked up again by name.
    query(form, "院校审核通过");
    onDialog("学生就业方案", [&](QWidget& dialog) {
        type(dialog, "Memo1", "纸质材料缺少盖章");
        click(dialog, "TeButton2");
    });
    doubleClickCell(grid(form), rowOf(grid(form), "姓名", passed.text("xm")), "姓名");
    // The reason against the papers travels as bty_yy, not as the bty_yy_yx of the institution's
    // refusal, and no plan goes with it.
    EXPECT_EQ(actions(), (QList<Texts>{{"pqzh/xssqtzgp/FuShen", "xssqpq_h=" + passed.text("xssqpq_h"),
                                        "agree=false", "bty_yy=纸质材料缺少盖章"}}));
    EXPECT_EQ(told(), Texts{info("审核成功！")});
    EXPECT_EQ(stateOf(passed), 6);
}

TEST_F(RedispatchReview, TheUnitAndTheReasonTakeNoMoreThanTheirColumnsHold)
{
    const Row application = applicationsIn(0).first();
    QWidget& form = openList();
    clickCell(grid(form), rowOf(grid(form), "姓名", application.text("xm")), "姓名");
    // Each of these characters takes two bytes in the column, so a column of 100 bytes would hold
    // 50 of them. The strings fill the columns exactly.
    const QString unit(columnBytes("p_xssqpq", "jtdwmc") / 2, u'峡');
    const QString reason(columnBytes("p_xssqpq", "bty_yy_yx") / 2, u'缺');
    onDialog("学生就业方案", [&](QWidget& dialog) {
        // One character more than fits: the box has to drop it while typing, before anything is
        // sent.
        type(dialog, "DBAdvEdit2", unit + u'江');
        type(dialog, "Memo1", reason + u'少');
        EXPECT_EQ(textOf(dialog, "DBAdvEdit2"), unit);
        EXPECT_EQ(textOf(dialog, "Memo1"), reason);
        click(dialog, "TeButton2");
    });
    click(form, "Button2");
    EXPECT_EQ(told(), Texts{info("审核成功！")});
    // Read back from the table, to show that the full length arrives there uncut. Both columns are
    // joined with a bar, so one comparison covers the two.
    EXPECT_EQ(db().value("select jtdwmc||'|'||bty_yy_yx from p_xssqpq where xssqpq_h=?",
                         {application.value("xssqpq_h")})
                  .toString(),
              unit + '|' + reason);
}

TEST_F(RedispatchReview, ARefusingReplyIsShownAndTheDialogStaysOpen)
{
    const Row passed = applicationsIn(1).first();
    struct Case
    {
        bool agreed;
        int code;
        QString told;
    };
    // Codes 7 and 8 have a headline of their own, 12 and 10 share the general one. The text of the
    // reply follows as the detail in each case.
    const Case cases[]{
        {true, 7, error("审核失败：保存派遣记录失败！", "派遣记录被锁定")},
        {true, 8, error("审核失败：保存轨迹失败！", "派遣记录被锁定")},
        {true, 12, error("审核失败！", "派遣记录被锁定")},
        {false, 10, error("审核失败！", "派遣记录被锁定")},
    };
    QWidget& form = openList();
    query(form, "院校审核通过");
    const int row = rowOf(grid(form), "姓名", passed.text("xm"));
    clickCell(grid(form), row, "姓名");
    // The same application serves all cases, which works only because a refused decision leaves
    // its state at 1.
    for (const Case& c : cases) {
        bool stayedOpen = false;
        onDialog("学生就业方案", [&](QWidget& dialog) {
            type(dialog, "Memo1", "盖章不清");
            // Set up inside the handler, when the dialog has already made its requests for
            // opening. The next request is then the decision itself.
            wire.answerRequest(1, standin::Reply::values({c.code, "派遣记录被锁定"}).body);
            click(dialog, c.agreed ? "TeButton1" : "TeButton2");
            // Noted right after the click, while the handler still runs, since the dialog is gone
            // once the button press below returns.
            stayedOpen = dialog.isVisible();
        });
        click(form, "Button3");
        EXPECT_TRUE(stayedOpen) << c.code;
        EXPECT_EQ(told(), Texts{c.told}) << c.code;
        EXPECT_EQ(cellText(grid(form), row, "申请状态"), "院校审核通过") << c.code;
    }
    // None of the four refused decisions may have reached the table.
    EXPECT_EQ(stateOf(passed), 1);

    // The institution's review words every refusal alike, as information.
    query(form, "学生申请");
    onDialog("学生就业方案", [&](QWidget& dialog) {
        // For the institution even a code such as 3, which is no success, is told with info and
        // not with error.
        wire.answerRequest(1, standin::Reply::values({3, "申请已经审核过了"}).body);
        click(dialog, "TeButton1");
    });
    click(form, "Button2");
    EXPECT_EQ(told(), Texts{info("审核失败！", "申请已经审核过了")});
    EXPECT_EQ(cellText(grid(form), 1, "申请状态"), "学生申请");
}

TEST_F(RedispatchReview, ADialogWhoseTreesCannotBeBuiltStillOpens)
{
    QWidget& form = openList();
    bool opened = false;
    onDialog("学生就业方案", [&](QWidget& dialog) {
        opened = true;
        EXPECT_EQ(find<QListWidget>(dialog, "ListBox1").count(), 3)
            << "the attachments are listed all the same";
    });
    // Placed after the list is open, so that the first request to fail is one made for the dialog
    // and not one for the list.
    wire.breakRequest(1, Fault::Refused);
    click(form, "Button2");
    EXPECT_TRUE(opened);
    const Texts failure = told();
    // Asserted, because the next line takes the first message.
    ASSERT_EQ(failure.size(), 1);
    // Only the beginning is compared; what follows the bar is the cause of the failed request.
    EXPECT_TRUE(failure[0].startsWith("error: 构建树失败！ | ")) << failure[0].toStdString();
}

TEST_F(RedispatchReview, TheStoredPlanIsSentUnlessTheUserChangedIt)
{
    const QList<Row> waiting = applicationsIn(0);
    // The first applies for a unit that the tree no longer holds.
    db().exec("delete from c_zgdw where zgdw_h=?", {waiting[0].text("zgdw_h")});
    QWidget& form = openList();
    // Opens the application, lets the caller change the boxes, agrees, and returns the plan fields
    // that were sent. mid(4) leaves out the path, the key, the agreement and the reason, so the
    // result compares directly with planFields().
    const auto decide = [&](const Row& application, const std::function<void(QWidget&)>& change) {
        clickCell(grid(form), rowOf(grid(form), "姓名", application.text("xm")), "姓名");
        // Clears what opening and earlier steps have sent, because the return below takes the
        // first action on record.
        requests();
        onDialog("学生就业方案", [&](QWidget& dialog) {
            change(dialog);
            click(dialog, "TeButton1");
        });
        click(form, "Button2");
        EXPECT_EQ(told(), Texts{info("审核成功！")});
        return actions().value(0).mid(4);
    };
    // With nothing touched, the stored unit code must go out although the tree can no longer show
    // it. Reading the box instead would lose it.
    EXPECT_EQ(decide(waiting[0], [](QWidget&) {}), planFields(waiting[0]));
    EXPECT_EQ(decide(waiting[1],
                     [](QWidget& dialog) {
                         // An emptied box is a change: zgdw_h and bddz are sent empty, whether the
                         // box holds nothing or just a blank. The box of pqxz_h is left alone and
                         // keeps its stored value.
                         type(dialog, "KvAdvTreeCombo4", "");
                         type(dialog, "KvAdvTreeCombo1", " ");
                         // The unit's own cleaner keeps blanks out; line ends stay out of it as well.
                         type(dialog, "DBAdvEdit2", "宜昌\n长江\r电力\u2028");
                         EXPECT_EQ(textOf(dialog, "DBAdvEdit2"), "宜昌长江电力");
                         // The blank in this text is missing from the value expected in the
                         // request.
                         type(dialog, "DBAdvEdit2", "宜昌 长江电力");
                     }),
              (Texts{"zgdw_h=", "jtdwmc=宜昌长江电力", "bddz=", "pqxz_h=" + waiting[1].text("pqxz_h")}));
    // Picking a unit changes its code alone; the unit's name and the region stay as stored.
    EXPECT_EQ(decide(waiting[2], [](QWidget& dialog) { pick(dialog, "KvAdvTreeCombo4", "省人才服务局"); }),
              (Texts{"zgdw_h=010301000001", "jtdwmc=" + waiting[2].text("jtdwmc"),
                     "bddz=" + waiting[2].text("bddz"), "pqxz_h=" + waiting[2].text("pqxz_h")}));
    // The agreement must not have overwritten the code of the deleted unit in the table.
    EXPECT_EQ(
        db().value("select zgdw_h from p_xssqpq where xssqpq_h=?", {waiting[0].value("xssqpq_h")}).toString(),
        waiting[0].text("zgdw_h"));
}

TEST_F(RedispatchReview, AnAttachmentNameNeverLeavesTheFolderAndTheRootMustBeHttp)
{
    const Row application = applicationsIn(0).first();
    const QString key = application.text("xssqpq_h");
    // The two names test both outcomes: of \"..\" no usable file name is left, while the long path
    // ends in one, 证件.jpg. The first attachment keeps its own name for the last step.
    db().exec("update in_file set name=? where name=?", {"..", "接收函.jpg"});
    db().exec("update in_file set name=? where name=?", {"C:/Windows/win.ini/证件.jpg", "身份证复印件.jpg"});
    QWidget& form = openList();
    onDialog("学生就业方案", [&](QWidget& dialog) {
        auto& attachments = find<QListWidget>(dialog, "ListBox1");
        attachments.setCurrentRow(1);
        click(dialog, "TeButton3");
        EXPECT_EQ(told(), Texts{error("附件名称“..”不能用作文件名！")});
        attachments.setCurrentRow(2);
        // The viewer will open for this one, so it needs a handler even though there is nothing to
        // check in it.
        onDialog("", [](QWidget&) {});
        click(dialog, "TeButton3");
        // The refused name before it has left no file in the folder.
        EXPECT_EQ(QDir(path("sqphoto")).entryList(QDir::Files), Texts{"证件.jpg"});

        // A file that the server no longer has is named, and nothing is shown or kept.
        db().exec("delete from in_file_content where url=(select url from in_file where name=?)",
                  {"..\\..\\解约证明.jpg"});
        // Its entry in in_file is still there, so the list shows it and only the download can
        // fail.
        attachments.setCurrentRow(0);
        click(dialog, "TeButton3");
        const Texts failure = told();
        ASSERT_EQ(failure.size(), 1);
        EXPECT_TRUE(failure[0].startsWith("error: 无法下载“..\\..\\解约证明.jpg”："))
            << failure[0].toStdString();
        // The file fetched earlier stays, and the failed download adds none.
        EXPECT_EQ(QDir(path("sqphoto")).entryList(QDir::Files), Texts{"证件.jpg"});
        click(dialog, "TeButton4");
    });
    doubleClickCell(grid(form), rowOf(grid(form), "姓名", application.text("xm")), "姓名");
    // This looks beside the folder sqphoto, not into it.
    EXPECT_FALSE(QFile::exists(path("证件.jpg")));

    // A root that is no web address is refused before anything is fetched from it.
    closeForm(form);
    // The root is the first thing the form asks for when it opens, so this reply takes its place.
    // The form is closed before, since an open one already has its root.
    wire.answerRequest(1, standin::Reply::values({"file:///etc/"}).body);
    openForm("改派申请审核");
    EXPECT_EQ(told(), Texts{error("获取缓存失败！", "服务器没有提供有效的下载地址！")});
}

TEST_F(RedispatchReview, AnAttachmentBeyondTheDownloadBoundIsRefusedAndLeavesTheOldFile)
{
    IniFile settings(settingsFile());
    // One megabyte, saved before the list is opened, keeps the replies of this test small.
    settings.set("downloads", "largestMB", 1);
    settings.save();
    QDir().mkpath(path("sqphoto"));
    // An earlier copy under the same local name shows whether a failed download touches what is
    // already there.
    writeFile(path("sqphoto/解约证明.jpg"), "old");
    const Row application = applicationsIn(0).first();
    QWidget& form = openList();
    onDialog("学生就业方案", [&](QWidget& dialog) {
        find<QListWidget>(dialog, "ListBox1").setCurrentRow(0);
        // A reply without a length that never ends, and one that says it is longer than the bound.
        for (const QByteArray& reply : {QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n"),
                                        QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 1048577\r\n\r\n")}) {
            SCOPED_TRACE(reply.constData());
            // The last argument is true only for the reply without a length, the one that does not
            // end. The other claims 1048577 bytes, which is 1024 * 1024 + 1 and so one byte over
            // the bound.
            wire.answerRaw(1, reply, !reply.contains("Length"));
            click(dialog, "TeButton3");
            EXPECT_EQ(told(), Texts{error("无法下载“..\\..\\解约证明.jpg”：返回的数据超过1MB，无法接收")});
            // Hidden files are listed as well, so that a partial download under a hidden name
            // would show up.
            EXPECT_EQ(QDir(path("sqphoto")).entryList(QDir::Files | QDir::Hidden), Texts{"解约证明.jpg"});
            EXPECT_EQ(readFile(path("sqphoto/解约证明.jpg")), "old");
        }
        click(dialog, "TeButton4");
    });
    doubleClickCell(grid(form), rowOf(grid(form), "姓名", application.text("xm")), "姓名");
}

TEST_F(RedispatchReview, ADownloadBoundThatIsNoPositiveNumberIsTheDefaultAndALengthThatIsNoneIsNamed)
{
    const Row application = applicationsIn(0).first();
    QWidget& form = openList();
    // The file is written while the dialog is open, and the next download must already follow it.
    // The bound therefore has to be read for each download, not once for the form.
    const auto setBound = [&](const QString& bound) {
        IniFile settings(settingsFile());
        settings.set("downloads", "largestMB", bound);
        settings.save();
    };
    onDialog("学生就业方案", [&](QWidget& dialog) {
        find<QListWidget>(dialog, "ListBox1").setCurrentRow(0);
        // 2^44 MB would be 2^64 bytes, beyond any file and any count of bytes.
        for (const char* bound : {"0", "-1", "-4096", "many", "17592186044416"}) {
            SCOPED_TRACE(bound);
            setBound(bound);
            // The default is 100 MB, or 104857600 bytes. The length claimed here is one byte more,
            // so the message shows which bound was in force.
            wire.answerRaw(1, "HTTP/1.1 200 OK\r\nContent-Length: 104857601\r\n\r\n");
            click(dialog, "TeButton3");
            EXPECT_EQ(told(), Texts{error("无法下载“..\\..\\解约证明.jpg”：返回的数据超过100MB，无法接收")});
        }
        // A valid bound again, so that the messages below come from the length alone.
        setBound("1");
        // The library hands on only the lengths that it reads, and keeps the others' values to itself. A
        // header line without its colon is no length at all.
        const std::pair<const char*, const char*> headers[]{
            {"Content-Length: -1", "返回的数据长度无效"},
            {"Content-Length: ", "返回的数据长度无效"},
            {"Content-Length: 12x", "返回的数据长度“12x”无效"},
            {"Content-Length 12", "服务器的回复无法识别"}};
        for (const auto& [header, reason] : headers) {
            SCOPED_TRACE(header);
            // The reply ends after its header. The message has to come from the header line, not
            // from a missing body.
            wire.answerRaw(1, concat("HTTP/1.1 200 OK\r\n", header, "\r\n\r\n").toLatin1());
            click(dialog, "TeButton3");
            EXPECT_EQ(told(), Texts{error(concat("无法下载“..\\..\\解约证明.jpg”：", reason))});
        }
        // No download in this test was accepted, so the file must never have appeared.
        EXPECT_FALSE(QFile::exists(path("sqphoto/解约证明.jpg")));
        click(dialog, "TeButton4");
    });
    doubleClickCell(grid(form), rowOf(grid(form), "姓名", application.text("xm")), "姓名");
}

// Also under the leak checker, which fails the test program at its end when a widget was lost.
TEST_F(RedispatchReview, DialogsThatFailWhileOpeningLeaveNothingBehind)
{
    const Row application = applicationsIn(0).first();
    // The content is still a picture; only the ending of the name changes, and that alone makes
    // the viewer refuse it.
    db().exec("update in_file set name=? where name=?", {"接收函.txt", "接收函.jpg"});
    QWidget& form = openList();
    const int row = rowOf(grid(form), "姓名", application.text("xm"));
    onDialog("学生就业方案", [&](QWidget& dialog) {
        find<QListWidget>(dialog, "ListBox1").setCurrentRow(1);
        // strayWidgetsOf runs the click and gives the widgets left over from it. A viewer that
        // gives up while it is being built must not leave any.
        EXPECT_EQ(strayWidgetsOf([&] { click(dialog, "TeButton3"); }).size(), 0);
        EXPECT_EQ(told(), Texts{error("不能显示接收函.txt：只能显示JPEG、PNG、BMP和图标文件。")});
        click(dialog, "TeButton4");
    });
    doubleClickCell(grid(form), row, "姓名");

    // A reply without a field that the dialog shows.
    wire.answerRequest(1, replyWithout(queryOf(requests(), "select a.*,"), "syd"));
    query(form, "全部");
    // No handler is registered, because the dialog must fail before it is shown.
    EXPECT_EQ(strayWidgetsOf([&] { doubleClickCell(grid(form), row, "姓名"); }).size(), 0);
    EXPECT_EQ(told(), Texts{error("找不到字段“syd”！")});
}

TEST_F(RedispatchReview, TheListFiltersByStateNameAndNumberAndPrintsTheDecidedOnes)
{
    QWidget& form = openList();
    // The list opens with the waiting applications, which have no form to print yet.
    EXPECT_FALSE(find(form, "Button4").isVisible());
    query(form, "全部");
    EXPECT_EQ(grid(form).table().recordCount(), 11) << "states 0 to 6 of the institution";
    EXPECT_FALSE(find(form, "Button4").isVisible());
    // Printing is offered only while the list is filtered to one of these two states; the mixed
    // list above does not have it.
    for (const QString filter : {"院校审核通过", "院校审核不通过"}) {
        query(form, filter);
        EXPECT_TRUE(find(form, "Button4").isVisible()) << filter.toStdString();
    }
    const Row passed = applicationsIn(1).first();
    // The name is cut to its first character and a quote added, so that no student matches. Taken
    // as part of the statement, the quote would break the query or change its meaning.
    type(form, "AdvEdit1", passed.text("xm").left(1) + "'");
    query(form, "全部");
    EXPECT_EQ(grid(form).table().recordCount(), 0) << "a quote is a character";
    EXPECT_FALSE(find(form, "Button4").isVisible());
    // Both boxes are filled now, and the student must satisfy the name and the number together.
    type(form, "AdvEdit1", passed.text("xm"));
    type(form, "AdvEdit2",
         db().value("select xh from p_pq where xsda_h=?", {passed.value("xsda_h")}).toString());
    query(form, "全部");
    EXPECT_EQ(columnTexts(grid(form), "姓名"), Texts{passed.text("xm")});
}

TEST_F(RedispatchReview, TheApplicationFormPrintsTenRowsASheetWithTheYearsOfEntry)
{
    // Twenty-three passed applications: three sheets, the last made up with seven empty rows.
    const RowSet students = db().select("select xsda_h from p_pq where yx_h1=? and yxzy_nf1=2026"
                                        " order by xsda_h desc limit 21",
                                        {kInstitution});
    // These 21 join the two that are already in state 1, which gives the 23 asserted below.
    for (const Row& student : students)
        db().exec("insert into p_xssqpq(xsda_h,sqzt,jtdwmc) values(?,1,'岚海新单位')",
                  {student.value("xsda_h")});
    const Row unset = students.first();
    // One student is left without a date of entry and all others in state 1 get 2022. This has to
    // follow the inserts, as the second update finds its students through p_xssqpq.
    db().exec("update p_pq set rxsj=null where xsda_h=?", {unset.value("xsda_h")});
    db().exec("update p_pq set rxsj='2022-09-01 00:00:00' where xsda_h in (select xsda_h from p_xssqpq"
              " where sqzt=1) and xsda_h<>?",
              {unset.value("xsda_h")});

    QWidget& form = openList();
    query(form, "院校审核通过");
    ASSERT_EQ(grid(form).table().recordCount(), 23);
    onDialog("打印预览", [&](QWidget& preview) {
        shot(preview, "redispatch-print");
        // The file name is queued before the print button is clicked, because that click asks for
        // it.
        willChoose(path("改派申请表.pdf"));
        click(preview, "print");
    });
    click(form, "Button4");
    const Pdf pdf(path("改派申请表.pdf"));
    ASSERT_EQ(pdf.pageCount(), 3);
    // An A4 sheet lying on its side, in millimetres.
    EXPECT_EQ(pdf.paper(1), QSize(297, 210));
    for (int page = 1; page <= 3; ++page) {
        const Texts lines = pdf.lines(page);
        EXPECT_EQ(lines.first(), "高校毕业生就业调整改派申请表") << page;
        EXPECT_TRUE(lines.contains("审批人： 审核人： 经办人： 审核人： 经办人：")) << page;
        // Both sides are truth values: a 10 must be found on the first two sheets and must be
        // absent from the third, where the rows stop at 3.
        EXPECT_EQ(pdf.placesOf("10", page).size() >= 1, page < 3) << "numbers run 1 to 10 on a full sheet";
    }
    // Two characters of one heading, placed in the same column with the second below the first.
    const QList<QRectF> heading{pdf.placeOf("审", 1), pdf.placeOf("意", 1)};
    EXPECT_NEAR(heading[0].left(), heading[1].left(), 1) << "the heading reads downwards";
    EXPECT_LT(heading[0].top(), heading[1].top());
    // The 23 rows fall into sheets of 10, 10 and 3, and the three on the last are among those
    // inserted here.
    EXPECT_EQ(pdf.placesOf("岚海新单位", 3).size(), 3) << "three rows on the last sheet";
    // Counted over all sheets: 23 students less the one whose date was cleared.
    EXPECT_EQ(
        pdf.placesOf("2022", 1).size() + pdf.placesOf("2022", 2).size() + pdf.placesOf("2022", 3).size(), 22)
        << "each student's own year of entry, none for the one without";
    for (int page = 1; page <= 3; ++page)
        EXPECT_TRUE(pdf.placesOf("2026", page).size() >= 1) << "the graduation years";
    shot(form, "redispatch-passed");
}

} // namespace
} // namespace kovra::test
