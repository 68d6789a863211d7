/*
 * Exercises the form for maintaining majors: a tree of levels that fills a grid, the dialog for
 * adding and changing, deletion, filters and exports. The fixture opens the form on the
 * undergraduates, so the tests start from the same eight rows. Besides messages and requests, they
 * watch the client's cache of majors, which must follow each addition and deletion. The last tests
 * make loading fail and check what the form still shows and allows.
 */
#include "framework/cache/class_caches.h"
#include "tests/support/client_test.h"
#include "tests/support/wizards.h"

#include "framework/core/tools.h"

#include <limits>

namespace kovra::test {
namespace {

using pub::tools::rvToString;

class Majors : public ClientTest
{
protected:
    void SetUp() override
    {
        logIn();
        form = &openForm("专业信息管理");
        grid = &find<Grid>(*form, "DBAdvStringGrid1");
        tree = &find<TreeView>(*form, "TreeView1");
        // Loads the level into the grid. Without this, looking up rows by name would find nothing
        // to work on.
        doubleClickNode(*tree, "本科生");
    }

    // Looked up afresh on each use, because additions, deletions and filters move the rows.
    int row(const QString& name) const { return rowOf(*grid, "专业名称", name); }
    void command(const QString& name, const QString& entry)
    {
        choose(openMenu(*grid, row(name), "学制"), entry);
    }
    static int cachedMajors()
    {
        // The cast is unchecked, so it relies on the client having installed this kind of cache.
        return static_cast<pub::dataCacheForUniv*>(pub::svr->getDataCache())->getZyList().size();
    }

    QWidget* form = nullptr;
    Grid* grid = nullptr;
    TreeView* tree = nullptr;
};

TEST_F(Majors, AddsOneWithCodesProposedFromItsName)
{
    // Compared as a difference, so the test does not depend on how many majors are cached at the
    // start.
    const int before = cachedMajors();
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "2026年院校专业(16个)");
    EXPECT_EQ(textOf(*form, "majorCount"), "当前专业记录：8条");
    EXPECT_EQ(columnTexts(*grid, "专业名称"), Texts({"汉语言文学", "会计学", "机械工程", "计算机科学与技术",
                                                     "日语", "软件工程", "土木工程", "英语"}))
        << "by name, as the server orders its texts";
    onDialog("编辑专业信息", [this](QWidget& dialog) {
        shot(dialog, "refdata-major-new");
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{error("请选择学历！")});
        // A failed check puts the focus into the box at fault.
        EXPECT_TRUE(hasFocus(dialog, "TeDBLookupComboBox1"));
        pick(dialog, "TeDBLookupComboBox1", "硕士生");
        type(dialog, "AdvEdit1", "金融学（实验班）");
        type(dialog, "AdvEdit2", "4");
        // The proposal ignores the bracketed ending of the name, so 金融学（实验班） finds 金融学.
        EXPECT_EQ(textOf(dialog, "KvAdvTreeCombo4"), "金融学");
        // Changing the level hides the postgraduate box and moves the proposal to the
        // undergraduate codes: the request has 2030100, not one beginning with 99.
        pick(dialog, "TeDBLookupComboBox1", "本科生");
        EXPECT_FALSE(find(dialog, "KvAdvTreeCombo4").isVisible());
        type(dialog, "AdvEdit4", " 经济系 ");
        type(dialog, "Memo1", "全英文授课");
        shot(dialog, "refdata-major");
        click(dialog, "TeButton1");
    });
    choose(*grid, "增加");
    EXPECT_EQ(told(), Texts{info("增加成功！")});
    EXPECT_EQ(sent(), QList<Texts>({{"yxres/addyxzy", "yxzy_nf=2026", "yxzy_mc=金融学（实验班）", "xz=4",
                                     "bxcc_h=1131", "zylb_h=2030100", "zygbm=02030100", "nf=2026", "x=经济系",
                                     "zyjj=全英文授课"}}));
    // The new major is appended as row 9 instead of being sorted in by name.
    EXPECT_EQ(cellText(*grid, 9, "对应国标专业"), "金融学");
    EXPECT_EQ(cachedMajors(), before + 1);
    // The number in the tree is checked after a refresh, which counts the majors of each level
    // again.
    choose(*tree, "刷新");
    EXPECT_EQ(node(*tree, "本科生").text(0), "本科生(9个)");
    shot(*form, "refdata-majors");

    willAnswer("确定要删除该专业吗？", Answer::Yes);
    command("金融学（实验班）", "删除");
    EXPECT_EQ(told(), Texts{info("删除成功！")});
    EXPECT_EQ(cachedMajors(), before);
}

