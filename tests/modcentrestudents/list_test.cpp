/*
 * Drives the student list form and the graduate query form through their widgets, then compares
 * what the screen shows with direct SQL counts, with the requests sent and with the stored rows. A
 * test usually opens the list first, because the shared form and grid pointers are used by the
 * steps that search, list keys and open menus. Dialog handlers, answers to questions and file
 * choices are registered before the click or key press that triggers them. Reading the recorded
 * requests also clears them, so a bare call marks the point from which traffic is checked.
 */
#include "tests/modcentrestudents/centre_test.h"
#include "tests/support/pdf.h"

#include <QListWidget>

namespace kovra::test {
namespace {

using CentreList = CentreTest;

/// The records of the clerk's scope: the authority's institutions and the undergraduate and college levels.
constexpr char kScope[] = "select count(*) from p_pq p join y_yx y on y.yx_h=p.yx_h1 join y_yxzy z on"
                          " z.yx_h=p.yx_h1 and z.yxzy_h=p.yxzy_h1 and z.yxzy_nf=p.yxzy_nf1"
                          " where y.gxjg_h=1 and mod(z.bxcc_h,100) between 25 and 49 and ";

// Follows one record through its whole life in the list: search, narrow, add, find again, delete.
// The later steps rely on the rows left by the earlier ones, so their order matters.
TEST_F(CentreList, SearchesFiltersAddsAndDeletes)
{
    openList();
    EXPECT_EQ(textOf(*form, "StaticText2"), "操作对象：本专科数据");
    EXPECT_EQ(titles(*grid).size(), 51); // The clerk's key 3 sees the family's contacts too.
    EXPECT_TRUE(rows().isOpen());
    EXPECT_TRUE(rows().isEmpty());
    shot(*form, "centre-list-empty");
    // On an empty list, of the commands that need rows only "增加" is offered.
    EXPECT_EQ(enabledEntries(openMenu(*grid)),
              QStringList({"增加", "取消绑定", "修改就业方案", "打印报到证", "搜索重复学生记录",
                           "资格审查协查", "设定显示字段", "全否"}));

    // Drops the requests made while the form opened, so that search[0] below is the search itself.
    requests();
    condition("姓名", "like", "张");
    // kScope ends in "and ", so the text appended here completes the statement. mod(bxcc_h,100)
    // keeps the wanted levels: 1131 gives 31 and is in, 1111 gives 11 and 1161 gives 61, and both
    // are out.
    const int named = db().value(QString(kScope) + "p.xm like '%张%' and p.yxzy_nf1=2026").toInt();
    ASSERT_GT(named, 0);
    EXPECT_EQ(rows().recordCount(), named);
    EXPECT_EQ(count(), concat("当前学生记录数：", named, "条"));
    const QList<SeenRequest> search = requests();
    ASSERT_FALSE(search.isEmpty());
    // The values follow the order of the question marks: gxjg_h, the name with percent signs put
    // around the typed word, then the year from the form's own box. The level bounds stand in the
    // SQL as literals and take no parameter.
    EXPECT_EQ(search[0].params(), QStringList({"1", "%张%", "2026"}));
    // For whole numbers, >=25 and <50 selects the same levels as "between 25 and 49" in kScope, so
    // the two counts can be compared.
    EXPECT_TRUE(
        search[0].sql().contains(" where yx.gxjg_h=? and mod(zy.bxcc_h,100)>=25 and mod(zy.bxcc_h,100)<50"
                                 " and p.xm like ? and p.yxzy_nf1=? order by yx.px_h"));
    shot(*form, "centre-list");
    EXPECT_TRUE(enabledEntries(openMenu(*grid, 1, "民族")).contains("批量修改民族"));
    EXPECT_FALSE(enabledEntries(openMenu(*grid, 1, "姓名")).contains("批量修改"));

    condition("性别", "=", "女", "RadioButton2");
    // RadioButton2 narrows the rows already loaded, so nothing goes to the server. The log was
    // emptied when the search was read above, so any entry here would come from this condition.
    EXPECT_TRUE(requests().isEmpty());
    EXPECT_THAT(columnTexts(*grid, "性别"), testing::Each(QString("女")));
    EXPECT_EQ(count(), concat("当前学生记录数：", rows().recordCount(), "条"));
    EXPECT_LT(rows().recordCount(), named);
    // Conditions applied to the loaded rows are listed in ListBox2, apart from those of the server
    // search, which go to ListBox1.
    EXPECT_EQ(find<QListWidget>(*form, "ListBox2").item(0)->text(), "性别 = 女");

    // The handler has to be in place before "增加" is chosen further down, since that command opens
    // the dialog and the handler is what fills it in and submits it.
    onDialog("增加学生记录", [](QWidget& dialog) {
        EXPECT_TRUE(hasFocus(dialog, "KvAdvTreeCombo5"));
        EXPECT_TRUE(isEnabled(dialog, "CheckBox2"));
        fillNewRecord(dialog);
        fill(dialog, "奖惩情况", "校级一等奖学金");
        fill(dialog, "在校曾担任职务", "学习委员");
        shot(dialog, "centre-editor-optional");
        click(dialog, "CheckBox2");
        shot(dialog, "centre-editor");
        click(dialog, "TeButton1");
    });
    choose(openMenu(*grid, 1, "姓名"), "增加");
    EXPECT_EQ(told(), Texts{info("增加成功！\n资格审查成功！\n生成报到证成功！")});
    const QList<Texts> added = sent();
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added[0].value(0), "xsyhgl/addxszl");
    EXPECT_EQ(added[0].size(), 46); // The action and its 45 fields.
    // Index 0 holds the action, so the fields occupy 1 to 45. mid(1, 3) reads the first three and
    // mid(41) the last five, 41 to 45; a field added or moved on the form shifts these positions.
    EXPECT_EQ(added[0].mid(1, 3), QStringList({"xm=林小雨", "xb=2", "sfz_h=420111200403151226"}));
    EXPECT_EQ(added[0].mid(28, 2), QStringList({"jcqk=校级一等奖学金", "zxcdrzw=学习委员"}));
    EXPECT_EQ(added[0].mid(41), QStringList({"sfsctg=1", "sfscbdz=1", "initpq=0", "knslb_h=0", "yx_h=101"}));
    // The test does not know the new record's key beforehand, so it looks it up by the sfz_h it
    // has just submitted.
    const int key = db().value("select xsda_h from p_pq where sfz_h='420111200403151226'").toInt();
    const int row = rowOfKey(key);
    EXPECT_EQ(cellText(*grid, row, "派遣状态"), "通过校验");
    EXPECT_EQ(cellText(*grid, row, "学历"), "本科生");
    // The number is the year followed by the key padded with zeros to eight digits: key 1234 would
    // give 202600001234.
    EXPECT_EQ(stored(key, "bdz_h").toString(), concat("2026", QString::number(key).rightJustified(8, '0')));
    EXPECT_EQ(stored(key, "rxsj").toString(), "2022-09-01 00:00:00");

