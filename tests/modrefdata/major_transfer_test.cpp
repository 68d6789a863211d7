/*
 * Runs the two ways of bringing in many majors at once: uploading a workbook and copying last
 * year's majors. An import first fills a grid with waiting rows, and the upload then takes them
 * one by one, asks about duplicates and leaves behind what was not settled. The tests compare the
 * totals told to the user with the requests sent and with the rows that remain.
 */
#include "framework/core/tools.h"
#include "tests/support/client_test.h"
#include "tests/support/wizards.h"

namespace kovra::test {
namespace {

class MajorTransfer : public ClientTest
{
protected:
    void SetUp() override
    {
        logIn();
        form = &openForm("专业信息管理");
        importPage = &find(*form, "importPage");
    }

    /// Each row is a name, a level, a length, a campus, a department and a profile.
    Grid& load(const QList<QVariantList>& rows)
    {
        // The file is written first, then offered to the file dialog that the click opens.
        writeForImport(path("majors.xlsx"),
                       RowSet({{"yxzy_mc"}, {"xl"}, {"xz"}, {"xq"}, {"x"}, {"zyjj"}}, rows));
        willImport(*this, path("majors.xlsx"));
        click(*importPage, "TeButton1");
        EXPECT_EQ(told(), Texts{plain("导入数据完成！")});
        // Drops the requests made so far, so that sent() and the numbering of failures in a test
        // concern the upload alone.
        requests();
        return find<Grid>(*form, "DBAdvStringGrid4");
    }

    void willResolve(const QString& button)
    {
        // Serves one warning. Several calls queue up and answer successive warnings in that order.
        onDialog("警告", [button](QWidget& dialog) {
            shot(dialog, "refdata-import-duplicate");
            click(dialog, button);
        });
    }

