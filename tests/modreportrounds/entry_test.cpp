/*
 * Plays a department and the office on the form 就业进展数据上报 and checks what each action leaves
 * behind: the messages told, the requests sent and the rows stored. RoundEntry adds typing and
 * import helpers to the small data set of RoundsTest, while RoundsDemo runs on ClientTest without
 * that set. The work inside a dialog is handed over as a lambda before the click that opens it.
 * Reading told(), sent() or requests() also empties the list, so each check covers what happened
 * since the one before.
 */
#include "tests/modreportrounds/rounds_test.h"
#include "tests/support/wizards.h"

namespace kovra::test {
namespace {

class RoundEntry : public RoundsTest
{
public:
    // Splits the figures at blanks and types them into consecutive edits, from AdvEdit1 or from
    // `firstEdit` on: "2 -19" with 5 goes into AdvEdit5 and AdvEdit6. When there are fewer figures
    // than edits, the remaining edits keep what they show.
    static void enter(QWidget& dialog, const QString& figures, int firstEdit = 1)
    {
        for (const QString& figure : figures.split(' '))
            type(dialog, concat("AdvEdit", firstEdit++), figure);
    }

    static void save(QWidget& dialog, const QString& figures)
    {
        enter(dialog, figures);
        click(dialog, "TeButton1");
    }

    // The handler has to be in place before the click, because the dialog is opened and worked
    // while the click is still running.
    void inMajorDialog(QWidget& form, std::function<void(QWidget&)> user)
    {
        onDialog("上报专业数据", std::move(user));
        click(form, "TeButton2");
    }

    // Leaves out rounds 1 and 2, which serve the tests as earlier figures, and institution 102,
    // whose row RoundsTest puts into round 3. The order by round and major lets a test compare the
    // whole list.
    Texts stored()
    {
        return lines(db().select("select sbsj_h,yxzy_h,f1,f2,f3,f4,f5,f6,f7,shzt from y_sbsj_detail"
                                 " where yx_h=101 and sbsj_h>2 order by 1,2"));
    }

