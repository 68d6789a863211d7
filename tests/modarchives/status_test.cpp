/*
 * Drives the archive status form through a logged-in client and checks its two query lists and the
 * picture viewer that a double click opens. The order matters: a query fills a grid, a row is
 * looked up in it, and the double click starts from that row. Dialog expectations sit in a handler
 * registered before the click, because they run while the dialog is open. Reading the messages or
 * recorded requests also empties them, so old traffic is drained before the step whose requests
 * are compared.
 */
#include "platform/widgets/pictures.h"
#include "standin/action.h"
#include "tests/support/client_test.h"

namespace kovra::test {
namespace {

using namespace standin::demo;

class ArchiveStatus : public ClientTest
{
protected:
    QWidget& openStatus()
    {
        logIn();
        return openForm("档案状态查询");
    }
};

TEST_F(ArchiveStatus, TheDeferredListShowsEachStepOfTheArchive)
{
    QWidget& form = openStatus();
    EXPECT_EQ(textOf(form, "AdvEdit5"), "2026");
    // 14 is a whole number but not a full year, so it gets a different message from the empty
    // field, which fails as a number.
    type(form, "AdvEdit5", "14");
    click(form, "Button3");
    EXPECT_EQ(told(), Texts{warning("毕业年份请输全年份！")});
    type(form, "AdvEdit5", "");
    click(form, "Button3");
    EXPECT_EQ(told(), Texts{error("毕业年份必须是整数！")});
    type(form, "AdvEdit5", "2026");
    click(form, "Button3");
    Grid& grid = find<Grid>(form, "DBAdvStringGrid2");
    EXPECT_THAT(columnTexts(grid, "档案动态"),
                testing::IsSupersetOf(Texts{"未打印条形码", "已打印条形码", "档案已入库",
                                            "档案转出未录机要号", "档案转出已录机要号", "档案借出"}));
    const int stored = rowOf(grid, "档案动态", "档案已入库");
    EXPECT_EQ(cellText(grid, stored, "转出号").size(), 5);
    EXPECT_THAT(cellText(grid, stored, "操作时间").toStdString(),
                testing::MatchesRegex("2026-05-[0-9][0-9]"));
    shot(form, "archives-status-deferred");

    // Year 0 passes both checks above and matches no record, which leaves the export below with
    // nothing to write.
    type(form, "AdvEdit5", "0");
    click(form, "Button3");
    EXPECT_EQ(grid.table().recordCount(), 0);
    click(form, "Button2");
    EXPECT_EQ(told(), Texts{info("请先查询出要导出的学生数据！")});
}

TEST_F(ArchiveStatus, ADoubleClickPagesThroughTheSignOffPicturesOfTheLatestNote)
{
    const Row student =
        db().select("select p.xsda_h,p.xm from p_pq p join p_dadt d on d.dadt_h=p.dadt_h"
                    " where d.dazcd_h=1 and p.yx_h1=? and p.yxzy_nf1=2026 order by p.xsda_h limit 1",
                    {kInstitution})[0];
    QWidget& form = openStatus();
    click(form, "Button1");
    Grid& grid = find<Grid>(form, "DBAdvStringGrid1");
    EXPECT_THAT(columnTexts(grid, "档案状态"),
                testing::IsSupersetOf(Texts{"签收", "转出", "入库", "加入转出单"}));
    const int row = rowOf(grid, "学生档案号", student.text("xsda_h"));
    ASSERT_GT(row, 0);
    EXPECT_EQ(cellText(grid, row, "档案状态"), "签收");
    EXPECT_EQ(cellText(grid, row, "签收人"), "梁晓光");
    shot(form, "archives-status-moved");
    // Drops the requests made by login and query, so that sent() below starts with the double
    // click.
    requests();

    QList<QByteArray> shown;
    onDialog("查看签收图片", [&](QWidget& dialog) {
        auto& viewer = dynamic_cast<PictureViewer&>(dialog);
        shown.append(viewer.shownBytes());
        EXPECT_FALSE(isEnabled(dialog, "Button1"));
        EXPECT_FALSE(find<QWidget>(dialog, "Button4").isVisible());
        shot(dialog, "archives-signoff");
        // There are three pictures, 0 to 2, so two clicks forward reach the end and disable this
        // button.
        click(dialog, "Button2");
        click(dialog, "Button2");
        shown.append(viewer.shownBytes());
        EXPECT_FALSE(isEnabled(dialog, "Button2"));
        click(dialog, "Button1");
        click(dialog, "Button1");
        EXPECT_FALSE(isEnabled(dialog, "Button1"));
        EXPECT_EQ(viewer.shownBytes(), shown.first());
    });
    doubleClickCell(grid, row, "姓名");
    // Opening fetches picture 0 and the count, two clicks forward fetch 1 and 2, and two clicks
    // back fetch 1 and 0 again: pages already seen are requested anew.
    EXPECT_EQ(sent(), QList<Texts>({{"dagl/qspj", "dazcd_h=1", "tph=0"},
                                    {"dagl/qspjcount", "dazcd_h=1", "tph=0"},
                                    {"dagl/qspj", "dazcd_h=1", "tph=1"},
                                    {"dagl/qspj", "dazcd_h=1", "tph=2"},
                                    {"dagl/qspj", "dazcd_h=1", "tph=1"},
                                    {"dagl/qspj", "dazcd_h=1", "tph=0"}}));
    // Guards the indexing below and shows that the handler ran exactly once.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].startsWith("\xff\xd8"));
    EXPECT_NE(shown[0], shown[1]);
}

TEST_F(ArchiveStatus, ACountOfSignOffPicturesBelowZeroIsTold)
{
    QWidget& form = openStatus();
    click(form, "Button1");
    Grid& grid = find<Grid>(form, "DBAdvStringGrid1");
    const int row = rowOf(grid, "档案状态", "签收");
    ASSERT_GT(row, 0);
    requests();
    wire.answerRequest(3, standin::Reply::values({-3}).body); // After the note's query and picture 0.
    onDialog("查看签收图片", [&](QWidget& dialog) {
        // The count is refused while the dialog opens, so the message is already waiting here, and
        // the total is 0 instead of -3.
        EXPECT_EQ(told(), Texts{error("图片下载错误！", "图片数量超出范围：-3")});
        EXPECT_EQ(dynamic_cast<PictureViewer&>(dialog).total(), 0);
    });
    doubleClickCell(grid, row, "姓名");
    // The note's query counts on the wire but is not listed by sent(), so wire request 3 is entry
    // 1 here, after picture 0.
    EXPECT_EQ(sent().value(1).value(0), "dagl/qspjcount");
}

} // namespace
} // namespace kovra::test