    // An exact match on the new name leaves a single row, so the delete below, aimed at row 1,
    // cannot hit another student.
    condition("姓名", "=", "林小雨");
    ASSERT_EQ(rows().recordCount(), 1);
    EXPECT_EQ(cellText(*grid, 1, "派遣状态"), "通过校验");

    willAnswer("确定要删除该该学生记录吗？", Answer::Yes);
    choose(openMenu(*grid, 1, "姓名"), "删除");
    EXPECT_EQ(told(), Texts{info("删除成功！")});
    EXPECT_TRUE(rows().isEmpty());
    // An invalid value means that no row with this key is left in the table, so the record is gone
    // from the database as well as from the grid.
    EXPECT_FALSE(stored(key, "xsda_h").isValid());
}

TEST_F(CentreList, TheDeleteKeyDeletesTheCurrentRecordAsTheMenuDoes)
{
    // Picks two records that have no bound xshy_h. The ordering makes the choice repeatable, and
    // the size check stops the test before it indexes a missing row.
    const RowSet unbound = db().select(
        "select xsda_h from p_pq where yx_h1=101 and yxzy_h1=133 and yxzy_nf1=2026 and xsda_h not in"
        " (select da_h from xs_xsda where xshy_h is not null) order by xsda_h limit 2");
    ASSERT_EQ(unbound.size(), 2);
    const int kept = unbound[0].integer("xsda_h");
    const int deleted = unbound[1].integer("xsda_h");
    openList();
    listKeys({kept, deleted});
    // The Delete key works on the current record, so the click decides which of the two goes; the
    // other must survive.
    clickCell(*grid, rowOfKey(deleted), "姓名");
    requests();

    // Answering No must leave everything as it was: no message, no request and still two rows. The
    // requests of listing were dropped just above for this check.
    willAnswer("确定要删除该该学生记录吗？", Answer::No);
    press(*grid, Qt::Key_Delete);
    EXPECT_EQ(told(), Texts{});
    EXPECT_TRUE(requests().isEmpty());
    EXPECT_EQ(rows().recordCount(), 2);

    willAnswer("确定要删除该该学生记录吗？", Answer::Yes);
    press(*grid, Qt::Key_Delete);
    EXPECT_EQ(told(), Texts{info("删除成功！")});
    EXPECT_EQ(sent(), QList<Texts>{Texts({"xsyhgl/deletexszl", concat("xsda_h=", deleted)})});
    ASSERT_EQ(rows().recordCount(), 1);
    // Records are counted from 1, so this is the one remaining row. The assertion on the count
    // before it keeps this read within range.
    EXPECT_EQ(rows().record(1).integer("xsda_h"), kept);
    EXPECT_FALSE(stored(deleted, "xsda_h").isValid());
    EXPECT_EQ(count(), "当前学生记录数：1条");
}

TEST_F(CentreList, TheDeleteKeyDeletesWhicheverModifierIsHeldAndOnTheKeypad)
{
    // The query below takes five keys, one for each entry here. Adding a modifier means raising
    // its limit too, or the size assertion fails.
    const QList<Qt::KeyboardModifiers> modifiers{Qt::ShiftModifier, Qt::KeypadModifier, Qt::ControlModifier,
                                                 Qt::AltModifier, Qt::ShiftModifier | Qt::KeypadModifier};
    QList<int> keys;
    for (const Row& student : db().select("select xsda_h from p_pq where yx_h1=101 and yxzy_h1=133 and"
                                          " yxzy_nf1=2026 and xsda_h not in"
                                          " (select da_h from xs_xsda where xshy_h is not null)"
                                          " order by xsda_h limit 5"))
        keys.append(student.integer("xsda_h"));
    ASSERT_EQ(keys.size(), modifiers.size());
    openList();
    listKeys(keys);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(concat("modifiers ", int(modifiers[i])));
        // Each deletion moves the remaining rows, so the row is looked up by key on every pass
        // instead of being kept from the start.
        clickCell(*grid, rowOfKey(keys[i]), "姓名");
        willAnswer("确定要删除该该学生记录吗？", Answer::Yes);
        press(*grid, Qt::Key_Delete, modifiers[i]);
        EXPECT_EQ(told(), Texts{info("删除成功！")});
        EXPECT_FALSE(stored(keys[i], "xsda_h").isValid());
        // With five keys the expected counts run 4, 3, 2, 1, 0.
        EXPECT_EQ(rows().recordCount(), keys.size() - i - 1);
    }
}