    // Each row holds nine values, one for each column: the major's key, its name and f1 to f7. A
    // figure may also be a text such as "2.5", to try a value that is not an integer.
    void willImportRows(const QList<QVariantList>& rows)
    {
        writeForImport(
            path("in.xlsx"),
            RowSet({{"yxzy_h"}, {"yxzy_mc"}, {"f1"}, {"f2"}, {"f3"}, {"f4"}, {"f5"}, {"f6"}, {"f7"}}, rows));
        willImport(*this, path("in.xlsx"));
    }
};

// Majors 131 and 141 as the lookup box shows them.
const QString kComputing = "计算机科学与技术(系：计算机系)(本科生)";
const QString kNetworks = "计算机网络技术(系：计算机系)(专科生)";

// Follows round 3 from the first figure to the lock: the department enters 131 and 132, the office
// first refuses and then passes them, and the department can no longer change them. Each openAs()
// logs in again and gives a new form, which is why `form` is a pointer.
TEST_F(RoundEntry, ADepartmentReportsTheOfficePassesAndTheRowsAreLocked)
{
    QWidget* form = &openAs("dept");
    EXPECT_EQ(columnTexts(rounds(*form), "标题"), (Texts{"二期", "三期"}));
    for (const char* name : {"TeButton1", "TeButton5", "TeButton10", "TeButton11"})
        EXPECT_FALSE(find(*form, name).isVisible()) << name;
    inMajorDialog(*form, [&](QWidget& dialog) {
        pick(dialog, "TeDBLookupComboBox1", kComputing);
        EXPECT_EQ(textOf(dialog, "Label9"), "（校区：东校区）（学制：4）（毕业生：10）（未上报）");
        // 131 has 10 graduates, so 11 signed is one too many, and the focus goes to the edit at
        // fault. The next try just fits: 4+3+2+1 = 10.
        save(dialog, "30 11 0 0 0 0 0");
        EXPECT_EQ(told(), Texts{error("已签约人数不能大于该专业毕业人数！")});
        EXPECT_TRUE(hasFocus(dialog, "AdvEdit2"));
        save(dialog, "30 4 3 2 1 6 5");
        save(dialog, "20 5 1 1 0 2 1"); // The next major came up by itself.
        click(dialog, "TeButton2");
    });
    EXPECT_EQ(told(), Texts{info("提交成功！")});
    // A parameter is the column's name followed by the row's index: f10 is f1 of row 0, f101 is
    // f10 of row 1. f8 to f10 have no edit filled here and go out as 0.
    EXPECT_EQ(sent().value(0).join(' '),
              "tj/sbsj sbsj_h=3 yxzy_nf=2026 "
              "yxzy_h0=131 f10=30 f20=4 f30=3 f40=2 f50=1 f60=6 f70=5 f80=0 f90=0 f100=0 "
              "yxzy_h1=132 f11=20 f21=5 f31=1 f41=1 f51=0 f61=2 f71=1 f81=0 f91=0 f101=0 "
              "yxzy_hCnt=2 f1Cnt=2 f2Cnt=2 f3Cnt=2 f4Cnt=2 f5Cnt=2 f6Cnt=2 f7Cnt=2 f8Cnt=2 f9Cnt=2 f10Cnt=2");
    // Sums of the two majors: 10+8 graduates, 30+20 for f1, 4+5 for f2 and so on.
    EXPECT_EQ(totals(*form), "总计 18 50 9 4 3 1 8 6");
    EXPECT_EQ(cellText(rounds(*form), 1, "本科生人数"), "50");

    form = &openAs("office");
    doubleClickCell(rounds(*form), 1, "标题");
    click(*form, "TeButton10");
    EXPECT_EQ(told(), Texts{info("请选择要审核的记录！")});
    clickCell(majors(*form), 2, "选择");
    click(*form, "TeButton11");
    EXPECT_EQ(columnTexts(majors(*form), "审核状态"), (Texts{"", "不通过"}));
    choose(majors(*form), "全选");
    click(*form, "TeButton10");
    EXPECT_EQ(told(), Texts(2, info("提交成功！")));
    // Index 1, because the refusal of 132 was the first submission since sent() was last read.
    // Passing all then overrules that refusal.
    EXPECT_EQ(
        sent().value(1).join(' '),
        "tj/sbsh sbsj_h=3 yxzy_nf=2026 yxzy_h0=131 shzt0=10 yxzy_h1=132 shzt1=10 yxzy_hCnt=2 shztCnt=2");
    EXPECT_EQ(columnTexts(majors(*form), "审核状态"), Texts(2, "通过"));
    EXPECT_TRUE(majors(*form).tickedRows().isEmpty());

    inMajorDialog(openAs("dept"), [&](QWidget& dialog) {
        doubleClickCell(find<Grid>(dialog, "DBAdvStringGrid1"), 2, "专业");
        EXPECT_EQ(textOf(dialog, "AdvEdit1"), "20");
        // The save is refused because the office has passed 132. The submission still goes out,
        // but with no rows in it, so the stored 20 stays.
        save(dialog, "21");
        click(dialog, "TeButton2");
    });
    EXPECT_EQ(told(), (Texts{error("该专业已上报审核通过！"), info("提交成功！")}));
    EXPECT_THAT(sent().value(0), testing::Contains("yxzy_hCnt=0"));
    EXPECT_EQ(stored(), (Texts{"3 131 30 4 3 2 1 6 5 10", "3 132 20 5 1 1 0 2 1 10"}));
}

// Round 3 has a stored row when the selection moves to 三期, which is round 4. What is entered
// afterwards must land in round 4 and leave the row of round 3 as it was.
TEST_F(RoundEntry, OneRoundsRowsAreNeverSentAsAnothers)
{
    report(3, 131, {30, 4, 0, 0, 0, 0, 0});
    QWidget& form = openAs("dept");
    click(form, "TeButton6");
    clickCell(rounds(form), 2, "标题");
    // Breaks the first and then the second request of the click. No dialog handler is set at this
    // point, so the click has to end with the message and must not open the dialog on partly
    // loaded data.
    for (const int request : {1, 2}) {
        wire.breakRequest(request, Fault::ServerError);
        click(form, "TeButton2");
        EXPECT_EQ(told(), Texts{error("查询数据失败！", "提交请求失败！")});
    }
    inMajorDialog(form, [&](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "Label1"), "上报项目：三期");
        // One figure is enough: it goes to 111, the first major, and the six edits left blank are
        // stored as 0.
        save(dialog, "7");
        click(dialog, "TeButton2");
    });
    EXPECT_EQ(told(), Texts{info("提交成功！")});
    EXPECT_EQ(stored(), (Texts{"3 131 30 4 0 0 0 0 0 0", "4 111 7 0 0 0 0 0 0 0"}));

