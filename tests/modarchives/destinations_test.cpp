/*
 * Drives the archive destination form from search to saved record, printed label and spreadsheet
 * import. Each test works on one student picked from the test database, and compares what the user
 * was told, what was posted, what the database holds and what reached the label file. Reading the
 * messages or requests also empties them, so each check covers only what happened since the one
 * before. Dialog handlers are registered before the click that opens the dialog, because they run
 * while that click is still in progress.
 */
#include "platform/data/files.h"
#include "platform/data/gbk.h"
#include "platform/data/ini_file.h"
#include "platform/data/settings.h"
#include "platform/widgets/lookup_combo.h"
#include "tests/support/client_test.h"
#include "tests/support/wizards.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>

namespace kovra::test {
namespace {

using namespace standin::demo;

class ArchiveDestinations : public ClientTest
{
protected:
    // The subquery accepts only a name that occurs once in the year, so a search by name finds
    // exactly one row. Taking a student with usedaqx=0 makes the switch to 1 visible after a save,
    // and the ordering makes the pick repeatable.
    ArchiveDestinations()
    {
        // A student of a governed major with a certificate and a name of its own in the year.
        student = db().select(
            "select p.xsda_h,p.xm,p.yxzy_h1,p.bdz_h,z.yxzy_mc,y.yx_mc from p_pq p"
            " join y_yxzy z on z.yx_h=p.yx_h1 and z.yxzy_h=p.yxzy_h1 and z.yxzy_nf=p.yxzy_nf1"
            " join y_yx y on y.yx_h=p.yx_h1"
            " where p.yx_h1=? and p.yxzy_nf1=2026 and p.bdz_h is not null and p.dwxz_h<>70 and p.usedaqx=0"
            " and (select count(*) from p_pq q where q.xm=p.xm and q.yxzy_nf1=2026)=1"
            " order by p.xsda_h limit 1",
            {kInstitution})[0];
    }

    // Logging in happens here and not in the constructor, so a test can still change the settings
    // before the client reads them.
    QWidget& openAndSearch(const QString& name)
    {
        logIn();
        QWidget& form = openForm("档案去向");
        type(form, "ComboBox3", name);
        click(form, "TeButton3");
        return form;
    }