TEST_F(CentreList, TheWorkingYearStepsByItsArrowsWithinWhatTheBoxHolds)
{
    openList();
    QWidget& arrows = find(*form, "UpDown1");
    QWidget& year = find(*form, "AdvEdit3");
    EXPECT_EQ(textOf(*form, "AdvEdit3"), "2026");
    click(arrows, "up");
    // Clears what came before, so that the first request read below belongs to the search made
    // with the stepped year.
    requests();
    condition("姓名", "like", "张");
    const QList<SeenRequest> search = requests();
    ASSERT_FALSE(search.isEmpty());
    EXPECT_EQ(search[0].params().last(), "2027") << "the year stepped to";
    // The box holds 2027 after the click on the up arrow, so two presses of Down give 2025. This
    // also shows that the keyboard steps the same value as the arrows.
    press(year, Qt::Key_Down);
    press(year, Qt::Key_Down);
    EXPECT_EQ(textOf(*form, "AdvEdit3"), "2025");
    // The range starts at 2006, and the box holds four digits; an empty box starts the range.
    const std::tuple<QString, QString, QString> ends[]{
        {"2006", "down", "2006"}, {"9999", "up", "9999"}, {"", "up", "2006"}};
    // At either end a step leaves the year unchanged. From an empty box, up gives 2006 itself and
    // not 2007.
    for (const auto& [typed, arrow, stepped] : ends) {
        type(*form, "AdvEdit3", typed);
        click(arrows, arrow);
        EXPECT_EQ(textOf(*form, "AdvEdit3"), stepped) << typed.toStdString();
    }
}