    QWidget* form = nullptr;
    QWidget* importPage = nullptr;
};

TEST_F(MajorTransfer, ImportAddsOverwritesAndKeepsTheRest)
{
    // One row for each outcome: a new major, one that exists already as number 111, and one whose
    // level 大学 is unknown and which therefore is never uploaded.
    load({{"车辆工程", "本科", "4", "西校区", "", ""},
          {"计算机应用技术", "硕士研究生", "2.5", "", "计算机系", "新的简介"},
          {"考古学", "大学", "4", "", "", ""}});
    EXPECT_EQ(textOf(*form, "TeLabel5"), "未上传记录3条");
    willResolve("overwrite");
    click(*importPage, "TeButton2");
    EXPECT_EQ(told(), Texts{info("上传成功2个！")});
    // The order of the uploads is left open here. Empty cells are missing from the requests, and
    // overwriting differs from adding by its command and the key of the existing major.
    EXPECT_THAT(sent(), testing::UnorderedElementsAre(
                            Texts{"yxres/addyxzy", "yxzy_nf=2026", "zylb_h=8020700", "bxcc_h=1131",
                                  "zygbm=08020700", "nf=2026", "yxzy_mc=车辆工程", "xz=4", "xq_x=西校区"},
                            Texts{"yxres/modifyyxzy", "yxzy_nf=2026", "zylb_h=99081200", "bxcc_h=1111",
                                  "zygbm=99081200", "nf=2026", "yxzy_mc=计算机应用技术", "xz=2.5",
                                  "x=计算机系", "zyjj=新的简介", "yxzy_h=111"}));
    EXPECT_EQ(db().value("select zyjj from y_yxzy where yxzy_h=111 and yxzy_nf=2026"), "新的简介");
    EXPECT_EQ(textOf(*form, "TeLabel5"), "未上传记录1条");
    shot(*form, "refdata-import");

    willExport(*this, path("rest.xlsx"));
    click(*importPage, "TeButton5");
    EXPECT_EQ(told(), Texts{info("导出完成！")});
    // The exported rest carries the reason why the row was left, for correction in the workbook.
    EXPECT_EQ(readExported(path("rest.xlsx")).texts("cwyy"), Texts{"学历错误。"});

    // Rows still waiting would be lost by a new import, so it asks first. No ends it before a file
    // is chosen.
    willAnswer("还有数据未上传，确定要重新导入数据吗？", Answer::No);
    click(*importPage, "TeButton1");
}

TEST_F(MajorTransfer, ClosingTheDuplicateWarningDecidesNothing)
{
    // Six equal rows: the first one taken is added and the others are duplicates of it. Escape and
    // closing leave two rows undecided, "ignore" drops one, and "overwriteAll" settles the fifth
    // and the sixth without asking again. That makes three uploads and two rows left.
    const Grid& grid = load(QList<QVariantList>(6, {"法语", "本科", "4", "", "", ""}));
    onDialog("警告", [](QWidget& dialog) { press(dialog, Qt::Key_Escape); });
    onDialog("警告", [](QWidget& dialog) { dialog.close(); });
    willResolve("ignore");
    willResolve("overwriteAll");
    click(*importPage, "TeButton2");
    EXPECT_EQ(told(), Texts{info("上传成功3个！")});
    EXPECT_EQ(sent().size(), 3);
    EXPECT_EQ(grid.table().recordCount(), 2);
    EXPECT_EQ(db().value("select count(*) from y_yxzy where yxzy_mc='法语'"), 1);

    // The "overwriteAll" of the first run no longer holds. A single answer now drops both
    // remaining rows, and nothing is sent.
    willResolve("ignoreAll"); // Each run asks afresh.
    click(*importPage, "TeButton2");
    EXPECT_EQ(told(), Texts{info("上传成功0个！")});
    EXPECT_EQ(sent(), QList<Texts>());
    EXPECT_EQ(textOf(*form, "TeLabel5"), "");
}

TEST_F(MajorTransfer, ARefusedRowStaysWithItsReason)
{
    const Grid& grid = load({{"A", "本科", "4", "", "", ""}, {"B", "本科", "4", "", "", ""}});
    // The upload starts from the last row: B goes first, so the second request is the one for A.
    wire.breakRequest(2, Fault::SessionLost);
    click(*importPage, "TeButton2");
    EXPECT_EQ(told(), Texts{info("上传成功1个！")});
    EXPECT_EQ(columnTexts(grid, "专业名称"), Texts{"A"});
    // The reason is written into the row itself, since the closing message gives only the number
    // of successes.
    EXPECT_EQ(cellText(grid, 1, "错误原因"), pub::tools::rvToString(-10));
}

TEST_F(MajorTransfer, CopiesLastYearsMajorsOnce)
{
    click(*form, "TeButton4");
    Grid& grid = find<Grid>(*form, "DBAdvStringGrid3");
    EXPECT_EQ(textOf(*form, "StaticText3"), "去年共有专业19个");
    // Row numbers are looked up by name because the order of the grid is not the point here.
    for (const char* name : {"新闻学", "物流管理"})
        clickCell(grid, rowOf(grid, "专业名称", name), "选择");
    shot(*form, "refdata-copy");
    click(*form, "TeButton7");
    // A copy sends last year's key together with the new year. 物流管理 has no campus, department or
    // profile, so these fields are left out.
    EXPECT_EQ(sent(),
              QList<Texts>({{"yxres/addyxzy", "yxzy_h=138", "yxzy_nf=2026", "zylb_h=5030100", "bxcc_h=1131",
                             "zygbm=05030100", "nf=2026", "yxzy_mc=新闻学", "xz=4",
                             "zyjj=培养新闻学领域的应用型人才。", "xq_x=东校区", "x=中文系"},
                            {"yxres/addyxzy", "yxzy_h=142", "yxzy_nf=2026", "zylb_h=98620500", "bxcc_h=1141",
                             "zygbm=98620500", "nf=2026", "yxzy_mc=物流管理", "xz=3"}}));
    // The ticks survive the first run, so the same two majors are tried again and refused as
    // already copied.
    click(*form, "TeButton7");
    EXPECT_EQ(told(),
              Texts({info("选择了2个专业,成功复制的专业2个,复制失败的专业0个"),
                     info("选择了2个专业,成功复制的专业0个,复制失败的专业2个,其中已经复制过的专业2个")}));

    click(*form, "level1111");
    EXPECT_EQ(textOf(*form, "StaticText3"), "去年硕士研究生共有专业3个");
    // Ticks all the rows, and the same button clears them again at the end when all are ticked.
    click(*form, "TeButton6");
    // In the order of their departments: 管理系 and 计算机系, both copied already, then 经济系's 金融学,
    // which goes; the second fails on the way.
    wire.breakRequest(2, Fault::Refused);
    click(*form, "TeButton7");
    // Of the three, one was copied before and one breaks on the way. Both count as failures, but
    // just the former as already copied.
    EXPECT_EQ(told(),
              Texts{info("选择了3个专业,成功复制的专业1个,复制失败的专业2个,其中已经复制过的专业1个")});
    click(*form, "TeButton6");
    EXPECT_TRUE(grid.tickedRows().isEmpty());
}

} // namespace
} // namespace kovra::test
