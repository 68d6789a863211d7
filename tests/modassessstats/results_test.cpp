/*
 * Drives the two client screens 查看测评结果 and 统计查询 through their widgets and compares their grids
 * with queries run straight on the test database; the last test calls mergedUsage on hand-built
 * rows without a client. Rows a test adds go in before it logs in and opens the form. The record
 * of traffic is emptied by reading it, so a bare requests() call makes the next one return just
 * what followed. Several expectations rest on the demo data of institution 101.
 */
#include "modules/modassessstats/results_rules.h"
#include "tests/support/client_test.h"

namespace kovra::test {
namespace {

using AssessResults = ClientTest;

/// Each row as member and module.
Texts assessments(const Grid& grid)
{
    // Records of the table are numbered from 1 up to and including recordCount(), unlike the QList
    // built here, which starts at 0.
    Texts rows;
    for (int row = 1; row <= grid.table().recordCount(); ++row)
        rows.append(
            concat(grid.table().record(row).text("xshy_h"), "/", grid.table().record(row).text("m_h")));
    return rows;
}

TEST_F(AssessResults, PagesOfFiftyLoseNoRowOfAMemberWhoseRowsStraddleTheirBoundary)
{
    Texts all;
    for (const Row& row :
         db().select("select a.xshy_h,a.m_h from cp_xsaction a join xs_xshy h on h.xshy_h=a.xshy_h"
                     " where h.yx_h=101 order by a.xshy_h desc,a.m_h desc"))
        all.append(concat(row.text("xshy_h"), "/", row.text("m_h")));
    // 81 rows make a full page of 50 and a second one of 31. The number pins the demo data: with
    // 50 rows or fewer there would be no boundary to cross.
    ASSERT_EQ(all.size(), 81);
    // The fiftieth and the fifty-first row are one member's.
    ASSERT_EQ(all[49].section('/', 0, 0), all[50].section('/', 0, 0));

    logIn();
    QWidget& form = openForm("查看测评结果");
    const Grid& grid = find<Grid>(form, "DBAdvStringGrid1");
    EXPECT_EQ(titles(grid), Texts({"会员号", "姓名", "性别", "专业类别", "学历", "入学年份", "测评编号",
                                   "模块", "完成状态"}));
    // TeButton2 pages back and TeButton3 pages on. Before the first search there is no page to go
    // back to.
    EXPECT_FALSE(isEnabled(form, "TeButton2"));
    click(form, "TeButton1");
    EXPECT_EQ(assessments(grid), all.mid(0, 50));
    // The label counts the rows of the page shown, 50, and not the 81 that match.
    EXPECT_EQ(textOf(form, "TeLabel10"), "当前记录数：50");
    EXPECT_TRUE(isEnabled(form, "TeButton3"));
    shot(form, "assess-results");
    click(form, "TeButton3");
    // Indexes 50 to 80, the remaining 31 rows. The member at the boundary has rows on both pages,
    // so paging by member number alone would repeat or drop one of them here.
    EXPECT_EQ(assessments(grid), all.mid(50));
    EXPECT_FALSE(isEnabled(form, "TeButton3"));
    click(form, "TeButton2");
    EXPECT_EQ(assessments(grid), all.mid(0, 50));
}

TEST_F(AssessResults, AModuleOrProjectBeyond32BitsIsSearchedAsItCame)
{
    // A module and a project of the centre 2^32 above the demo's module 1 and project 2, with no results.
    const qint64 module = (qint64(1) << 32) + 1;
    // Cut to 32 bits, 4294967297 becomes 1 and 4294967298 becomes 2, so a narrowed key would
    // quietly search a module or project that exists.
    const qint64 project = (qint64(1) << 32) + 2;
    db().exec("insert into cp_module(m_h,title) values(?,'越界模块')", {module});
    db().exec("insert into cp_yxmodule(yx_h,m_h) values(101,?)", {module});
    db().exec("insert into cp_item(item_h,item_mc,yx_h) values(?,'越界项目',101)", {project});
    logIn();
    QWidget& form = openForm("查看测评结果");
    const Grid& grid = find<Grid>(form, "DBAdvStringGrid1");
    for (const auto& [box, name, key] : {std::tuple{"TeDBLookupComboBox3", "越界模块", module},
                                         std::tuple{"TeDBLookupComboBox2", "越界项目", project}}) {
        SCOPED_TRACE(name);
        pick(form, box, name);
        requests();
        click(form, "TeButton1");
        const QList<SeenRequest> seen = requests();
        ASSERT_FALSE(seen.isEmpty());
        // The key is looked for as decimal text among the parameters of the last request, which
        // shows that it left the client whole; the empty grid alone would not tell which key was
        // sent.
        EXPECT_TRUE(seen.last().params().contains(QString::number(key)))
            << seen.last().params().join(',').toStdString();
        EXPECT_EQ(grid.table().recordCount(), 0); // Not the rows of module 1.
        // Takes the filter off again. With the module still chosen, the empty grid of the next
        // pass could come from the module and would say nothing about the project.
        pick(form, box, "－－－－");
    }
}

TEST_F(AssessResults, FiltersNarrowTheSearchAndAFinishedRowOpensItsPage)
{
    logIn();
    QWidget& form = openForm("查看测评结果");
    Grid& grid = find<Grid>(form, "DBAdvStringGrid1");
    type(form, "AdvEdit4", "20a5");
    requests();
    click(form, "TeButton1");
    EXPECT_EQ(told(), Texts{error("入学年份必须为数字！")});
    // The refused year stops the search before any request. Reading the record here also leaves it
    // empty for the search below.
    EXPECT_TRUE(requests().isEmpty());
    type(form, "AdvEdit4", "");

    pick(form, "TeComboBox2", "未完成");
    pick(form, "TeDBLookupComboBox3", "职业兴趣测评");
    click(form, "TeButton1");
    const QList<SeenRequest> seen = requests();
    ASSERT_FALSE(seen.isEmpty());
    // The end of the statement shows how filters are joined: the module as a parameter, the state
    // 未完成 as the literal 10, and the sort by member and module last, which keeps the pages stable.
    EXPECT_TRUE(seen.last().sql().contains(" and x.m_h=? and x.act_zt=10 order by x.xshy_h desc,x.m_h desc"))
        << seen.last().sql().toStdString();
    // This count names no institution and the grid shows one page of at most 50, so the match
    // needs demo data whose unfinished rows of module 1 are all in view of this login and fit one
    // page.
    const int unfinished = db().value("select count(*) from cp_xsaction where m_h=1 and act_zt=10").toInt();
    ASSERT_EQ(grid.table().recordCount(), unfinished);
    EXPECT_EQ(columnTexts(grid, "完成状态"), Texts(unfinished, "未完成"));
    click(form, "TeButton4");
    EXPECT_EQ(told(), Texts{info("该会员尚未完成测评，无法查看测评结果！")});
    EXPECT_TRUE(opened().isEmpty());

    pick(form, "TeComboBox2", "已完成");
    click(form, "TeButton1");
    // Read before the double click, so the expected address is built from the result_url of the
    // very row that is opened.
    const Row first = grid.table().record(1);
    doubleClickCell(grid, 1, "姓名");
    EXPECT_EQ(opened(), Texts{"http://cp.example.edu.cn/report/" + first.text("result_url")});
    EXPECT_EQ(cellText(grid, 1, "完成状态"), "已完成");
}

TEST_F(AssessResults, AProjectKeepsTheModulesOfItsBatches)
{
    // The second project gets the batch of the third module; the first holds those of the first two.
    db().exec("insert into cp_itemmod select item_h,2026003 from cp_item where item_mc='新生适应性测评'");
    // Gives the first page the grid should show: same sort, cut at 50. The module list is pasted
    // into the text because one parameter cannot stand for several values.
    const auto assessed = [&](const QString& modules) {
        Texts rows;
        for (const Row& row : db().select("select a.xshy_h,a.m_h from cp_xsaction a join xs_xshy h"
                                          " on h.xshy_h=a.xshy_h where h.yx_h=101 and a.m_h in ("
                                          + modules + ") order by a.xshy_h desc,a.m_h desc limit 50"))
            rows.append(concat(row.text("xshy_h"), "/", row.text("m_h")));
        return rows;
    };
    logIn();
    QWidget& form = openForm("查看测评结果");
    const Grid& grid = find<Grid>(form, "DBAdvStringGrid1");
    // The two module sets share no module, so a search that ignored the chosen project could not
    // match both expectations.
    for (const auto& [project, modules] :
         {std::pair{"2026届毕业生职业测评", "1,2"}, std::pair{"新生适应性测评", "3"}}) {
        pick(form, "TeDBLookupComboBox2", project);
        click(form, "TeButton1");
        const Texts expected = assessed(modules);
        // An empty expectation would match an empty grid and prove nothing.
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(assessments(grid), expected) << project;
    }
}

TEST_F(AssessResults, UsageCountsEachHeldModuleThatHasAssessments)
{
    logIn();
    QWidget& form = openForm("统计查询");
    const Grid& grid = find<Grid>(form, "DBAdvStringGrid1");
    EXPECT_EQ(titles(grid), Texts({"模块名称", "完成测评人数", "未完成测评人数", "参与测评人数",
                                   "已用测评次数", "剩余测评次数", "总测评次数"}));
    // The fourth module is held but untouched, so it does not show.
    EXPECT_EQ(columnTexts(grid, "模块名称"), Texts({"职业兴趣测评", "职业能力倾向", "人格特征测评"}));
    // The loop number serves as grid row and as module key at once, which works because the grid
    // lists modules 1 to 3 in key order.
    for (int module = 1; module <= 3; ++module) {
        const auto count = [&](const QString& state) {
            return db()
                .value("select count(*) from cp_xsaction a join xs_xshy h on h.xshy_h=a.xshy_h"
                       " where h.yx_h=101 and a.m_h=? and "
                           + state,
                       {module})
                .toInt();
        };
        const int done = count("act_zt=20");
        const int open = count("act_zt=10");
        const Row bought =
            db().select("select cnt,usecnt from cp_yxgmmod where m_h=? and yx_h=101", {module}).first();
        // The remaining count is cnt minus usecnt, and the participants are finished plus
        // unfinished. A finished count of zero is expected as a blank cell, while an unfinished
        // count of zero is expected as "0".
        EXPECT_EQ((Texts{cellText(grid, module, "完成测评人数"), cellText(grid, module, "未完成测评人数"),
                         cellText(grid, module, "参与测评人数"), cellText(grid, module, "已用测评次数"),
                         cellText(grid, module, "剩余测评次数"), cellText(grid, module, "总测评次数")}),
                  (Texts{done ? concat(done) : "", concat(open), concat(done + open), bought.text("usecnt"),
                         concat(bought.integer("cnt") - bought.integer("usecnt")), bought.text("cnt")}))
            << module;
    }
    EXPECT_EQ(cellText(grid, 3, "未完成测评人数"), "0");
    shot(form, "assess-usage");
}

TEST(AssessResultRules, TheUsageOfAModuleAddsUpItsStates)
{
    const Fields fields{{"title"},
                        {"m_h", FieldType::Integer},
                        {"num", FieldType::Integer},
                        {"act_zt", FieldType::Integer},
                        {"cnt", FieldType::Integer},
                        {"usecnt", FieldType::Integer},
                        {"cycs", FieldType::Integer}};
    // One row per module and state, as a grouped count gives them. For 甲, 3 in state 10 and 5 in
    // state 20 merge into num2 3, num1 5 and total 8; cycs is repeated on both rows and must stay
    // 95, not add up to 190.
    const RowSet counts(
        fields, {{"甲", 1, 3, 10, 100, 5, 95}, {"甲", 1, 5, 20, 100, 5, 95}, {"乙", 2, 4, 10, {}, {}, {}}});
    const RowSet merged = assessstats::mergedUsage(counts);
    ASSERT_EQ(merged.size(), 2);
    EXPECT_EQ((Texts{merged[0].text("total"), merged[0].text("num1"), merged[0].text("num2"),
                     merged[0].text("cycs")}),
              (Texts{"8", "5", "3", "95"}));
    // 乙 has no row of state 20 and no purchase figures, so num1 and cnt stay empty instead of
    // turning into 0.
    EXPECT_EQ((Texts{merged[1].text("total"), merged[1].text("num1"), merged[1].text("num2"),
                     merged[1].text("cnt")}),
              (Texts{"4", "", "4", ""}));
}

} // namespace
} // namespace kovra::test