TEST_F(CentreList, TheConditionRowAsksForWhatIsMissingAndNarrowsWithAnd)
{
    openList();
    requests();
    // The field is checked before the value: with neither given, the message asks for the
    // condition, and once a field is picked it asks for the value. Neither refusal reaches the
    // server.
    click(*form, "TeButton5");
    EXPECT_EQ(told(), Texts{error("请选择条件！")});
    pick(*form, "ComboBox1", "性别");
    click(*form, "TeButton5");
    EXPECT_EQ(told(), Texts{error("请输入要查询的值！")});
    EXPECT_TRUE(requests().isEmpty());

    condition("专业", "like", "英语");
    // Narrowing becomes available once a search has returned rows; the last lines of this test
    // check that it is withdrawn when a search finds none.
    EXPECT_TRUE(isEnabled(*form, "RadioButton3"));
    const int english = rows().recordCount();
    // RadioButton3 adds the condition to the search in force, so ListBox1 grows to three entries
    // and the third is at index 2.
    condition("性别", "=", "女", "RadioButton3");
    condition("民族", "=", "汉族", "RadioButton3");
    const QListWidget& searched = find<QListWidget>(*form, "ListBox1");
    ASSERT_EQ(searched.count(), 3);
    EXPECT_EQ(searched.item(2)->text(), "民族 = 汉族");
    // Each also matches an empty column, so this check is what gives the two column checks below
    // their meaning.
    EXPECT_GT(rows().recordCount(), 0);
    EXPECT_LT(rows().recordCount(), english);
    EXPECT_THAT(columnTexts(*grid, "性别"), testing::Each(QString("女")));
    EXPECT_THAT(columnTexts(*grid, "民族"), testing::Each(QString("汉族")));

    condition("姓名", "=", "没有这个人");
    EXPECT_EQ(count(), "当前学生记录数：0条");
    EXPECT_FALSE(isEnabled(*form, "RadioButton2"));
    EXPECT_FALSE(isEnabled(*form, "RadioButton3"));
}

