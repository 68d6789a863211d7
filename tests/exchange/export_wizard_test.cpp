/*
 * Walks through the export wizard as a user would and compares the files, messages and settings
 * that it leaves. The fixture loads an awkward table with one record filtered out; exported()
 * opens the dialog, lets a given function work its pages and returns the result. Exported files
 * are read back by another program or by the client's own reader, and for Access an SQLite
 * database takes the driver's place. Two smaller groups need no wizard: they check the type words
 * of the targets and the drop-down lists in grid cells.
 */
#include "framework/exchange/drop_down_column.h"
#include "framework/exchange/export_dialog.h"
#include "framework/exchange/field_types.h"
#include "tests/exchange/wizard_test.h"

#include <QComboBox>

using namespace kovra;
using namespace kovra::test;
using testing::ElementsAre;

namespace {

// 60 times 10 characters make 600, too many for a character column of either kind of target, with
// quotes, commas and line ends in between.
const QString kLongText = QString("很长的“备注”，\r\n").repeated(60);
// Seven descriptions for eight fields: the last one, bz, has none and appears under its own name.
const Texts kDescriptions{"姓名", "身份证号", "邮政编码", "档案号", "出生日期", "成绩", "在校"};

MATCHER_P(Begins, text, "")
{
    return arg.startsWith(text);
}

class ExportWizard : public WizardTest
{
protected:
    ExportWizard()
    {
        using enum FieldType;
        // The values are easily spoilt on the way: an identity number of 18 digits both as text
        // and as number, postal codes with leading zeros, a text that looks like a formula, and
        // missing values.
        table.load(RowSet({{"姓名", String, 20},
                           {"sfzh", String, 18},
                           {"yzbm", String, 6},
                           {"xsda_h", LargeInt},
                           {"csrq", DateTime},
                           {"cj", Float},
                           {"zx", Boolean},
                           {"bz", String, 2000}},
                          {
                              {"张\"三\"'", "440103199001010011", "010020", 440103199001010011LL,
                               "1990-01-01", 87.5, true, kLongText},
                              {"被筛掉的", "", "", 1},
                              {"=1+1", {}, "000000", -7, {}, {}, false, {}},
                          }));
        // The second record must not turn up in an exported file unless a test clears the filter.
        table.setFilter([](const Row& row) { return row.text("姓名") != "被筛掉的"; });
    }

    bool exported() { return run<pub::TdataExportDlg>(kDescriptions); }
    bool exported(std::function<void(QWidget&)> user)
    {
        // Has to be arranged beforehand, because exported() does not return until the dialog is
        // closed.
        onDialog("导出数据", std::move(user));
        return exported();
    }

    static Grid& fields(QWidget& wizard) { return find<Grid>(wizard, "dgDataItems"); }

    static void typeInCell(Grid& grid, int row, const QString& title, const QString& text)
    {
        doubleClickCell(grid, row, title);
        // A cast to a reference throws if the cell has opened some other editor.
        auto& editor = dynamic_cast<QLineEdit&>(*grid.indexWidget(grid.currentIndex()));
        editor.setText(text);
        press(editor, Qt::Key_Return);
        settle();
    }

    // Makes the given rows, counted from 1, the ticked ones. A cell is clicked where its state is
    // wrong: when it is wanted but empty, or unwanted but ticked.
    static void tickOnly(Grid& grid, const QList<int>& rows)
    {
        for (int row = 1; row <= grid.table().recordCount(); ++row) {
            if (rows.contains(row) == cellText(grid, row, "是否导出").isEmpty())
                clickCell(grid, row, "是否导出");
        }
    }