TEST_F(Majors, APostgraduateMajorTakesTheNameOfItsStandardMajor)
{
    // No name is typed here: the request takes it from the standard major, 会计学, and not from the
    // category 企业管理.
    onDialog("编辑专业信息", [this](QWidget& dialog) {
        pick(dialog, "TeDBLookupComboBox1", "博士生");
        type(dialog, "AdvEdit2", "3.5");
        pick(dialog, "KvAdvTreeCombo3", "企业管理");
        pick(dialog, "KvAdvTreeCombo4", "会计学");
        // Differing codes are allowed, but only after a question. No returns to the box without
        // sending anything, which is why a single request is expected at the end.
        willAnswer("专业类别和对应国标专业不一致，是否确定？", Answer::No);
        click(dialog, "TeButton1");
        EXPECT_TRUE(hasFocus(dialog, "KvAdvTreeCombo4"));
        willAnswer("专业类别和对应国标专业不一致，是否确定？", Answer::Yes);
        click(dialog, "TeButton1");
    });
    choose(*grid, "增加");
    EXPECT_EQ(told(), Texts{info("增加成功！")});
    EXPECT_EQ(sent(), QList<Texts>({{"yxres/addyxzy", "yxzy_nf=2026", "yxzy_mc=会计学", "xz=3.5",
                                     "bxcc_h=1101", "zylb_h=99120200", "zygbm=99120100", "nf=2026"}}));
    EXPECT_EQ(cellText(*grid, 9, "专业名称"), "会计学");
}

TEST_F(Majors, AnOrganisedMajorKeepsItsCodesAndARefusalKeepsTheDialog)
{
    onDialog("编辑专业信息", [this](QWidget& dialog) {
        // An organised major has its name, length, level and codes locked. Campus, department and
        // profile can still be changed, so the focus starts on the first open box.
        for (const char* box :
             {"AdvEdit1", "AdvEdit2", "TeDBLookupComboBox1", "KvAdvTreeCombo1", "KvAdvTreeCombo2"})
            EXPECT_FALSE(isEnabled(dialog, box)) << box;
        EXPECT_TRUE(hasFocus(dialog, "AdvEdit3"));
        type(dialog, "AdvEdit3", "北校区");
        type(dialog, "Memo1", "");
        // The first save fails and keeps the dialog with its input, so the second click can repeat
        // it.
        wire.breakRequest(1, Fault::SessionLost);
        click(dialog, "TeButton1");
        click(dialog, "TeButton1");
    });
    doubleClickCell(*grid, row("英语"), "学制");
    EXPECT_EQ(told(), Texts({error("修改失败！", rvToString(-10)), info("修改成功！")}));
    // The emptied profile is simply absent from the request, and that is enough to clear it in the
    // database.
    EXPECT_EQ(sent().last(), Texts({"yxres/modifyyxzy", "yxzy_nf=2026", "yxzy_mc=英语", "xz=4", "bxcc_h=1131",
                                    "zylb_h=5020100", "zygbm=05020100", "nf=2026", "xq_x=北校区", "x=外语系",
                                    "yxzy_h=133"}));
    EXPECT_EQ(cellText(*grid, row("英语"), "校区"), "北校区");
    // A null from the database comes back as an invalid value.
    EXPECT_FALSE(db().value("select zyjj from y_yxzy where yxzy_h=133 and yxzy_nf=2026").isValid());

    // The counterpart: 日语 is not organised, so its code box is open and shows the present standard
    // major.
    onDialog("编辑专业信息", [](QWidget& dialog) {
        EXPECT_TRUE(isEnabled(dialog, "KvAdvTreeCombo2"));
        EXPECT_EQ(textOf(dialog, "KvAdvTreeCombo2"), "日语");
    });
    command("日语", "修改");
}

TEST_F(Majors, DeletesOnlyWhatTheServerGivesUp)
{
    // The two commands together bring up just one box, the refusal to delete an organised major.
    command("英语", "删除");
    command("英语", "批量删除");
    EXPECT_EQ(told(), Texts{warning("该专业已整理，不能删除！")});
    willAnswer("确定要删除该专业吗？", Answer::Yes);
    command("会计学", "删除"); // It has students.
    EXPECT_EQ(told(), Texts{error("删除失败！", rvToString(-30))});
    // Discards the refused deletion, so that the next check of sent() sees the batch alone.
    requests();

    for (const char* name : {"英语", "日语", "会计学"})
        clickCell(*grid, row(name), "选择");
    willAnswer("确定要删除选中的专业吗？", Answer::Yes);
    choose(*grid, "批量删除");
    // 英语 is turned down in the client and never sent, 会计学 is refused by the server, and both count
    // as failures.
    EXPECT_EQ(told(), Texts{info("成功删除1个专业,删除失败2个专业！")});
    EXPECT_EQ(sent(), QList<Texts>({{"yxres/deleteyxzy", "yxzy_h=134", "yxzy_nf=2026"},
                                    {"yxres/deleteyxzy", "yxzy_h=139", "yxzy_nf=2026"}}));
    // What could not be deleted keeps its tick, and only 日语 leaves the grid.
    EXPECT_EQ(grid->tickedRows().texts("yxzy_mc"), Texts({"会计学", "英语"}));
    EXPECT_EQ(textOf(*form, "majorCount"), "当前专业记录：7条");
}

