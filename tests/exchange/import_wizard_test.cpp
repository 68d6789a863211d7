/*
 * Drives the import wizard through its own widgets, from choosing a source and a table to mapping
 * columns and confirming, and then checks the target table, the messages shown and the remembered
 * mapping. The fixture provides a table with one old row and a workbook to import; each test
 * passes a function that plays the user while the dialog is open. The old row shows whether an
 * import took place: it has to survive a refused import and give way to a finished one.
 */
#include "framework/exchange/import_adapters.h"
#include "framework/exchange/import_dialog.h"
#include "tests/exchange/wizard_test.h"

using namespace kovra;
using namespace kovra::test;
using testing::ElementsAre;

namespace {

const QString kDone = plain("导入数据完成！");
// " 欧阳娜娜" goes into a name of five bytes.
const QString kDoneWithACutName = plain("导入数据完成！\n“姓名”有1项文字超过5字节，只导入了前5字节。");
const QString kColumn = "源列名称";

// Holds the target table with its old row, and a.xlsx as a source whose values need trimming,
// cutting and conversion.
class ImportWizard : public WizardTest
{
protected:
    ImportWizard()
    {
        using enum FieldType;
        table.load(RowSet({{"xm", String, 5}, {"m", String, 20}, {"rs", Integer}, {"rq", Date}, {"bz", Memo}},
                          {{"旧行"}}));
        // The second record ends after two values, so its remaining cells are empty and must
        // arrive as empty fields.
        writeForImport(
            path("a.xlsx"),
            RowSet({{"姓名"}, {"学号", LargeInt}, {"人数", Integer}, {"比例", Float}, {"日期", DateTime}},
                   {{" 欧阳娜娜\t", 202605180001LL, 3, 0.5, "2026-05-18 09:30"}, {" 李四 ", 7}}));
    }

    // The four titles belong to the first four fields; bz has none and appears under its field
    // name. The mark (必导) makes xm and m mandatory in the mapping. The result is true once an
    // import has finished, even if some of its rows failed.
    bool imported() { return run<pub::TdataImportDlg>({"姓名(必导)", "学号(必导)", "人数", "日期"}); }
    bool imported(std::function<void(QWidget&)> user)
    {
        // The user function has to be registered before the wizard opens, because imported() comes
        // back only after the dialog is over.
        onDialog("导入数据", std::move(user));
        return imported();
    }

    Texts rows() const
    {
        // An empty field leaves nothing between its bars, so the old row reads "旧行||||".
        Texts lines;
        for (const Row& row : table.rows())
            lines.append(Texts{row.text(0), row.text(1), row.text(2), row.text(3), row.text(4)}.join('|'));
        return lines;
    }