TEST_F(CentreList, EachOfferedWordFindsTheStudentsOfItsKind)
{
    // The condition row names two levels otherwise than the code table does.
    const QHash<QString, int> levelOf{{"博士研究生", 1101}, {"硕士研究生", 1111}, {"研班", 1121},
                                      {"双学位", 1125},     {"本科生", 1131},     {"专科生", 1141},
                                      {"高职", 1161}};
    // Unlike kScope, this sets no bounds on the level, because the loop below runs under two roles
    // and levelOf holds levels on both sides of those bounds, such as 1111 and 1131.
    constexpr char kOfLevel[] = "select count(*) from p_pq p join y_yx y on y.yx_h=p.yx_h1 join y_yxzy z on"
                                " z.yx_h=p.yx_h1 and z.yxzy_h=p.yxzy_h1 and z.yxzy_nf=p.yxzy_nf1"
                                " where y.gxjg_h=1 and p.yxzy_nf1=2026 and z.bxcc_h=?";
    // Picks the field first, because the words in ComboBox3 depend on it, and returns them in the
    // order shown. The field stays picked afterwards.
    const auto offered = [this](const QString& title) {
        pick(*form, "ComboBox1", title);
        QStringList values;
        const auto& box = find<QComboBox>(*form, "ComboBox3");
        for (int i = 0; i < box.count(); ++i)
            values.append(box.itemText(i));
        return values;
    };
    for (const char* role : {"xszl,", "xszl_yjs"}) {
        SCOPED_TRACE(role);
        // The role is changed before the list is opened, so each pass looks at a form opened under
        // its own role.
        db().exec("update x_zxjs set zxjs_id=? where zxjs_h=2", {role});
        openList();
        const QStringList levels = offered("学历");
        // Without this, a role that offered no levels would skip the loop and pass unnoticed.
        ASSERT_FALSE(levels.isEmpty());
        for (const QString& level : levels) {
            // QHash::value returns 0 for an unknown key, so an unexpected word is stopped here by
            // name before it can turn into a count for level 0.
            ASSERT_TRUE(levelOf.contains(level)) << level;
            condition("学历", "=", level);
            const int students = db().value(kOfLevel, {levelOf.value(level)}).toInt();
            EXPECT_GT(students, 0) << level;
            EXPECT_EQ(rows().recordCount(), students) << level;
        }
    }

    // The clerk picks the status as the server spells it, whichever spelling that is.
    db().exec("update x_zxjs set zxjs_id='xszl,' where zxjs_h=2");
    // Gives statuses 2 and 3 two records each, so that the search for each name has students to
    // find and the check for more than 0 can hold.
    db().exec("update p_pq set byzk_h=2 where xsda_h in (?,?)", {recordOf(0), recordOf(10)});
    db().exec("update p_pq set byzk_h=3 where xsda_h in (?,?)", {recordOf(20), recordOf(30)});
    openList();
    const QStringList names = db().select("select byzk_mc from c_byzk order by byzk_h").texts("byzk_mc");
    // Compares order as well as content: the box must list the names by byzk_h.
    EXPECT_EQ(offered("毕业状况"), names);
    for (const QString& name : names) {
        condition("毕业状况", "=", name);
        const int students =
            db().value(QString(kScope)
                           + "p.yxzy_nf1=2026 and p.byzk_h=(select byzk_h from c_byzk where byzk_mc=?)",
                       {name})
                .toInt();
        EXPECT_GT(students, 0) << name;
        EXPECT_EQ(rows().recordCount(), students) << name;
        EXPECT_THAT(columnTexts(*grid, "毕业状况"), testing::Each(name));
    }
}