    db().exec("delete from y_sbsj");
    click(form, "TeButton3");
    // Throws away the requests logged so far, so that the check below sees those of the five
    // clicks alone. With no round left, none of the buttons may ask the server for anything.
    requests();
    for (const char* name : {"TeButton2", "TeButton6", "TeButton7", "TeButton9", "TeButton12"})
        click(form, name);
    EXPECT_TRUE(requests().isEmpty());
}

// 141 has 12 in round 2 and no row in round 3. The typed check leaves a fall against the last
// round to the submission in that case, so 9 can be saved and is refused when TeButton2 is
// clicked.
TEST_F(RoundEntry, TheLastMajorCanBeCorrectedAndAFailedSubmissionLosesNothing)
{
    report(2, 141, {12, 1, 0, 0, 0, 0, 0});
    inMajorDialog(openAs("dept"), [&](QWidget& dialog) {
        pick(dialog, "TeDBLookupComboBox1", kNetworks);
        save(dialog, "9");
        EXPECT_TRUE(hasFocus(dialog, "AdvEdit1"));
        click(dialog, "TeButton2");
        EXPECT_EQ(told(), Texts{error("计算机网络技术专业的用人单位需求总数不能小于上次上报人数（12）！")});
        // TeButton4 brings back the figures of round 2, as the stored 12 and 1 show at the end;
        // nothing is typed here.
        click(dialog, "TeButton4");
        click(dialog, "TeButton1");
        EXPECT_TRUE(hasFocus(dialog, "TeButton2"));

        // Three ways for a submission to fail: the server answers 0, the connection is refused,
        // and the round has ended because its end is set to its start. The entered figures must
        // outlive all three, as the last submission sends them without new typing.
        wire.answerRequest(1, "Integer=0\r\n");
        click(dialog, "TeButton2");
        wire.breakRequest(1, Fault::Refused);
        click(dialog, "TeButton2");
        db().exec("update y_sbsj set jsrq=ksrq where sbsj_h=3");
        click(dialog, "TeButton2");
        EXPECT_EQ(told(), (Texts{error("提交失败！", "0"), error("提交失败！", "提交请求失败！"),
                                 error("提交失败！", "该上报项目不存在或已经结束！")}));
        db().exec("update y_sbsj set jsrq=sysdate() where sbsj_h=3");
        click(dialog, "TeButton2");
    });
    EXPECT_EQ(told(), Texts{info("提交成功！")});
    EXPECT_EQ(stored(), Texts{"3 141 12 1 0 0 0 0 0 0"});
}

// Of the three rows, 111 is good (2+1 signed or studying on, for 3 graduates), 133 does not belong
// to this department, and 132 falls from 10 to 9. A row that is refused does not hold back the
// others.
TEST_F(RoundEntry, AnImportStoresGoodRowsListsTheOthersAndRefreshesTheEdits)
{
    report(3, 111, {1, 0, 0, 0, 0, 0, 0});
    report(2, 132, {10, 0, 0, 0, 0, 0, 0}); // Binds the import although this round has no row of 132.
    inMajorDialog(openAs("dept"), [&](QWidget& dialog) {
        willImportRows({{111, "计算机应用", 8, 2, 1, 0, 0, 1, 1},
                        {133, "英语", 1, 1, 1, 1, 1, 1, 1},
                        {132, "软件", 9, 0, 0, 0, 0, 0, 0}});
        click(dialog, "TeButton6");
        EXPECT_EQ(told(), Texts{plain("导入数据完成！")});
        EXPECT_EQ(textOf(dialog, "Memo1"),
                  "专业号：133\n专业：英语\n错误原因：无此专业！\n"
                  "专业号：132\n专业：软件\n错误原因：用人单位需求总数小于上次上报人数（10）！");
        shot(dialog, "rounds-import-errors");
        click(dialog, "TeButton1"); // Saves what the edits show.

        click(dialog, "TeCheckBox1");
        EXPECT_EQ(textOf(dialog, "TeDBLookupComboBox1"), kComputing);
        // The import stops at "2.5" with a message, yet the row of 131 before it is kept: it shows
        // in the edits and is stored, while 132 is not.
        willImportRows({{131, "计科", 5, 0, 0, 0, 0, 0, 0}, {132, "软件", "2.5", 0, 0, 0, 0, 0, 0}});
        click(dialog, "TeButton6");
        EXPECT_EQ(told(), (Texts{plain("导入数据完成！"), error("“2.5”不是有效的整数！")}));
        EXPECT_EQ(textOf(dialog, "AdvEdit1"), "5");
        click(dialog, "TeButton2");
    });
    EXPECT_EQ(told(), Texts{info("提交成功！")});
    EXPECT_EQ(stored(), (Texts{"3 111 8 2 1 0 0 1 1 0", "3 131 5 0 0 0 0 0 0 0"}));
}

