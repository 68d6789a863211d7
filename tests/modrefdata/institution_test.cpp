/*
 * Drives the client's forms for institution data, classes, staff and code table exports through
 * their widgets, and compares what comes out at three places: the message boxes, the requests
 * sent, and the grid or database. The fixture logs in before each of its tests, while the byte
 * limits are checked on plain rows without it. Reading told() or sent() also empties it, so each
 * expectation covers just what happened since the last reading. Dialog handlers and answers are
 * registered before the click that needs them.
 */
#include "framework/core/tools.h"
#include "modules/modrefdata/institution_rules.h"
#include "platform/widgets/desktop.h"
#include "platform/widgets/tree_combo.h"
#include "tests/support/client_test.h"
#include "tests/support/wizards.h"

#include <QDateEdit>

namespace kovra::test {
namespace {

using pub::tools::rvToString;

class Institution : public ClientTest
{
protected:
    void SetUp() override { logIn(); }
};

TEST_F(Institution, AChangedTelephoneIsThereAfterReopening)
{
    // The odd spaces and the line break are there to show that fields nobody edits go back exactly
    // as stored: the request below still has " 概况\r\n二 " and "周敏 " with their blanks.
    db().exec(
        "update y_yx set dq_h=420111,xxgk=' 概况'||char(13,10)||'二 ',xssqpqlxr='周敏 '"); // Not in the tree.
    QWidget& form = openForm("设置院校信息");
    // The form opens read-only. TeSpeedButton1 starts editing, yet DBAdvEdit1 stays disabled even
    // then.
    EXPECT_FALSE(isEnabled(form, "DBAdvEdit6"));
    click(form, "TeSpeedButton1");
    EXPECT_FALSE(isEnabled(form, "DBAdvEdit1"));
    // Typed text, unlike untouched text, is trimmed: the request carries lxdh=027-1.
    type(form, "DBAdvEdit6", " 027-1 ");
    auto& region = find<TreeCombo>(form, "AdvTreeComboBox1");
    // A key typed into the box must not alter the region either. The request still says
    // dq_h=420111, and the box still shows the region's name afterwards.
    press(region, Qt::Key_X);
    region.dropDown();
    press(*region.tree(), Qt::Key_Escape); // Leaves the tree, which lacks the region, without a choice.
    click(form, "TeSpeedButton2");
    EXPECT_EQ(told(), Texts{info("修改成功！")});
    EXPECT_EQ(
        sent(),
        QList<Texts>({{"yxres/modifyyx", "dq_h=420111", "yx_mc=云泽大学", "lxdz=湖北省武汉市洪山区云泽路1号",
                       "lxr=周敏", "lxdh=027-1", "http=https://www.example.edu", "email=jyb@example.edu",
                       "xxgk= 概况\r\n二 ", "yxgbm=19101", "yzbm=430070", "bdlxr=邓文博 027-55500104",
                       "sqxglxr=许芳 027-55500103", "xssqpqlxr=周敏 ", "xssqzhlxr=", "fax=027-55500199",
                       "lastmodify=2026-05-18 09:30:00"}}));
    // The label takes over the very time that the request sent as lastmodify.
    EXPECT_EQ(textOf(form, "Label1"), "2026-05-18 09:30:00");
    EXPECT_EQ(textOf(form, "AdvTreeComboBox1"), "湖北省武汉市洪山区");

    closeForm(form);
    // Only a form opened anew shows that the number was stored and not merely left in the widget.
    EXPECT_EQ(textOf(openForm("设置院校信息"), "DBAdvEdit6"), "027-1");
}

TEST_F(Institution, ARefusedChangeStaysUntilItIsCancelled)
{
    QWidget& form = openForm("设置院校信息");
    shot(form, "refdata-institution");
    click(form, "TeSpeedButton1");
    // The name picked here turns into its key in the request, dq_h=420500.
    pick(form, "AdvTreeComboBox1", "湖北省宜昌市");
    shot(form, "refdata-institution-editing");
    type(form, "DBMemo4", "何志远");
    shot(form, "refdata-institution-contacts");
    // Counts from here on, so the next request, the one for saving, loses its session. It still
    // shows up in sent(), but the user is told the text of -10.
    wire.breakRequest(1, Fault::SessionLost);
    click(form, "TeSpeedButton2");
    EXPECT_EQ(told(), Texts{error(rvToString(-10))});
    EXPECT_EQ(sent().first()[1], "dq_h=420500");
    // A refusal leaves the form as typed, so the user can save again without entering everything
    // twice.
    EXPECT_EQ(textOf(form, "DBMemo4"), "何志远");

    // Cancelling brings back the loaded values, for the memo as well as for the region.
    click(form, "TeSpeedButton3");
    EXPECT_EQ(textOf(form, "DBMemo4"), "");
    EXPECT_EQ(textOf(form, "AdvTreeComboBox1"), "湖北省武汉市");
}

TEST_F(Institution, WithoutItsRegionTheRecordCannotBeSubmitted)
{
    // Unlike 420111 in the first test, which still let the record load, region 1 leaves the form
    // with an empty name.
    db().exec("update y_yx set dq_h=1");
    QWidget& form = openForm("设置院校信息");
    EXPECT_EQ(textOf(form, "DBAdvEdit1"), "");
    click(form, "TeSpeedButton1");
    type(form, "DBAdvEdit6", "027-1");
    type(form, "DBMemo1", "周敏");
    click(form, "TeSpeedButton2");
    // The name is the first rule to fail, and a failed rule stops the save before any request goes
    // out.
    EXPECT_EQ(told(), Texts{warning("院校名称不能为空！")});
    EXPECT_EQ(sent(), QList<Texts>());
    click(form, "TeSpeedButton3");
    // Cancelling also ends the editing, which makes the edit button available again.
    EXPECT_TRUE(isEnabled(form, "TeSpeedButton1"));
}

TEST(InstitutionRules, LimitsCountBytes)
{
    // Passes all the rules: the three required fields are filled and the texts with a limit are
    // left empty. Each case then spoils or fills just the fields it is about.
    const Row valid(
        {{"yx_mc"}, {"yxgbm"}, {"dq_mc"}, {"xxgk"}, {"bdlxr"}, {"sqxglxr"}, {"xssqpqlxr"}, {"xssqzhlxr"}},
        {{"yx_mc", "甲"}, {"yxgbm", "1"}, {"dq_mc", "乙"}});
    // One such character takes two bytes in GBK, so 500 of them make 1000 bytes.
    const QString thousandBytes(500, u'字');
    // The first two cases break several rules at once and fix their order: name, then country
    // code, then place. The profile holds 2000 bytes and a blank at its end counts, so 2001 fail.
    // A contact holds 1000 bytes after trimming: 1002 with blanks around them pass, 1001 without
    // any fail.
    const std::pair<FieldValues, QString> cases[]{
        {{{"yx_mc", " "}, {"yxgbm", ""}}, "院校名称不能为空！"},
        {{{"yxgbm", ""}, {"dq_mc", ""}}, "院校国家代码不能为空！"},
        {{{"dq_mc", ""}}, "所在地不能为空！"},
        {{{"xxgk", thousandBytes.repeated(2)}, {"bdlxr", concat(" ", thousandBytes, " ")}}, ""},
        {{{"xxgk", concat(thousandBytes.repeated(2), " ")}}, "院校概况不能超过1000个字！"},
        {{{"xssqzhlxr", concat(thousandBytes, "a")}}, "学生申请暂缓就业联系人不能超过500个字！"},
    };
    for (const auto& [values, fault] : cases) {
        // A fresh copy for each case keeps the values of one from leaking into the next.
        Row record = valid;
        record.set(values);
        EXPECT_EQ(refdata::institutionFault(record), fault);
    }
}

TEST_F(Institution, AddsRenamesAndDeletesAClass)
{
    QWidget& form = openForm("班级信息管理");
    Grid& grid = find<Grid>(form, "DBAdvStringGrid1");
    // Must be registered before the menu entry is chosen, since the handler runs while the dialog
    // is open.
    onDialog("增加班级", [](QWidget& dialog) {
        // The dialog stays open after a failure, so one handler can try three names: the blank one
        // is stopped with a warning, the existing one is refused with -40, and the last is trimmed
        // and accepted.
        for (const char* name : {" ", "英语1班", " 英语3班 "}) {
            type(dialog, "AdvEdit1", name);
            shot(dialog, "refdata-class");
            press(find(dialog, "AdvEdit1"), Qt::Key_Return);
        }
    });
    choose(grid, "增加");
    EXPECT_EQ(told(),
              Texts({warning("请输入班级名称！"), error("增加失败！", rvToString(-40)), info("增加成功！")}));
    EXPECT_EQ(sent().last(), Texts({"yxres/addyxbj", "yxbj_mc=英语3班", "bynf=2026"}));
    EXPECT_EQ(textOf(form, "TeLabel2"), "2026年有班级17个");
    shot(form, "refdata-classes");

    // The key is given out on insertion, so it is read back here for use in the expected requests.
    const QString key =
        "yxbj_h=" + db().value("select yxbj_h from y_yxbj where yxbj_mc='英语3班'").toString();
    onDialog("修改班级", [](QWidget& dialog) {
        type(dialog, "AdvEdit1", "翻译班");
        click(dialog, "TeButton1");
    });
    // Grid rows count from 1, and the new class is the last of the 17.
    doubleClickCell(grid, 17, "班级名称");
    for (const char* name : {"英语1班", "翻译班"}) { // The first has students.
        // Each deletion asks once, so each pass needs an answer of its own.
        willAnswer("确定要删除该记录吗？", Answer::Yes);
        choose(openMenu(grid, rowOf(grid, "班级名称", name), "班级名称"), "删除");
    }
    EXPECT_EQ(told(), Texts({info("修改成功！"), error("删除失败！", rvToString(-30)), info("删除成功！")}));
    // The refused deletion was sent too: it is the server's -30 that keeps class 1331, not a check
    // in the client.
    EXPECT_EQ(sent(), QList<Texts>({{"yxres/modifyyxbj", key, "yxbj_mc=翻译班", "bynf=2026"},
                                    {"yxres/deleteyxbj", "yxbj_h=1331"},
                                    {"yxres/deleteyxbj", key}}));
    EXPECT_EQ(textOf(form, "TeLabel2"), "2026年有班级16个");

    // Picking an earlier year fills another label than the current year's.
    pick(form, "cbnf", "2024");
    EXPECT_EQ(textOf(form, "TeLabel3"), "2024年有班级8个");
    shot(form, "refdata-classes-past");
}

TEST_F(Institution, WithoutAClassThereIsNothingToRenameOrDelete)
{
    db().exec("delete from y_yxbj");
    // Renaming and deleting need a row to work on, so an empty grid leaves adding as the one entry
    // enabled.
    EXPECT_EQ(enabledEntries(openMenu(find(openForm("班级信息管理"), "DBAdvStringGrid1"))), Texts{"增加"});
}

TEST_F(Institution, AddsChangesAndDeletesAStaffMember)
{
    QWidget& form = openForm("就业工作人员");
    const Grid& grid = find<Grid>(form, "DBAdvStringGrid1");
    // The query is limited to the institution of the login, number 101.
    EXPECT_EQ(requests().last().sql(),
              "select gzry_h,xm,xb,csny,xl,bysj,dw,bm,zw,zc,qssj,bgdh,yddh,kt from y_gzry where yx_h=101");
    // Three clicks on the same button walk through the checks: without a name, without a sex, and
    // then complete. The two failures keep the dialog open.
    onDialog("新增就业工作人员", [](QWidget& dialog) {
        click(dialog, "Button1");
        type(dialog, "AdvEdit1", " 许芳");
        click(dialog, "Button1");
        pick(dialog, "AdvComboBox1", "女");
        find<QDateEdit>(dialog, "DateTimePicker1").setDate({1988, 2, 9});
        type(dialog, "AdvEdit5", "科员");
        click(dialog, "Button1");
    });
    click(form, "TeButton1");
    EXPECT_EQ(told(), Texts({error("请输入姓名！"), error("请选择性别！"), info("增加成功！")}));
    // Each field travels as a numbered value with its count, such as xm0 and xmCnt, even when
    // empty. The name keeps its leading blank, and 女 becomes 2. The placeholder is the one field
    // that differs between the insertion and the update.
    const QString record =
        "xm0= 许芳&xmCnt=1&xl0=&xlCnt=1&dw0=&dwCnt=1&bm0=&bmCnt=1&zw0=%1&zwCnt=1&zc0=&zcCnt=1"
        "&bgdh0=&bgdhCnt=1&yddh0=&yddhCnt=1&kt0=&ktCnt=1&xb0=2&xbCnt=1&csny0=1988-02-09&csnyCnt=1"
        "&bysj0=&bysjCnt=1&qssj0=&qssjCnt=1";
    EXPECT_EQ(sent().value(0).join('&'), "yxres/gzry/insert&" + record.arg("科员"));
    EXPECT_EQ(columnTexts(grid, "性别"), Texts({"女", "男", "男", "女"}));
    shot(form, "refdata-staff");

    onDialog("修改就业工作人员信息", [this](QWidget& dialog) {
        type(dialog, "AdvEdit5", "副主任");
        shot(dialog, "refdata-staff-member");
        // The first click on the button fails and leaves the dialog open with its input, and the
        // second sends the same again.
        wire.breakRequest(1, Fault::SessionLost);
        click(dialog, "Button1");
        click(dialog, "Button1");
    });
    click(form, "TeButton2");
    EXPECT_EQ(told(), Texts({error("修改失败！", rvToString(-10)), info("修改成功！")}));
    // Index 1 is the second attempt, as the one that failed comes first. An update repeats the
    // whole record and adds the key.
    EXPECT_EQ(sent().value(1).join('&'),
              "yxres/gzry/update&" + record.arg("副主任") + "&gzry_h0=5&gzry_hCnt=1");
    // The added person is in row 4 and was still the current row, so the change went there without
    // a selection.
    EXPECT_EQ(cellText(grid, 4, "职务"), "副主任");
    EXPECT_EQ(db().value("select zw from y_gzry where gzry_h=5"), "副主任");

    willAnswer("确定要删除该工作人员信息吗？\n 许芳", Answer::Yes);
    click(form, "TeButton3");
    EXPECT_EQ(sent(), QList<Texts>({{"yxres/gzry/delete", "gzry_h0=5", "gzry_hCnt=1"}}));
    // Empties the table behind the client's back: the grid still shows 何志远, but the server no
    // longer finds the person. A refused deletion must leave the grid at its three rows.
    db().exec("delete from y_gzry");
    willAnswer("确定要删除该工作人员信息吗？\n何志远", Answer::Yes);
    click(form, "TeButton3");
    EXPECT_EQ(told(), Texts({info("删除成功！"), error("删除失败！", "没有这个工作人员")}));
    EXPECT_EQ(grid.table().recordCount(), 3);
}

TEST_F(Institution, ADateNobodyEnteredStaysEmpty)
{
    QWidget& form = openForm("就业工作人员");
    const Grid& grid = find<Grid>(form, "DBAdvStringGrid1");
    const QStringList pickers{"DateTimePicker1", "DateTimePicker2", "DateTimePicker3"};
    onDialog("新增就业工作人员", [&](QWidget& dialog) {
        // The pickers always hold some date inside, so an unset one is recognised by its text.
        for (const QString& picker : pickers)
            EXPECT_EQ(textOf(dialog, picker), "未填写") << picker.toStdString();
        type(dialog, "AdvEdit1", "严明");
        pick(dialog, "AdvComboBox1", "男");
        auto& born = find<QDateEdit>(dialog, "DateTimePicker1");
        press(born, Qt::Key_Up); // Steps from today, not from the stand-in for none.
        // One step may move a day, a month or a year, and a year has up to 366 days.
        EXPECT_LE(std::abs(born.date().daysTo(today())), 366);
        // Delete takes the date away again, so this person is saved without any of the three.
        press(born, Qt::Key_Delete);
        EXPECT_EQ(textOf(dialog, "DateTimePicker1"), "未填写");
        shot(dialog, "refdata-staff-new");
        click(dialog, "Button1");
    });
    click(form, "TeButton1");
    EXPECT_EQ(told(), Texts{info("增加成功！")});
    const Texts request = sent().value(0);
    // An empty date is still sent, as a name with nothing behind the equals sign.
    for (const char* date : {"csny0=", "bysj0=", "qssj0="})
        EXPECT_TRUE(request.contains(date)) << date;
    const int row = rowOf(grid, "姓名", "严明");
    for (const char* column : {"出生年月", "毕业时间", "从事就业工作起始时间"})
        EXPECT_EQ(cellText(grid, row, column), "") << column;
    // The first value that is not null would be returned here, so null proves all three columns
    // empty at once.
    EXPECT_TRUE(db().value("select coalesce(csny,bysj,qssj) from y_gzry where xm='严明'").isNull());

    onDialog("修改就业工作人员信息", [&](QWidget& dialog) {
        for (const QString& picker : pickers)
            EXPECT_EQ(textOf(dialog, picker), "未填写") << picker.toStdString();
        // Setting one date must not fill in the others: csny0 is still empty in the update.
        find<QDateEdit>(dialog, "DateTimePicker2").setDate({2010, 7, 1});
        click(dialog, "Button1");
    });
    click(form, "TeButton2");
    EXPECT_EQ(told(), Texts{info("修改成功！")});
    const Texts changed = sent().value(0);
    EXPECT_TRUE(changed.contains("bysj0=2010-07-01 00:00:00"));
    EXPECT_TRUE(changed.contains("csny0="));
    EXPECT_EQ(cellText(grid, row, "毕业时间"), "2010-07-01");
}

TEST_F(Institution, AKeyThatIsNoNumberNeverReachesSql)
{
    // The key of the institution ends up in the text of queries. One that is not a number has to
    // fail in the client, before any request is made.
    pub::svr->getContext()->setAttribute("login.yx_h", "101 or 1=1");
    EXPECT_FALSE(isEnabled(openForm("就业工作人员"), "TeButton1"));
    EXPECT_TRUE(told().value(0).startsWith(error("查询就业管理人员信息失败！")));
    EXPECT_TRUE(requests().isEmpty());
}

TEST_F(Institution, ExportsEachCodeTable)
{
    // Student 4 gets a code of only four characters and student 5 no unit. That leaves 1 and 2
    // under A and 3 under B, which gives the totals 2 and 1 checked at the end. The last update
    // leaves a single visible row in c_zgdw_data.
    db().script(
        "update p_pq set dwzzjgdm=null;"
        "update p_pq set dwzzjgdm=decode(xsda_h,4,'1234','123456789'),tjjtdw=decode(xsda_h,3,'B',5,null,'A')"
        " where xsda_h<=5;"
        "update c_zgdw_data set hidden=1 where zgdw_h<>(select min(zgdw_h) from c_zgdw_data where hidden=0)");
    QWidget& form = openForm("码表导出");
    click(form, "TeButton1");
    EXPECT_EQ(told(), Texts{error("请选择要导出的码表！")});

    // Takes the expected sizes from the database itself, so they follow the test data.
    const auto count = [this](const QString& rows) {
        return db().value("select count(*) from " + rows).toInt();
    };
    // Table to pick, a column its export must have, and the number of rows expected.
    const std::tuple<QString, QString, int> cases[]{
        {"地区码表", "名称", count("c_dq")},
        {"派遣行业码表", "名称", count("c_hy_pq")},
        {"职业类型码表", "名称", count("c_zylx")},
        {"专业代码码表", "代码", count("y_yxzy_gb where nf=2026")},
        {"主管单位码表", "地区号", 1},
        {"单位类型码表", "说明", count("c_yrdw")},
        {"单位组织机构代码", "上报数", 2},
    };
    for (const auto& [table, column, rows] : cases) {
        pick(form, "ComboBox1", table);
        // The target has to be arranged before the click, and each table gets its own file.
        willExport(*this, path(table + ".xlsx"));
        click(form, "TeButton1");
        EXPECT_EQ(told(), Texts{info("导出完毕！")});
        EXPECT_EQ(readExported(path(table + ".xlsx")).texts(column).size(), rows) << table;
    }
    EXPECT_EQ(readExported(path("单位组织机构代码.xlsx")).texts("上报数"), Texts({"2", "1"}));
    shot(form, "refdata-code-tables");
}

} // namespace
} // namespace kovra::test