    static Grid& mapping(QWidget& wizard) { return find<Grid>(wizard, "dgSelectField"); }
};

TEST_F(ImportWizard, MappedColumnsReplaceTheRowsAndAreRemembered)
{
    // Neither the section of another list nor the entries of another adapter may influence this
    // import, and both must still be there after the new mapping is saved. The last section is
    // left open so that the excelAdo entries added below fall into it.
    const Texts others{"[yx_dady]", "excelAdo_xm=别处", "[listForm_students]", "accessAdo_xm=名字"};
    writeSettings("dataimp10.ini",
                  others
                      + Texts{"excelAdo_gone=姓名", "excelAdo_rs=比例", "excelAdo_rq=日期", "excelAdo_m=无"});
    // Of the four remembered entries only the one for rq can be used: gone is no field of the
    // table, 无 is no column of the workbook, and the fractional 比例 is not offered for the integer
    // rs.
    EXPECT_TRUE(imported([&](QWidget& wizard) {
        // The answer to the file dialog must be prepared before the click that opens it.
        willChoose(path("a.xlsx"));
        click(chooseAdapter(wizard, "Excel电子表格"), "btnFile");
        EXPECT_EQ(after(wizard, "btnTest"), (Texts{plain("连接成功！"), "page1"}));
        shot(wizard, "import-excel");
        // Walks the Tab order from the adapter list, sending each key to whichever widget has the
        // focus at that moment.
        find(wizard, "lbxAdoDB").setFocus();
        for (const char* next :
             {"txtFile", "btnFile", "chkOffice2003", "chkOldDriver", "btnTest", "btnPrior"}) {
            press(*wizard.focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(wizard.focusWidget()->objectName(), next);
        }
        click(wizard, "btnNext");
        shot(wizard, "import-tables");
        click(wizard, "btnNext");
        Grid& grid = mapping(wizard);
        EXPECT_EQ(columnTexts(grid, kColumn), (Texts{"", "", "", "日期", ""}));
        EXPECT_EQ(columnTexts(grid, "导入目标项").last(2), (Texts{"日期", "bz"}));
        EXPECT_EQ(columnTexts(grid, "目标项类型").last(3), (Texts{"整型", "日期", "文字备注"}));
        EXPECT_EQ(cellChoices(grid, 3, kColumn), (Texts{"", "人数"}));
        // Grid rows count from 1, below the headings, so row 3 is rs, which stands at index 2 in
        // columnTexts.
        pickInCell(grid, 3, kColumn, "人数");
        pickInCell(grid, 1, kColumn, "姓名");
        // A source column serves one target only: 人数 and 日期 are taken by other rows and disappear
        // from the choices, while a row still offers its own current column.
        EXPECT_EQ(cellChoices(grid, 1, kColumn), (Texts{"", "姓名", "学号", "比例"}));
        EXPECT_EQ(cellChoices(grid, 2, kColumn), (Texts{"", "学号", "比例"}));
        pickInCell(grid, 2, kColumn, "学号");
        shot(wizard, "import-mapping");
        // Going back to the tables and forward again must keep the mapping as long as the table
        // stays the same.
        for (const char* button : {"btnPrior", "btnNext", "btnNext"})
            click(wizard, button);
        // The file is named as the system writes its paths.
        const QString file = QDir::toNativeSeparators(path("a.xlsx"));
        EXPECT_EQ(confirmation(wizard),
                  (Texts{"源数据库：", "\tExcel电子表格：" + file,
                         "连接字符串：Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + file
                             + ";Extended Properties=\"Excel 12.0 Xml;HDR=YES\"",
                         "", "源数据表：Sheet1", "\t姓名\t-->\t姓名(必导)\txm", "\t学号\t-->\t学号(必导)\tm",
                         "\t人数\t-->\t人数\trs", "\t日期\t-->\t日期\trq"}));
        shot(wizard, "import-confirm");
        EXPECT_EQ(after(wizard, "btnNext"), (Texts{kDoneWithACutName, "closed"}));
    }));
    // The old row is gone and blanks around the names are trimmed. 欧阳 fills four of the five
    // bytes, since a fifth would split 娜. The date field drops the time of day.
    EXPECT_EQ(rows(), (Texts{"欧阳|202605180001|3|2026-05-18|", "李四|7|||"}));
    EXPECT_EQ(progress.value(), 100);
    // Saving replaces all earlier excelAdo entries of this list, including the one for the unknown
    // field, and writes the mapped fields in table order.
    EXPECT_EQ(readLines(path("INI/dataimp10.ini")),
              others
                  + (Texts{"excelAdo_xm=姓名", "excelAdo_m=学号", "excelAdo_rs=人数", "excelAdo_rq=日期"}));

    // Only two changes are made this time; the names, numbers and dates must be mapped from the
    // saved settings. Two rows at the end, not four, show that a second import replaces the first.
    willImport(*this, path("a.xlsx"), {{"人数", ""}, {"bz", "比例"}});
    EXPECT_TRUE(imported());
    EXPECT_EQ(told(), Texts{kDoneWithACutName});
    EXPECT_EQ(rows(), (Texts{"欧阳|202605180001||2026-05-18|0.5", "李四|7|||"}));
}

TEST_F(ImportWizard, EachStepMustBeTakenBeforeAnythingChanges)
{
    writeForImport(path("甲.dbf"), RowSet({{"a"}}, {{"1"}}));
    writeForImport(path("乙.dbf"), RowSet({{"a"}}, {{"2"}}));
    const QString unmapped = plain("必须先指定导入源数据列与各目标导入项目的对应关系！");
    // Next only warns and still turns the page, so the user may look ahead. The final button is
    // the one that refuses, and it leads to the step that lacks something.
    EXPECT_FALSE(imported([&](QWidget& wizard) {
        EXPECT_EQ(after(wizard, "btnNext"), (Texts{plain("必须先指定导入数据源！"), "page2"}));
        EXPECT_EQ(after(wizard, "btnNext"), (Texts{plain("必须先指定导入数据源！"), "page3"}));
        EXPECT_EQ(after(wizard, "btnNext"), (Texts{plain("必须先指定导入的数据源！"), "page4"}));
        EXPECT_EQ(after(wizard, "btnOK"), (Texts{plain("必须先指定导入的数据源！"), "page1"}));
        chooseAdapter(wizard, "dBASE IV(dbf)");
        shot(wizard, "import-dbase");
        EXPECT_EQ(after(wizard, "btnOK"), (Texts{plain("必须先指定源数据表！"), "page1"}));
        // Choosing a dbf file settles both the folder and the table, so the complaint moves on
        // from the table to the mapping.
        chooseImportFile(wizard, path("甲.dbf"));
        EXPECT_EQ(after(wizard, "btnOK"), (Texts{unmapped, "page1"}));
        // Once the third page has been shown its grid has rows, and the refusal becomes more
        // exact: first no row is mapped, then, with xm done, one mandatory field is left, which is
        // m.
        afterTab(wizard, 3);
        EXPECT_EQ(after(wizard, "btnOK"),
                  (Texts{plain("在第三步中，必须将至少一个导入目标项对应到源列"), "page3"}));
        pickInCell(mapping(wizard), 1, kColumn, "a");
        click(wizard, "btnNext");
        EXPECT_EQ(after(wizard, "btnOK"),
                  (Texts{plain("在第三步中，还有1个必填的导入目标项需要指定源列"), "page3"}));

        clickEntry(wizard, "lbxTables", "乙"); // The mapping was made for the other table.
        EXPECT_EQ(afterTab(wizard, 4), (Texts{unmapped, "page4"}));
        // The other table also has a column "a", yet the mapping starts empty instead of being
        // carried over by name.
        afterTab(wizard, 3);
        EXPECT_EQ(cellText(mapping(wizard), 1, kColumn), "");
    }));
    EXPECT_EQ(rows(), Texts{"旧行||||"});
}

TEST_F(ImportWizard, ASourceThatCannotBeReadGivesItsReasonAndLeavesTheTable)
{
    writeForImport(path("a.dbf"), RowSet({{"a"}, {"b"}}, {{"1", "2"}}));
    writeFile(path("b.dbf"), "no table");
    // The content starts with PK like a real zip container, so looking at the first bytes is not
    // enough to recognize the damage.
    writeFile(path("b.xlsx"), "PK, but no workbook");
    const QString damaged = "文件已损坏或不完整！";
    EXPECT_FALSE(imported([&](QWidget& wizard) {
        chooseImportFile(wizard, path("b.xlsx"));
        EXPECT_EQ(told(), Texts{plain("连接数据库失败！请确认您指定数据源正确！\n" + damaged)});
        EXPECT_EQ(after(wizard, "btnTest"), (Texts{plain(damaged), "page1"}));
        // For dBASE the folder is the source and its files are the tables, so the damaged file
        // lets the connection succeed and fails only when its columns are read.
        chooseImportFile(wizard, path("b.dbf"));
        EXPECT_EQ(after(wizard, "btnNext"), (Texts{plain("获取数据库字段信息失败！\n" + damaged), "page3"}));

        clickEntry(wizard, "lbxTables", "a");
        click(wizard, "btnNext");
        pickInCell(mapping(wizard), 1, kColumn, "a");
        pickInCell(mapping(wizard), 2, kColumn, "b");
        // Column b vanishes after it was mapped. The import has to read the table anew and notice
        // this before it removes the old row.
        writeForImport(path("a.dbf"), RowSet({{"a"}}, {{"1"}}));
        EXPECT_EQ(after(wizard, "btnOK"),
                  (Texts{plain("打开源数据表失败！\n源数据表中没有列“b”！"), "page3"}));
        type(wizard, "txtFolder", "missing");
        EXPECT_EQ(after(wizard, "btnOK"),
                  (Texts{plain("打开源数据连接失败！\n找不到目录“missing”！"), "page1"}));
    }));
    EXPECT_EQ(rows(), Texts{"旧行||||"});
}

TEST_F(ImportWizard, RowsThatFailAreCountedAndLeaveNothingBehind)
{
    SKIP_UNLESS_SQLITE_THROUGH_ODBC();
    // SQLite stores the text 很多 even in an integer column, and 3000000000 is above 2147483647, the
    // largest 32-bit integer, so rows two and three fail on conversion. The space in the table
    // name requires the import to quote it.
    runInSqlite(
        path("a.db"),
        "create table [order list](xm text, m text, rs integer);\n"
        "insert into [order list] values('甲','1',1),('乙','2','很多'),('丙','3',3000000000),('丁','4',4)");
    // A file named INI prevents the settings folder from being created, so saving the mapping
    // fails although the data went in.
    writeFile(path("INI"), "a file in the way of the folder");
    EXPECT_TRUE(imported([&](QWidget& wizard) {
        type(chooseAdapter(wizard, "通用Ado连接"), "txtConnection",
             sqliteConnection(path("a.db")) + ";PWD=secret");
        shot(wizard, "import-any");
        click(wizard, "btnNext");
        click(wizard, "btnNext");
        for (int row = 1; const char* column : {"xm", "m", "rs"})
            pickInCell(mapping(wizard), row++, kColumn, column);
        click(wizard, "btnNext");
        // The connection string is shown for checking, but its password must be masked.
        EXPECT_EQ(confirmation(wizard).mid(1, 2),
                  (Texts{"\t连接字符串：", '\t' + sqliteConnection(path("a.db")) + ";PWD=******"}));
        click(wizard, "btnOK");
    }));
    const Texts boxes = told();
    // The first box counts both failed rows and gives the reason for the first of them; the second
    // reports the unsaved mapping.
    EXPECT_THAT(boxes, ElementsAre(warning("导入已结束，但有2行数据未能导入！",
                                           "第2行：“很多”不是字段“rs”的有效值！"),
                                   testing::_));
    EXPECT_TRUE(boxes.value(1).startsWith(
        warning("导入数据完成！但是保存本次操作字段映射关系失败：", "无法写入文件")));
    // Good rows on either side of the failed ones stay, and xm and m of a failed row must not
    // remain as half a record.
    EXPECT_EQ(rows(), (Texts{"甲|1|1||", "丁|4|4||"}));
}

TEST_F(ImportWizard, SqlServerIsReachedThroughTheDriverOfTheSettingsAndItsLoginIsNotShown)
{
    SKIP_UNLESS_SQLITE_THROUGH_ODBC();
    // The driver setting lets the SQL Server adapter open a SQLite file, so its path can be typed
    // as the database name. It has to be written before the wizard connects.
    writeLines(path("Fendrel.ini"), {"[ODBC]", "SqlServerDriver=SQLite3"});
    runInSqlite(path("a.db"), "create view v as select '甲' a, 1 b");
    EXPECT_TRUE(imported([&](QWidget& wizard) {
        QWidget& setup = chooseAdapter(wizard, "SQL Server");
        type(setup, "txtServer", "host");
        type(setup, "txtDatabase", path("a.db"));
        type(setup, "txtUser", "sa");
        type(setup, "txtPassword", "secret");
        click(wizard, "btnNext");
        click(wizard, "btnNext");
        pickInCell(mapping(wizard), 1, kColumn, "a");
        pickInCell(mapping(wizard), 2, kColumn, "b");
        click(wizard, "btnNext");
        // The empty line directly after the database shows that neither the user nor the password
        // is listed.
        EXPECT_EQ(confirmation(wizard).mid(1, 3),
                  (Texts{"\tSQL Server服务器名称：host", "\t数据库：" + path("a.db"), ""}));
        EXPECT_EQ(after(wizard, "btnOK"), (Texts{kDone, "closed"}));
    }));
    EXPECT_EQ(rows(), Texts{"甲|1|||"});
}

TEST_F(ImportWizard, AdaptersCheckTheirSettingsAndBuildTheirConnectionStrings)
{
    struct Case
    {
        QString adapter;
        QString control; ///< A box to tick, or a line for the text.
        QString text;
        QString outcome; ///< The refusal, or the connection string.
    };
    const QString ace = "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=";
    const QString sql = "Provider=sqloledb;Data Source=host;Initial Catalog=db;User ID=sa;Password=";
    // The order matters, because each page keeps what earlier cases entered: the Access password
    // case still uses the file typed before it, and the old driver is ticked on top of Office
    // 2003. A value containing a semicolon is put in quotes so that it cannot end its entry early,
    // while a space alone needs none.
    const QList<Case> cases{
        {"Access数据库", "txtFile", "", plain("Access数据库：请选择数据库文件！")},
        {"Access数据库", "txtFile", "D:\\a b.mdb", ace + "D:\\a b.mdb;"},
        {"Access数据库", "txtPassword", "pw", ace + "D:\\a b.mdb;User Id=;Password=pw;"},
        {"dBASE IV(dbf)", "txtFolder", "", plain("dBASE IV(dbf)：请选择数据库目录！")},
        {"dBASE IV(dbf)", "txtFolder", "D:\\a;b", ace + "\"D:\\a;b\";Extended Properties=dBASE IV;"},
        {"Excel电子表格", "txtFile", "", plain("Excel电子表格：请选择Excel电子表格！")},
        {"Excel电子表格", "txtFile", "a", ace + "a;Extended Properties=\"Excel 12.0 Xml;HDR=YES\""},
        {"Excel电子表格", "chkOffice2003", "", ace + "a;Extended Properties=\"Excel 8.0;HDR=YES\""},
        {"Excel电子表格", "chkOldDriver", "",
         "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=a;Extended Properties=Excel 8.0;"},
        {"SQL Server", "txtServer", "", plain("SQL Server: 请指定服务器名称！")},
        {"SQL Server", "txtServer", "host", plain("SQL Server：请指定数据库！")},
        {"SQL Server", "txtDatabase", "db", plain("SQL Server: 请指定登录用户名！")},
        {"SQL Server", "txtUser", "sa", sql + ";"},
        {"SQL Server", "txtPassword", "x;Data Source=y", sql + "\"x;Data Source=y\";"},
        {"通用Ado连接", "txtConnection", "", plain("通用Ado连接：请输入连接字符串！")},
    };
    imported([&](QWidget& wizard) {
        for (const auto& [caption, control, text, outcome] : cases) {
            QWidget& setup = chooseAdapter(wizard, caption);
            if (control.startsWith("chk"))
                click(setup, control);
            else
                type(setup, control, text);
            // Adapters are children of the wizard and are found by caption, so their checks and
            // strings can be tested without connecting to anything.
            for (QObject* child : wizard.children()) {
                auto* adapter = dynamic_cast<pub::ImportAdapterBase*>(child);
                if (adapter && adapter->GetCaption() == caption) {
                    // A failed check shows its reason in a box, so told() supplies the text to
                    // compare when there is no connection string.
                    EXPECT_EQ(adapter->CheckParams() ? adapter->GetConnectionString() : told().join(','),
                              outcome);
                }
            }
            if (control == "txtPassword")
                shot(wizard, "import-" + setup.objectName().toLower());
        }
    });
}

} // namespace