// Major 0 stands for the institution itself. Round 1 holds 99 throughout, so figures taken from
// the wrong round would show at once; those of round 2 are expected.
TEST_F(RoundEntry, TheInstitutionsFiguresStartFromThePreviousRound)
{
    report(1, 0, {99, 99, 99, 99, 99, 99, 0});
    report(2, 0, {1, 20, 300, 4, 50, 600, 0});
    QWidget& form = openAs("office");
    onDialog("上报院校数据", [&](QWidget& dialog) {
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{error("数据不能为空，没有时请填0！")});
        click(dialog, "TeButton3");
        // AdvEdit5 is f1 and AdvEdit6 is f2 here. The entry for f2 is below the 20 of round 2, and
        // 21 is then accepted.
        enter(dialog, "2 -19", 5);
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{error("大型校园招聘会单位数量不能小于上次上报数（20）！")});
        enter(dialog, "21", 6);
        press(find(dialog, "AdvEdit6"), Qt::Key_Return);
        EXPECT_TRUE(hasFocus(dialog, "AdvEdit7"));
        shot(dialog, "rounds-institution");
        click(dialog, "TeButton1");
    });
    click(form, "TeButton1");
    EXPECT_EQ(told(), Texts{info("提交成功！")});
    EXPECT_EQ(
        sent().value(0).join(' '),
        "tj/sbsj sbsj_h=3 yxzy_hCnt=1 yxzy_h0=0 yxzy_nf=2026 f1Cnt=1 f10=2 f2Cnt=1 f20=21 f3Cnt=1 f30=300 "
        "f4Cnt=1 f40=4 f5Cnt=1 f50=50 f6Cnt=1 f60=600 f7Cnt=1 f70=0 f8Cnt=1 f80=0 f9Cnt=1 f90=0 "
        "f10Cnt=1 f100=0");
    EXPECT_EQ(stored(), Texts{"3 0 2 21 300 4 50 600 0 0"});
    EXPECT_EQ(cellText(rounds(form), 1, "单位数量"), "21");
}

using RoundsDemo = ClientTest;

// Runs on the demo data as it stands and takes the pictures of the screens. Apart from the three
// review states it checks little; it mainly proves that each dialog opens under its title.
TEST_F(RoundsDemo, ShowsEveryReviewStateOnEveryScreen)
{
    logIn();
    QWidget& form = openForm("就业进展数据上报");
    click(form, "TeButton6");
    EXPECT_THAT(columnTexts(RoundsTest::majors(form), "审核状态"),
                testing::IsSupersetOf(Texts{"", "通过", "不通过"}));
    shot(form, "rounds-form");
    const std::tuple<const char*, const char*, const char*> screens[]{
        {"TeButton2", "上报专业数据", "rounds-majors"},
        {"TeButton12", "未上报专业列表", "rounds-unreported"},
        {"TeButton5", "打印预览", "rounds-print-institution"},
        {"TeButton7", "打印预览", "rounds-print-majors"}};
    for (const auto& [button, title, picture] : screens) {
        // The init capture makes a copy of `picture`, since a structured binding cannot be
        // captured by name in every C++ standard.
        onDialog(title, [picture = picture](QWidget& dialog) { shot(dialog, picture); });
        click(form, button);
    }
    onDialog("以往上报数据", [&](QWidget& dialog) {
        click(dialog, "TeButton1");
        doubleClickCell(RoundsTest::rounds(dialog), 1, "标题");
        shot(dialog, "rounds-past");
        pick(dialog, "ComboBox2", "专科（高职）生");
        // Set from within the outer handler, because the preview opens on top of the dialog of
        // past rounds.
        onDialog("打印预览", [](QWidget& preview) { shot(preview, "rounds-print-college"); });
        click(dialog, "TeButton4");
    });
    click(form, "TeButton4");
}

} // namespace
} // namespace kovra::test