TEST_F(Majors, FiltersTicksAndExports)
{
    // The filter trims its text and finds it anywhere in the name of the campus, so 东 matches 东校区.
    type(*form, "campusFilter", " 东 ");
    click(*form, "TeButton3");
    EXPECT_EQ(columnTexts(*grid, "专业名称"), Texts({"计算机科学与技术", "软件工程"}));
    willExport(*this, path("current.xlsx"));
    choose(*grid, "导出当前专业");
    // The codes are exported as text, which preserves their leading zero.
    EXPECT_EQ(readExported(path("current.xlsx")).texts("zygbm"), Texts({"08090100", "08090200"}));

    // Ticking through the menu lifts the filter: all eight rows return, and the current row stays
    // on the same major.
    command("软件工程", "选择");
    EXPECT_EQ(grid->table().recordCount(), 8);
    EXPECT_EQ(grid->tickedRows().texts("yxzy_mc"), Texts{"软件工程"});
    EXPECT_EQ(grid->table().current().text("yxzy_mc"), "软件工程");

    // Leaves the user in charge of two majors of different levels, which shows that this export
    // does not stop at the level in the grid.
    db().exec("delete from y_user_zy where yx_uid=1 and yxzy_h not in (111,139)");
    willExport(*this, path("governed.xlsx"));
    choose(*grid, "导出管辖专业");
    EXPECT_EQ(readExported(path("governed.xlsx")).texts("专业名称"), Texts({"计算机应用技术", "日语"}));

    EXPECT_EQ(find<QComboBox>(*form, "cbnf").count(), 2);
    pick(*form, "cbnf", "2025");
    EXPECT_EQ(textOf(*form, "TeLabel3"), "2025年共有专业19个");
    shot(*form, "refdata-majors-past");
    willExport(*this, path("past.xlsx"));
    click(*form, "TeButton8");
    EXPECT_EQ(readExported(path("past.xlsx")).size(), 19);
    // The messages were not read in between, so the three exports are told together.
    EXPECT_EQ(told(), Texts(3, info("导出完成！")));

    // By level, campus, department and name, as the server orders: majors without a campus after those
    // with one, texts by their GBK bytes.
    pick(*form, "cbnf", "2024");
    EXPECT_EQ(columnTexts(find<Grid>(*form, "DBAdvStringGrid2"), "专业名称"),
              Texts({"材料科学与工程", "企业管理", "计算机应用技术", "教育学原理", "法学", "计算机科学与技术",
                     "软件工程", "机械工程", "土木工程", "会计学", "英语", "汉语言文学", "日语",
                     "计算机网络技术", "电子商务", "数控技术应用"}));
}

TEST_F(Majors, AFailedLoadKeepsTheRowsUnderTheirOwnLevel)
{
    const Texts undergraduates = columnTexts(*grid, "专业名称");
    const QString count = textOf(*form, "majorCount");
    // The next request is the one that loads the other level, and it fails.
    wire.breakRequest(1, Fault::ServerError);
    doubleClickNode(*tree, "专科生");
    EXPECT_TRUE(told().join("").startsWith(error("查询失败！")));
    EXPECT_EQ(columnTexts(*grid, "专业名称"), undergraduates);
    EXPECT_EQ(textOf(*form, "majorCount"), count);
    // The selection must return to the level whose rows are still shown, or later commands would
    // seem to concern another one. The assertion guards the access that follows.
    ASSERT_NE(tree->selectedNode(), nullptr);
    EXPECT_TRUE(tree->selectedNode()->text(0).startsWith("本科生"));
}

TEST_F(Majors, LevelCountsBeyondAnyNumberAreTold)
{
    // The form must be closed first, because what is tested happens while it opens.
    closeForm(*form);
    requests();
    closeForm(openForm("专业信息管理"));
    const QList<SeenRequest> opening = requests();
    // The first opening serves to find the place of the counting query. The next opening sends the
    // same sequence, and its requests are numbered from 1, hence the added one.
    const SeenRequest query = queryOf(opening, "select count(z.bxcc_h) cnt,");
    // The server counts its rows: a reply stands for one of more than any.
    wire.answerRequest(int(opening.indexOf(query)) + 1, replyChanged(query, [](int, Row& row) {
                           // Each level now has the largest possible count, so adding up two of
                           // them already overflows.
                           row.set("cnt", std::numeric_limits<qint64>::max());
                       }));
    openForm("专业信息管理");
    EXPECT_EQ(told(), Texts{error("合计超出了可以计算的范围！")});
}

TEST_F(Majors, AfterAFailedStartNothingCanBeChanged)
{
    closeForm(*form);
    // The first request of the opening loads the cache, and without it the form cannot work fully.
    wire.breakRequest(1, Fault::ServerError);
    QWidget& again = openForm("专业信息管理");
    EXPECT_THAT(told(), testing::ElementsAre(testing::Truly(
                            [](const QString& box) { return box.startsWith(error("获取缓存失败！")); })));
    // Only the exports remain, as they change nothing.
    EXPECT_EQ(enabledEntries(openMenu(find(again, "DBAdvStringGrid1"))),
              Texts({"导出当前专业", "导出管辖专业"}));
}

} // namespace
} // namespace kovra::test