TEST_F(CentreList, APlanAgreedAndACertificatePrinted)
{
    const int key = recordOf(10);
    ASSERT_GT(key, 0);
    openList();
    listKeys({key});
    // Tried first without an agreed plan, to show that printing is refused until the plan dialog
    // below has been submitted.
    choose(openMenu(*grid, 1, "姓名"), "打印报到证");
    EXPECT_EQ(told(), Texts{info("中心未审核该学生就业方案，不能打印报到证！")});

    onDialog("", [](QWidget& dialog) {
        fill(dialog, "具体派遣单位", "云帆软件有限公司");
        fill(dialog, "单位性质", "其他企业");
        fill(dialog, "报到地址", "湖北省武汉市洪山区");
        fill(dialog, "派遣性质", "正常派遣");
        shot(dialog, "centre-plan");
        click(dialog, "PlanSubmit");
    });
    choose(openMenu(*grid, 1, "姓名"), "修改就业方案");
    EXPECT_EQ(told(), Texts{info("提交成功")});
    EXPECT_EQ(cellText(*grid, 1, "派遣状态"), "中心同意派遣");
    EXPECT_EQ(stored(key, "dazt_h").toInt(), 32);

    // Fixes the date before the print dialog opens; the certificate must then carry it as
    // 2026年6月30日.
    clock = QDateTime({2026, 6, 30}, {10, 0});
    onDialog("输入时间", [](QWidget& dialog) {
        shot(dialog, "centre-print-time");
        click(dialog, "Button1");
    });
    // The target file is named in advance because the print command asks for it while it runs.
    willChoose(path("certificate.pdf"));
    choose(openMenu(*grid, 1, "姓名"), "打印报到证");
    EXPECT_EQ(cellText(*grid, 1, "派遣状态"), "已打印");
    keepPdf(path("certificate.pdf"), "centre-certificate-undergraduate");
    const Pdf pdf(path("certificate.pdf"));
    ASSERT_EQ(pdf.pageCount(), 1);
    // 210 by 297 millimetres is A4 in portrait.
    EXPECT_EQ(pdf.paper(), QSize(210, 297));
    const QString text = pdf.lines().join('\n');
    const QString name = stored(key, "xm").toString();
    EXPECT_TRUE(text.contains("普通高等学校毕业生就业报到证")) << text;
    EXPECT_TRUE(text.contains(name)) << text;
    EXPECT_TRUE(text.contains(stored(key, "sfz_h").toString())) << text;
    EXPECT_TRUE(text.contains("云帆软件有限公司")) << text;
    EXPECT_TRUE(text.contains("2026年6月30日")) << text;
    EXPECT_TRUE(text.contains(stored(key, "bdz_h").toString())) << text;

    listKeys({key}); // A new query shows what the server holds.
    EXPECT_EQ(cellText(*grid, 1, "派遣状态"), "已打印");

    // The dialog is titled with the student's name, so the name read from the database is what
    // identifies it here.
    onDialog(name, [](QWidget& dialog) {
        const Grid& trajectory = find<Grid>(dialog, "DBAdvStringGrid1");
        // Agreed and printed within the same second, they still come newest first.
        EXPECT_EQ(columnTexts(trajectory, "派遣状态"), QStringList({"已打印", "中心同意派遣", "通过校验"}));
        EXPECT_EQ(titles(trajectory).size(), 18);
        shot(dialog, "centre-trajectory");
    });
    choose(openMenu(*grid, 1, "姓名"), "查询学生轨迹");
}

TEST_F(CentreList, TheAdministratorPrintsAPostgraduatesCertificate)
{
    // Takes a record already at dazt_h 32, the state the previous test reaches by agreeing a plan,
    // so it can be printed at once. Printing moves it to 34.
    const int key =
        db().value("select min(xsda_h) from p_pq where yx_h1=101 and yxzy_h1=111 and yxzy_nf1=2026"
                   " and dazt_h=32")
            .toInt();
    ASSERT_GT(key, 0);
    logIn("centre");
    // This test logs in with another account instead of calling openList, so it sets the shared
    // form and grid itself before using helpers such as listKeys.
    form = &openForm("学生资料管理");
    grid = &find<Grid>(*form, "DBAdvStringGrid1");
    EXPECT_EQ(textOf(*form, "StaticText2"), "操作对象：");
    EXPECT_EQ(titles(*grid).size(), 47); // Without the family's contacts.
    listKeys({key});
    onDialog("输入时间", [](QWidget& dialog) { click(dialog, "Button1"); });
    willChoose(path("postgraduate.pdf"));
    choose(openMenu(*grid, 1, "姓名"), "打印报到证");
    keepPdf(path("postgraduate.pdf"), "centre-certificate-postgraduate");
    const Pdf pdf(path("postgraduate.pdf"));
    ASSERT_EQ(pdf.pageCount(), 1);
    const QString text = pdf.lines().join('\n');
    EXPECT_TRUE(text.contains("毕业研究生就业报到证")) << text;
    EXPECT_TRUE(text.contains("硕士生")) << text;
    EXPECT_TRUE(text.contains(stored(key, "xm").toString())) << text;
    EXPECT_EQ(cellText(*grid, 1, "派遣状态"), "已打印");
    EXPECT_EQ(stored(key, "dazt_h").toInt(), 34);
}