    QWidget& chooseAccess(QWidget& wizard, const QString& tableName)
    {
        QWidget& setup = chooseAdapter(wizard, "Access数据库");
        type(setup, "txtFile", path("库.mdb"));
        type(setup, "txtTable", tableName);
        return setup;
    }
};

TEST_F(ExportWizard, AnAwkwardTableReadsBackEqualInOtherPrograms)
{
    for (const QString name : {"名单;1.xlsx", "名单.xls", "名单.dbf"}) {
        SCOPED_TRACE(name);
        // The export has to replace a file that is already there.
        writeFile(path(name), "an older file");
        willExport(*this, path(name));
        ASSERT_TRUE(exported());
        // A spreadsheet keeps numbers as doubles, which cannot hold these 18 digits exactly, so
        // they are written there as text. In dBASE the column stays a number.
        const QString longNumber = name.endsWith("dbf") ? "440103199001010011" : "'440103199001010011";
        EXPECT_EQ(readByOtherProgram(path(name)),
                  (Cells{
                      {"'姓名", "'sfzh", "'yzbm", "'xsda_h", "'csrq", "'cj", "'zx", "'bz"},
                      {"'张\"三\"'", "'440103199001010011", "'010020", longNumber, "1990-01-01", "87.5",
                       "True", '\'' + kLongText},
                      {"'=1+1", "null", "'000000", "-7", "null", "null", "False", "null"},
                  }));
        for (const Field& field : table.fields())
            EXPECT_EQ(readExported(path(name)).texts(field.name), table.rows().texts(field.name));
    }
    EXPECT_EQ(progress.value(), 50);
    EXPECT_EQ(table.recNo(), 2);
}

TEST_F(ExportWizard, ChoicesAreConfirmedExportedAndRememberedForEachTarget)
{
    const Texts others{"[otherForm.Excel.students]", "; 注释", "xm.length=9"};
    // The first section belongs to another form and must survive as it is. The second holds a
    // field that no longer exists and a length that is not a number, neither of which may disturb
    // the wizard.
    writeSettings("dataexp10.ini",
                  others + Texts{"[listForm.Excel.students]", "gone.toexport=1", "yzbm.length=x"});
    EXPECT_TRUE(exported([&](QWidget& wizard) {
        QWidget& setup = chooseAdapter(wizard, "Excel");
        // The empty name in the middle is a cancelled file dialog; it must leave a.xlsx in place,
        // as the confirmation page shows later.
        for (const auto& [button, file] :
             {std::pair("btnFile", path("a.xlsx")), {"btnFile", ""}, {"btnFormatFile", path("a.txt")}}) {
            willChoose(file);
            click(setup, button);
        }
        shot(wizard, "export-excel");
        // Follows the Tab key from the list of targets through the settings to the buttons.
        find(wizard, "lbxExportAdapter").setFocus();
        for (const char* next : {"txtFile", "btnFile", "txtFormatFile", "btnFormatFile", "chkOldDriver",
                                 "chkOffice2003", "btnPrior", "btnNext", "btnOK"}) {
            press(*wizard.focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(wizard.focusWidget()->objectName(), next);
        }
        click(wizard, "btnNext");
        Grid& grid = fields(wizard);
        EXPECT_EQ(columnTexts(grid, "字段含义"), kDescriptions + Texts{"bz"});
        tickOnly(grid, {1, 4});
        typeInCell(grid, 1, "目标列名称", "学生姓名");
        typeInCell(grid, 1, "数据长度", "30");
        // The types on offer depend on the field: kinds of text for the name, kinds of number for
        // the large integer.
        EXPECT_EQ(cellChoices(grid, 1, "导出类型"), (Texts{"字符串", "固定长度字符", "宽字符串"}));
        EXPECT_EQ(cellChoices(grid, 4, "导出类型"), (Texts{"大整型", "浮点数", "货币", "十进制数"}));
        pickInCell(grid, 4, "导出类型", "十进制数");
        shot(wizard, "export-fields");
        click(wizard, "btnNext");
        // The files are named as the system writes their paths.
        const auto native = [this](const char* name) { return QDir::toNativeSeparators(path(name)); };
        EXPECT_EQ(confirmation(wizard),
                  (Texts{"即将导出的数据项：", "    姓名\t\t目标列名:学生姓名\t类型:字符串(30)",
                         "    档案号\t\t目标列名:xsda_h\t类型:十进制数", "", "导出目标：",
                         "\tExcel文件：" + native("a.xlsx"), "\t生成格式说明文件：" + native("a.txt"),
                         "连接字符串：Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + native("a.xlsx")
                             + ";Extended Properties=\"Excel 12.0 Xml;HDR=YES\""}));
        shot(wizard, "export-confirm");
        click(wizard, "btnOK");
    }));
    // The first row holds the column names, so just the two ticked fields were exported, the first
    // under its new name.
    EXPECT_EQ(cellsOf(readTable(path("a.xlsx")))[0], (Texts{"'学生姓名", "'xsda_h"}));
    EXPECT_EQ(readLines(path("a.txt")), (Texts{"数据项\t字段名\t类型\t长度", "姓名\t学生姓名\t字符串\t30",
                                               "档案号\txsda_h\t十进制数\t0"}));
    const Texts saved = readLines(path("INI/dataexp10.ini"));
    EXPECT_EQ(saved.first(11),
              others
                  + (Texts{"", "[listForm.Excel.students]", "姓名.toexport=1", "姓名.fieldmc_t=学生姓名",
                           "姓名.length=30", "姓名.type_t=1", "姓名.type_mc=字符串", "sfzh.toexport=0"}));
    // The other form's 3 lines, a blank one and the section's heading make 5; then come 8 fields
    // with 5 entries each. The field that no longer exists has gone.
    EXPECT_EQ(saved.size(), 5 + 8 * 5);
    EXPECT_TRUE(saved.contains("xsda_h.type_t=8"));

    EXPECT_FALSE(exported([&](QWidget& wizard) {
        chooseExportFile(wizard, path("a.dbf"));
        shot(wizard, "export-dbase");
        click(wizard, "btnNext");
        // dBASE has a section of its own, so what was chosen for Excel does not show here and the
        // eight fields start out ticked.
        EXPECT_EQ(columnTexts(fields(wizard), "是否导出"), Texts(8, "√"));
        chooseExportFile(wizard, path("b.xlsx"));
        afterTab(wizard, 3); // Past the second page, so the target is still dBASE.
        EXPECT_EQ(confirmation(wizard).last(2),
                  (Texts{"\t数据库文件：" + path("a.dbf"), "\t不生成格式说明文件"}));
        // Going back to the second page takes up the new target, Excel, and with it the choices
        // remembered from the first export.
        click(wizard, "btnPrior");
        EXPECT_EQ(columnTexts(fields(wizard), "是否导出").join(','), "√,,,√,,,,");
        EXPECT_EQ(cellText(fields(wizard), 1, "目标列名称"), "学生姓名");
        EXPECT_EQ(cellText(fields(wizard), 4, "导出类型"), "十进制数");
        // A change that the cancelled wizard must not save; the settings are compared below.
        tickOnly(fields(wizard), {2});
        click(wizard, "btnCancel");
    }));
    EXPECT_EQ(readLines(path("INI/dataexp10.ini")), saved);
}

TEST_F(ExportWizard, EachCheckLeadsBackToItsPage)
{
    // after() gives the messages that a button caused, followed by the page on which the wizard
    // then stands.
    EXPECT_FALSE(exported([&](QWidget& wizard) {
        EXPECT_EQ(after(wizard, "btnNext"), (Texts{plain("必须先指定导出目标！"), "page1"}));
        EXPECT_EQ(afterTab(wizard, 3), (Texts{plain("必须先指定导出目标！"), "page1"}));
        chooseAdapter(wizard, "Excel");
        EXPECT_EQ(after(wizard, "btnOK"), (Texts{plain("必须先选择导出目标！"), "page1"}));
        EXPECT_EQ(after(wizard, "btnNext"), (Texts{plain("Excel：请先指定Excel文件！"), "page1"}));
        chooseAdapter(wizard, "dBASE IV (*.dbf)");
        EXPECT_EQ(after(wizard, "btnNext"),
                  (Texts{plain("dBASE IV (*.dbf)：请先指定数据库文件！"), "page1"}));
        chooseExportFile(wizard, "D:\\out\\my data.dbf");
        EXPECT_EQ(after(wizard, "btnNext"),
                  (Texts{plain("dBASE IV (*.dbf): 数据库表文件名不能包含空格！"), "page1"}));
        // The space is refused in the file's name but not in its folder, whichever of the two
        // separators the path uses.
        for (const char* file : {"D:\\my files\\data.dbf", "/my files/data.dbf"}) {
            chooseExportFile(wizard, file);
            EXPECT_EQ(after(wizard, "btnNext"), Texts{"page2"});
        }

        // The negative length is reported by the last button, which leads back to the page where
        // it can be mended.
        typeInCell(fields(wizard), 2, "数据长度", "-1");
        click(wizard, "btnNext");
        EXPECT_EQ(after(wizard, "btnOK"), (Texts{plain("数据项长度必须大于等于0！"), "page2"}));
        // With nothing ticked, both buttons stop on this page.
        tickOnly(fields(wizard), {});
        for (const char* button : {"btnNext", "btnOK"})
            EXPECT_EQ(after(wizard, button), (Texts{plain("必须指定需要导出的数据项！"), "page2"}));
    }));
}

TEST_F(ExportWizard, AFailedExportSaysWhyAndLeavesTheOldFileAndTheSettings)
{
    writeFile(path("a.xlsx"), "old");
    writeFile(path("a.dbf"), "old");
    EXPECT_FALSE(exported([&](QWidget& wizard) {
        // Starts again at the choice of the target, so it can be called from whichever page the
        // failure before it led to.
        const auto outcome = [&](const QString& caption, const QString& file) {
            type(chooseAdapter(wizard, caption), "txtFile", path(file));
            click(wizard, "btnNext");
            return after(wizard, "btnOK");
        };
        const QString dbase = "dBASE IV (*.dbf)";
        EXPECT_THAT(outcome("Excel", "missing/a.xlsx"),
                    ElementsAre(Begins(plain("Excel：打开文件失败！请确保您选择的文件有效！ | 无法写入文件")),
                                "page2"));
        EXPECT_THAT(
            outcome(dbase, "missing/a.dbf"),
            ElementsAre(Begins(plain(dbase + "：打开数据库失败！请确保您选择的文件有效！ | 找不到目录")),
                        "page2"));
        EXPECT_EQ(outcome(dbase, "a"), // Without its extension, the name is not that of the old file.
                  (Texts{plain(dbase + ":创建表 '" + path("a") + "' 失败！ | 表“a”已经存在！"), "page2"}));
        // The third column now differs from the second, sfzh, in case alone, which counts as the
        // same name.
        typeInCell(fields(wizard), 3, "目标列名称", "SFZH");
        EXPECT_EQ(
            outcome("Excel", "a.xlsx"),
            (Texts{plain("Excel:创建表 '" + path("a.xlsx") + "' 失败！ | 列名称“SFZH”重复！"), "page2"}));
    }));
    EXPECT_EQ(readFile(path("a.xlsx")) + readFile(path("a.dbf")), "oldold");
    // Neither scratch files nor an INI folder may be there: a failed export does not save its
    // settings.
    EXPECT_EQ(QDir(path(".")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), (Texts{"a.dbf", "a.xlsx"}));
}

TEST_F(ExportWizard, WhatCouldNotBeWrittenIsReportedAndTheRestStands)
{
    // With a file of that name the settings folder cannot be created, so saving the settings must
    // fail.
    writeFile(path("INI"), "a file in the way of the folder");
    table.clearFilter();
    EXPECT_TRUE(exported([&](QWidget& wizard) {
        chooseExportFile(wizard, path("a.dbf"));
        type(find(wizard, "dBASE_IV"), "txtFormatFile", path("missing/a.txt"));
        click(wizard, "btnNext");
        // In GBK, the first name takes 2+1+2+1+1 = 7 bytes and the second, four Chinese
        // characters, 8, so both are refused. "=1+1" has just 4 bytes and fits. That makes two of
        // the three records, now that the filter is gone.
        typeInCell(fields(wizard), 1, "数据长度", "4");
        click(wizard, "btnOK");
    }));
    // Three separate warnings, in the order in which the steps fail: the records, the description
    // file, the settings. None of them keeps the next step from running, and the export still
    // counts as done.
    EXPECT_THAT(told(), ElementsAre(warning("导出已结束，但有2条记录未能写入！",
                                            "第1条记录：列“姓名”：内容有7个字节，超过了数据长度4！"),
                                    Begins(warning("导出已结束，但未能生成格式说明文件！", "无法写入文件")),
                                    Begins(warning("导出数据完成！但是保存本次操作字段映射关系失败：",
                                                   "无法写入文件"))));
    EXPECT_EQ(readExported(path("a.dbf")).texts("姓名"), Texts{"=1+1"});
}

TEST_F(ExportWizard, WithoutAStartupPathTheSettingsLieInTheWorkingFolder)
{
    pub::svr = nullptr;
    const QString usual = QDir::currentPath();
    QDir::setCurrent(path("."));
    // A relative name, which the export resolves against the working folder, with a second dot
    // that is not the start of the extension.
    willExport(*this, "a.b.dbf");
    EXPECT_TRUE(exported());
    // The working folder belongs to the whole process, so it is set back before the results are
    // read.
    QDir::setCurrent(usual);
    EXPECT_EQ(readExported(path("a.b.dbf")).size(), 2);
    EXPECT_EQ(readLines(path("Fendrel_dataimp10.ini")).first(), "[listForm.dBASE_IV.students]");
}

TEST(TypeWords, TextsBecomeMemosAtEachTargetsOwnLimit)
{
    using namespace pub::fieldtype;
    // The second number is the length. For Access, 255 is still a character column and 256 becomes
    // a memo; for the file targets below, 254 is the last that fits and 255 becomes a memo.
    EXPECT_EQ((Texts{accessWord(1, 255), accessWord(24, 256), accessWord(16, 0), accessWord(14, 0),
                     accessWord(259, 0)}),
              (Texts{"CHARACTER(255)", "MEMO", "IMAGE(0)", "TEXT", "INTEGER"}));
    EXPECT_EQ((Texts{fileWord(23, 254), fileWord(1, 255), fileWord(37, 0), fileWord(36, 0), fileWord(30, 0)}),
              (Texts{"character(254)", "memo", "memo", "date", "TEXT"}));
    // Numbers outside the known types, here -1 and 38, have an empty name.
    EXPECT_EQ((Texts{name(-1), name(25), name(37), name(38)}), (Texts{"", "大整型", "大十进制数", ""}));
}

using DropDownColumn = DesktopTest;

TEST_F(DropDownColumn, ChoicesThatFailWhenAKeyOpensTheListAreToldAndOpenNothing)
{
    MemTable types("types");
    types.load(RowSet({{"type_mc", FieldType::String, 20}}, {{"字符串"}}));
    Grid grid("dgDataItems", types, {editableColumn("type_mc", "导出类型")});
    bool fails = true;
    // The list of choices is asked for each time a cell opens, so changing the flag between two
    // key presses is enough to make the second succeed.
    pub::makeDropDown(
        grid, 0,
        [&](int) {
            if (fails)
                throw Error("类型表已损坏！");
            return QStringList{"字符串", "宽字符串"};
        },
        [](int, const QString&) {});
    grid.setCurrentIndex(grid.model()->index(0, 0));
    // Qt does not support exceptions that pass through its event handling, so this one must have
    // become a message before the key press returns.
    press(grid, Qt::Key_F2);
    EXPECT_EQ(told(), Texts{error("类型表已损坏！")});
    EXPECT_EQ(grid.indexWidget(grid.currentIndex()), nullptr);

    fails = false;
    press(grid, Qt::Key_F2);
    const auto* list = qobject_cast<QComboBox*>(grid.indexWidget(grid.currentIndex()));
    // Stops the test before the pointer is used below.
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 2);
}

TEST_F(ExportWizard, AccessChecksItsSettingsAndNamesTheMissingDriver)
{
    SKIP_UNLESS_SQLITE_THROUGH_ODBC();
    runInSqlite(path("库.mdb"), "create table 旧表(a)");
    EXPECT_FALSE(exported([&](QWidget& wizard) {
        QWidget& setup = chooseAdapter(wizard, "Access数据库");
        // Each step mends the fault of the one before, which shows the order of the checks: a
        // missing table name, a space in it, then the missing file.
        for (const auto& [name, message] : {std::pair("", "请输入导出目标表名称！"),
                                            {"a b", "表名中不能包括空格！"},
                                            {"a", "请先指定数据库文件！"}}) {
            type(setup, "txtTable", name);
            EXPECT_EQ(after(wizard, "btnNext"), (Texts{plain(message), "page1"}));
        }
        chooseAccess(wizard, "旧表");
        // The page is complete now, so the check goes as far as opening the database and fails for
        // want of a driver.
        EXPECT_THAT(after(wizard, "btnNext"),
                    ElementsAre(Begins(plain(
                                    "打开数据库失败！请确保您选择的文件有效！ | 本机没有所需的ODBC驱动程序")),
                                "page1"));

        // From here on the SQLite database answers in place of the Access driver, and the check
        // reaches the table that was created above.
        useSqliteForAccess();
        EXPECT_EQ(after(wizard, "btnNext"),
                  (Texts{plain("Access数据库：表 '旧表' 已经存在，请重新指定表名！"), "page1"}));
        // Leaving the field by either key checks the name as well, and the focus must stay in it
        // so that the name can be changed.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab}) {
            find(setup, "txtTable").setFocus();
            press(find(setup, "txtTable"), key);
            settle();
            EXPECT_EQ(told(), Texts{plain("已存在，请重新指定！")});
            EXPECT_TRUE(hasFocus(setup, "txtTable"));
        }
        shot(wizard, "export-access");
    }));
}