    // Holds the values from before the test's edits; a test that wants the saved ones has to
    // select them again.
    Row student;
};

TEST_F(ArchiveDestinations, ADestinationIsSavedShownAndPrintedOnTheEnvelope)
{
    QWidget& form = openAndSearch(student.text("xm"));
    Grid& grid = find<Grid>(form, "DBAdvStringGrid1");
    EXPECT_EQ(textOf(form, "TeLabel1"), "当前记录数：1");
    ASSERT_EQ(columnTexts(grid, "姓名"), Texts{student.text("xm")});
    EXPECT_EQ(told(), Texts());
    shot(form, "archives-destinations");
    // Throws away the requests of login and search, so that sent() below lists the save alone.
    requests();

    onDialog("修改档案去向单位资料", [](QWidget& dialog) {
        shot(dialog, "archives-destination-dialog");
        fill(dialog, "档案去向单位具体名称", "宜昌市人才交流服务中心");
        fill(dialog, "档案去向单位邮寄地址", "宜昌市西陵区东山大道100号");
        fill(dialog, "档案去向单位邮政编码", "443000");
        click(dialog, "TeButton1");
    });
    doubleClickCell(grid, 1, "姓名");
    EXPECT_EQ(told(), Texts{info("修改成功")});
    // Saving also sends usedaqx=1, which makes the student's own destination replace the
    // authority's on the envelope.
    EXPECT_EQ(sent(), QList<Texts>({{"dagl/bcdaqx", "xsda_h=" + student.text("xsda_h"), "usedaqx=1",
                                     "daqx=宜昌市人才交流服务中心", "daqxyjdz=宜昌市西陵区东山大道100号",
                                     "daqxyzbm=443000"}}));
    // The row in the grid is updated by the save itself; no search has run in between.
    EXPECT_EQ(cellText(grid, 1, "档案去向单位"), "宜昌市人才交流服务中心");
    const Row stored = db().select("select usedaqx,daqx,daqxyjdz,daqxyzbm from p_pq where xsda_h=?",
                                   {student.value("xsda_h")})[0];
    EXPECT_EQ(stored.integer("usedaqx"), 1);
    EXPECT_EQ(stored.text("daqxyjdz"), "宜昌市西陵区东山大道100号");

    // The envelope takes the new destination at once, before any new search.
    click(form, "TeButton2");
    // Without a ticked row nothing is printed, so the first press only asks for a choice.
    EXPECT_EQ(told(), Texts{info("请选择要打印的数据！")});
    clickCell(grid, 1, "选择");
    click(form, "TeButton2");
    EXPECT_EQ(told(), Texts());
    // The whole label job is compared as GBK bytes. The destination has 11 characters, 22 bytes,
    // and fits the first line, so the second T line stays empty. Institution and major are cut to
    // 26 bytes without halving a character.
    EXPECT_EQ(
        readFile(path("pplb.txt")),
        gbk::encode(concat("N\nq900\nQ150,10\nJF\nS6\nO\nD9\n"
                           "T40,80,40,\"黑体\",1,0,0,0,0,\"Ab\",\"宜昌市人才交流服务中心\"\n"
                           "T40,150,40,\"黑体\",1,0,0,0,0,\"Ag\",\"\"\n"
                           "T60,250,35,\"黑体\",1,0,0,0,0,\"Ae\",\"",
                           gbk::left(student.text("yx_mc"), 26), "\"\n",
                           "T60,300,25,\"黑体\",1,0,0,0,0,\"Af\",\"", gbk::left(student.text("yxzy_mc"), 26),
                           "\"\n", "T60,370,25,\"黑体\",1,100,0,0,0,\"Ac\",\"姓名:", student.text("xm"),
                           "\"\n", "T60,490,25,\"黑体\",1,100,0,0,0,\"Ad\",\"条码:\"\n",
                           "B136,405,0,\"1\",2,2,80,b,\"", student.text("bdz_h"), "\"\nP1\n")));
}

TEST_F(ArchiveDestinations, LineEndsStayOutOfTheDestinationAndOffTheEnvelope)
{
    QWidget& form = openAndSearch(student.text("xm"));
    Grid& grid = find<Grid>(form, "DBAdvStringGrid1");
    requests();
    onDialog("修改档案去向单位资料", [](QWidget& dialog) {
        auto& unit = find<QLineEdit>(dialog, "AdvEdit2");
        unit.setFocus();
        // Selecting everything first makes the paste replace the old text instead of joining it.
        press(unit, Qt::Key_A, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText("宜昌\nP55\r\n");
        press(unit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(unit.text(), "宜昌P55");
        // Line ends have to vanish from typed text as well as from pasted text, and U+2028 counts
        // as one: the request below carries the address as a single line.
        fill(dialog, "档案去向单位邮寄地址", "宜昌市\r\nP99\u2028西陵区");
        fill(dialog, "档案去向单位邮政编码", "443000\n");
        click(dialog, "TeButton1");
    });
    doubleClickCell(grid, 1, "姓名");
    EXPECT_EQ(told(), Texts{info("修改成功")});
    EXPECT_EQ(sent(), QList<Texts>({{"dagl/bcdaqx", "xsda_h=" + student.text("xsda_h"), "usedaqx=1",
                                     "daqx=宜昌P55", "daqxyjdz=宜昌市P99西陵区", "daqxyzbm=443000"}}));

    // A destination that reached the server some other way still prints on one line of its own.
    db().exec("update p_pq set daqx=? where xsda_h=?", {"宜昌\r\nP99\n", student.value("xsda_h")});
    // The grid still holds the destination saved through the dialog, so a new search is needed to
    // bring in the one written straight to the database.
    click(form, "TeButton3");
    clickCell(grid, 1, "选择");
    click(form, "TeButton2");
    EXPECT_EQ(told(), Texts());
    const QStringList lines = gbk::decode(readFile(path("pplb.txt"))).split('\n');
    EXPECT_TRUE(lines.contains("T40,80,40,\"黑体\",1,0,0,0,0,\"Ab\",\"宜昌P99\""));
    // A line that starts with P is a printer command, like the P1 that ends the job. Had the
    // stored line end survived, "P99" would stand here as a second one.
    EXPECT_EQ(lines.filter(QRegularExpression("^P")), Texts({"P1"}));
}

TEST_F(ArchiveDestinations, ADestinationAsLongAsTheDialogTakesIsStoredWhole)
{
    QWidget& form = openAndSearch(student.text("xm"));
    // The dialog takes 200, 200 and 20 bytes.
    const QString unit(100, u'宜'), address(100, u'陵'), postcode(20, u'4');
    onDialog("修改档案去向单位资料", [&](QWidget& dialog) {
        // Each text is one character too long, and the dialog has to drop that last one and keep
        // the rest.
        fill(dialog, "档案去向单位具体名称", unit + u'昌');
        fill(dialog, "档案去向单位邮寄地址", address + u'区');
        fill(dialog, "档案去向单位邮政编码", postcode + u'3');
        EXPECT_EQ((Texts{textOf(dialog, "AdvEdit2"), textOf(dialog, "AdvEdit3"), textOf(dialog, "AdvEdit4")}),
                  (Texts{unit, address, postcode}));
        click(dialog, "TeButton1");
    });
    doubleClickCell(find<Grid>(form, "DBAdvStringGrid1"), 1, "姓名");
    EXPECT_EQ(told(), Texts{info("修改成功")});
    // The three columns are read as one joined text, which shows that storing shortens none of
    // them.
    EXPECT_EQ(db().value("select daqx||'|'||daqxyjdz||'|'||daqxyzbm from p_pq where xsda_h=?",
                         {student.value("xsda_h")})
                  .toString(),
              Texts({unit, address, postcode}).join('|'));
}

TEST_F(ArchiveDestinations, TickingAllSortsByStudentNumberAndABlankSearchAsksForAValue)
{
    // Three blanks count as no value, so the search is refused before "%" is tried.
    QWidget& form = openAndSearch("   ");
    EXPECT_EQ(told(), Texts{warning("请输入要查询的值！")});
    // "%" is a wildcard that matches every name and so brings enough rows for the order to mean
    // something.
    type(form, "ComboBox3", "%");
    click(form, "TeButton3");
    Grid& grid = find<Grid>(form, "DBAdvStringGrid1");
    ASSERT_GT(grid.table().recordCount(), 10);
    // The first click on the title sorts downwards, the opposite of what ticking all has to
    // produce, so the later check cannot pass by chance.
    clickTitle(grid, "学号");
    QStringList numbers = columnTexts(grid, "学号");
    EXPECT_GT(numbers.first(), numbers.last());
    // Ticking all also replaces the chosen order with ascending student numbers; the expected list
    // is sorted here to match.
    click(form, "TeButton5");
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(columnTexts(grid, "学号"), numbers);
    EXPECT_EQ(grid.tickedRows().size(), grid.table().recordCount());
    click(form, "TeButton6");
    EXPECT_TRUE(grid.tickedRows().isEmpty());
}

TEST_F(ArchiveDestinations, ADialogThatFailsWhileOpeningLeavesNothingBehind)
{
    QWidget& form = openAndSearch(student.text("xm"));
    // The same search, answered without a field that the dialog reads and the list does not show.
    const SeenRequest search = queryOf(requests(), "select ");
    // The prepared reply goes to the next request, so nothing else may be sent before the click on
    // search.
    wire.answerRequest(1, replyWithout(search, "usedaqx"));
    click(form, "TeButton3");
    Grid& grid = find<Grid>(form, "DBAdvStringGrid1");
    ASSERT_EQ(columnTexts(grid, "姓名"), Texts{student.text("xm")});
    // The search itself succeeds because the list does not need usedaqx; the failure comes while
    // the dialog is being built, and no half-built widget may remain.
    EXPECT_EQ(strayWidgetsOf([&] { doubleClickCell(grid, 1, "姓名"); }).size(), 0);
    EXPECT_EQ(told(), Texts{error("找不到字段“usedaqx”！")});
}

TEST_F(ArchiveDestinations, WithoutALabelPrinterTheFormStillSearchesAndEdits)
{
    // The port leads to a file in a folder that does not exist, so the printer cannot be opened.
    // The setting has to be saved before the form opens, since that is when the printer is tried.
    IniFile settings(settingsFile());
    settings.set("ports", "LPT1", path("no-folder/printer.out"));
    settings.save();
    QWidget& form = openAndSearch(student.text("xm"));
    EXPECT_EQ(told(), Texts{error("读取条形码打印机DLL失败！")});
    EXPECT_FALSE(find<QWidget>(form, "TeButton2").isVisible());
    EXPECT_EQ(columnTexts(find<Grid>(form, "DBAdvStringGrid1"), "姓名"), Texts{student.text("xm")});

    onDialog("修改档案去向单位资料", [](QWidget& dialog) {
        // An empty name is refused with a warning, and no success message follows.
        fill(dialog, "档案去向单位具体名称", "");
        click(dialog, "TeButton1");
    });
    doubleClickCell(find<Grid>(form, "DBAdvStringGrid1"), 1, "姓名");
    EXPECT_EQ(told(), Texts{warning("档案去向单位具体名称不能为空！")});
}

TEST_F(ArchiveDestinations, AnImportSavesTheKnownNamesAndKeepsTheOthersWithTheirReason)
{
    const QString file = path("destinations.xlsx");
    // The column names mislead: jydwmc holds the receiving unit and daqx the address. The first
    // address carries its postcode in front and the yzbm cell is empty, so 434000 has to move into
    // the postcode.
    writeForImport(file, RowSet(Fields{{"xm"}, {"jydwmc"}, {"daqx"}, {"yzbm"}},
                                {{student.text("xm"), "荆州市人才服务中心", "434000荆州区荆中路1号", ""},
                                 {"查无此人", "襄阳市人才服务中心", "襄阳市长虹路2号", "441000"}}));
    QWidget& form = openAndSearch(student.text("xm"));
    requests();
    // This handler and the two steps after it are set up before the import button is pressed,
    // because the whole import runs inside that one click.
    onDialog("选择专业", [&](QWidget& dialog) {
        shot(dialog, "archives-import-major");
        // Confirming without a major gives a warning and leaves the dialog open, so the pick can
        // follow.
        click(dialog, "TeButton1");
        auto& majors = find<LookupCombo>(dialog, "TeDBLookupComboBox1");
        pick(dialog, "TeDBLookupComboBox1", majors.itemText(majors.findData(student.value("yxzy_h1"))));
        click(dialog, "TeButton1");
    });
    willImport(*this, file);
    onDialog("导入数据", [&](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "TeLabel2"), "导入数据2条");
        click(dialog, "TeButton1");
        // A saved row leaves the list; a refused one stays with its reason, so the count falls
        // from 2 to 1.
        EXPECT_EQ(textOf(dialog, "TeLabel2"), "剩余数据1条");
        Grid& left = find<Grid>(dialog, "DBAdvStringGrid1");
        EXPECT_EQ(columnTexts(left, "姓名"), Texts{"查无此人"});
        EXPECT_EQ(columnTexts(left, "上传失败原因"), Texts{"该学生不属此专业"});
        shot(dialog, "archives-import");
    });
    click(form, "TeButton4");
    EXPECT_EQ(told(), Texts({warning("请选择导入的专业！"), plain("导入数据完成！")}));
    // One request for two rows: the unknown name is turned down without being posted. The file's
    // daqx arrives as daqxyjdz, and its jydwmc as daqx.
    EXPECT_EQ(sent(),
              QList<Texts>({{"dagl/bcdaqx", "xsda_h=" + student.text("xsda_h"), "usedaqx=1",
                             "daqx=荆州市人才服务中心", "daqxyjdz=荆州区荆中路1号", "daqxyzbm=434000"}}));
}

TEST_F(ArchiveDestinations, AnImportSaysHowManyTextsItCutAndInWhichField)
{
    const QString file = path("long.xlsx");
    const QString unit(300, u'荆'); // 600 bytes, for a field of 100.
    // The second row is too long in three fields: the unit, an address of 60 characters or 120
    // bytes, and a postcode of 13 digits. The first row is too long in the unit alone.
    writeForImport(file, RowSet(Fields{{"xm"}, {"jydwmc"}, {"daqx"}, {"yzbm"}},
                                {{student.text("xm"), unit, "荆州区荆中路1号", "434000"},
                                 {"查无此人", unit, QString(60, u'路'), "4410001234567"}}));
    QWidget& form = openAndSearch(student.text("xm"));
    requests();
    onDialog("选择专业", [&](QWidget& dialog) {
        auto& majors = find<LookupCombo>(dialog, "TeDBLookupComboBox1");
        pick(dialog, "TeDBLookupComboBox1", majors.itemText(majors.findData(student.value("yxzy_h1"))));
        click(dialog, "TeButton1");
    });
    willImport(*this, file);
    onDialog("导入数据", [&](QWidget& dialog) {
        // Texts are already cut when the list appears, before the upload: 100 bytes leave 50
        // characters.
        EXPECT_EQ(columnTexts(find<Grid>(dialog, "DBAdvStringGrid1"), "档案去向单位"),
                  Texts(2, unit.left(50)));
        click(dialog, "TeButton1");
    });
    click(form, "TeButton4");
    // Cut texts are counted over every row read, including the one that is not saved: two units,
    // one address and one postcode.
    EXPECT_EQ(told(), Texts{plain("导入数据完成！\n"
                                  "“档案去向单位”有2项文字超过100字节，只导入了前100字节。\n"
                                  "“邮寄地址”有1项文字超过100字节，只导入了前100字节。\n"
                                  "“邮政编码”有1项文字超过10字节，只导入了前10字节。")});
    EXPECT_EQ(sent(),
              QList<Texts>({{"dagl/bcdaqx", "xsda_h=" + student.text("xsda_h"), "usedaqx=1",
                             "daqx=" + unit.left(50), "daqxyjdz=荆州区荆中路1号", "daqxyzbm=434000"}}));
}

} // namespace
} // namespace kovra::test