TEST_F(CentreList, ChangesAColumnOfTheTickedRowsAndMovesABinding)
{
    // One record with a binding and one without are needed: the batch change treats them alike,
    // while the transfer moves the binding from the first to the second.
    const int bound = db().value("select min(p.xsda_h) from p_pq p join xs_xsda x on x.da_h=p.xsda_h"
                                 " where p.yx_h1=101 and p.yxzy_h1=133 and x.xshy_h is not null")
                          .toInt();
    const int unbound = recordOf(0, "xsda_h not in (select da_h from xs_xsda where xshy_h is not null)");
    ASSERT_GT(bound, 0);
    ASSERT_GT(unbound, 0);
    openList();
    listKeys({bound, unbound});
    // Both rows are ticked, since the batch command works on ticked rows; the click on "民族" then
    // makes that the current column, the one the dialog offers to change.
    clickCell(*grid, 1, "选择");
    clickCell(*grid, 2, "选择");
    clickCell(*grid, 1, "民族");
    onDialog("批量修改", [](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "StaticText2"), "修改字段为：民族");
        pick(dialog, "TeDBLookupComboBox1", "回族");
        shot(dialog, "centre-batch");
        click(dialog, "Button1");
    });
    onDialog("信息", [](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "Memo1").count("：修改信息成功！"), 2);
        shot(dialog, "centre-report");
    });
    choose(openMenu(*grid, 1, "民族"), "批量修改民族");
    const QList<Texts> changes = sent();
    ASSERT_EQ(changes.size(), 2);
    // One request goes out per ticked row, carrying only the key, the changed column and three
    // flags, all 0 here, whereas adding a record sent the first two as 1.
    EXPECT_EQ(changes[0], Texts({"xsyhgl/modifyxszl", concat("xsda_h=", rows().record(1).integer("xsda_h")),
                                 "mz_h=3", "sfsctg=0", "sfscbdz=0", "initpq=0"}));
    EXPECT_EQ(columnTexts(*grid, "民族"), QStringList({"回族", "回族"}));
    EXPECT_EQ(stored(bound, "mz_h").toInt(), 3);
    EXPECT_EQ(stored(unbound, "mz_h").toInt(), 3);

    choose(openMenu(*grid, 1, "姓名"), "转移绑定关系");
    EXPECT_EQ(told(), Texts{info("转移成功！")});
    EXPECT_EQ(sent().value(0), Texts({"xsyhgl/del_movebind", concat("xsda_todel=", bound),
                                      concat("xsda_tobind=", unbound), "yx_h=101"}));
    EXPECT_EQ(cellText(*grid, rowOfKey(bound), "绑定状态"), "未绑定");
    EXPECT_EQ(cellText(*grid, rowOfKey(unbound), "绑定状态"), "已绑定");
    // Lists the records again, so the status now comes from a new query and not from what the grid
    // showed after the transfer.
    listKeys({bound, unbound});
    EXPECT_EQ(cellText(*grid, rowOfKey(unbound), "绑定状态"), "已绑定");
}