TEST_F(ExportWizard, AccessGetsANewTableThroughItsDriver)
{
    SKIP_UNLESS_SQLITE_THROUGH_ODBC();
    useSqliteForAccess();
    runInSqlite(path("库.mdb"), "create table 旧表(a)");
    EXPECT_TRUE(exported([&](QWidget& wizard) {
        // Unquoted, the password would name another database.
        type(chooseAdapter(wizard, "Access数据库"), "txtPassword", "se;data source=cret.mdb");
        QWidget& setup = chooseAccess(wizard, "名单");
        // The description file is given the name of the database itself. The export must refuse to
        // write it, or the new table would be lost; the warning is checked below.
        type(setup, "txtFormatFile", path("库.mdb"));
        click(wizard, "btnNext");
        // Gives the third column the name of the second. The database itself refuses the table,
        // and the wizard returns to the fields, where the name is put right.
        typeInCell(fields(wizard), 3, "目标列名称", "sfzh");
        EXPECT_THAT(after(wizard, "btnOK"),
                    ElementsAre(Begins(plain("Access数据库:创建表 '名单' 失败！(")), "page2"));
        typeInCell(fields(wizard), 3, "目标列名称", "yzbm");
        click(wizard, "btnNext");
        EXPECT_EQ(confirmation(wizard).last(3).first(2),
                  (Texts{"\t数据库文件：" + path("库.mdb"), "\t数据库表：名单"}));
        click(wizard, "btnOK");
    }));
    EXPECT_EQ(told(),
              Texts{warning("导出已结束，但未能生成格式说明文件！", "格式说明文件不能与导出的文件同名！")});
    // SQLite keeps the statement that created the table, so the words chosen for the types can be
    // compared as they were sent. The field bz with its length of 2000 has become a memo.
    EXPECT_EQ(
        runInSqlite(path("库.mdb"), "select sql from sqlite_master where name = '名单'"),
        Texts{
            "CREATE TABLE [名单]([姓名] CHARACTER(20) null,[sfzh] CHARACTER(18) null,[yzbm] CHARACTER(6) null,"
            "[xsda_h] DECIMAL null,[csrq] DATETIME null,[cj] FLOAT null,[zx] BIT null,[bz] MEMO null)"});
    // Null values come back as "None", and the filtered record is absent here too.
    EXPECT_EQ(runInSqlite(path("库.mdb"), "select * from 名单"),
              (Texts{"张\"三\"'|440103199001010011|010020|440103199001010011|1990-01-01 00:00:00.000|87.5|1|"
                         + kLongText,
                     "=1+1|None|000000|-7|None|None|0|None"}));
    // The password that was typed must not reach the settings file.
    EXPECT_FALSE(readFile(path("INI/dataexp10.ini")).contains("cret"));
}

} // namespace