TEST_F(CentreList, TheChosenColumnsSurviveReopening)
{
    openList();
    onDialog("设定显示字段", [](QWidget& dialog) {
        Grid& offered = find<Grid>(dialog, "DBAdvStringGrid1");
        EXPECT_EQ(offered.table().recordCount(), 48);
        // Clicking "是否显示" switches a column off, so going through all the rows but "姓名" leaves
        // that one shown. "选择" stays in the grid regardless.
        for (int row = 1; row <= offered.table().recordCount(); ++row) {
            if (offered.table().record(row).text("name") != "姓名")
                clickCell(offered, row, "是否显示");
        }
        shot(dialog, "centre-columns");
        click(dialog, "Button1");
    });
    choose(openMenu(*grid), "设定显示字段");
    EXPECT_EQ(titles(*grid), QStringList({"选择", "姓名"}));
    closeForm(*form);
    // The old pointers belong to the form just closed, so both are set again before the grid is
    // read.
    form = &openForm("学生资料管理");
    grid = &find<Grid>(*form, "DBAdvStringGrid1");
    EXPECT_EQ(titles(*grid), QStringList({"选择", "姓名"}));
}

TEST_F(CentreList, TheGraduateQueryFindsReviewedGraduates)
{
    logIn("centrestaff");
    QWidget& query = openForm("毕业生查询");
    EXPECT_EQ(textOf(query, "AdvEdit3"), "2026");
    // A two-digit year is refused with a warning; the full year is then typed and the search
    // repeated.
    type(query, "AdvEdit3", "26");
    click(query, "TeButton1");
    EXPECT_EQ(told(), Texts{warning("请输全毕业年份！")});
    type(query, "AdvEdit3", "2026");
    type(query, "AdvEdit1", "张");
    click(query, "TeButton1");
    // Counts by the record's own gxjg_h and by dazt_h of at least 10, with no bounds on the level,
    // so the total covers more than the clerk's list would.
    const int found =
        db().value("select count(*) from p_pq p join y_yxzy z on z.yx_h=p.yx_h1 and z.yxzy_h=p.yxzy_h1"
                   " and z.yxzy_nf=p.yxzy_nf1 where p.gxjg_h=1 and p.dazt_h>=10 and p.xm like '%张%'"
                   " and p.yxzy_nf1=2026")
            .toInt();
    ASSERT_GT(found, 0);
    EXPECT_EQ(textOf(query, "StatusBar1"), concat("本次查询共查出", found, "条记录"));
    EXPECT_EQ(titles(find<Grid>(query, "DBAdvStringGrid1")).size(), 12);
    shot(query, "centre-graduates");
}

TEST_F(CentreList, TheGraduateQuerySendsAnInstitutionBeyond32BitsAsItCame)
{
    // An institution whose key is 2^32 above that of the demo's 云泽大学 (101), and has no graduates.
    const qint64 beyond = (qint64(1) << 32) + 101;
    // 2^32 + 101 is 4294967397, and cut to 32 bits it becomes 101, an institution that does have
    // graduates. The row is inserted before the form opens so that the name can be picked there.
    db().exec("insert into y_yx(yx_h,yx_mc,gxjg_h,dq_h) values(?,'越界学院',1,420100)", {beyond});
    logIn("centrestaff");
    QWidget& query = openForm("毕业生查询");
    pick(query, "KvAdvTreeCombo1", "越界学院");
    requests();
    click(query, "TeButton1");
    // Several requests may follow the click, so the search is picked out by the start of its SQL.
    // Its parameters must hold the key in full, as decimal text.
    const SeenRequest sent = queryOf(requests(), "select p.xm");
    EXPECT_TRUE(sent.params().contains(QString::number(beyond))) << sent.params().join(',').toStdString();
    EXPECT_EQ(textOf(query, "StatusBar1"), "本次查询共查出0条记录"); // Not the graduates of 101.
}

} // namespace
} // namespace kovra::test
