/*
 * Checks the form 人数统计, which counts the students of each major by state, with a footer and a
 * filter opened by a right click. expected() builds the rows from the database on its own,
 * footer() sums whichever rows should be visible, and filterAt() works the filter dialog. The
 * tests compare grid, footer and tooltip after each filter, then try other years and counts too
 * large to add.
 */
#include "platform/widgets/grid_totals.h"
#include "tests/modstats/stats_test.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>

#include <limits>
#include <map>

namespace kovra::test {
namespace {

using namespace standin::demo;

// The order is that of the grid's columns, and expected() relies on it. A state not listed here
// has no column but still counts in 合计.
const std::pair<int, const char*> kStateColumns[]{
    {0, "未审查"},  {1, "审查未通过"}, {10, "审查通过"}, {20, "申请暂缓"}, {22, "拟暂缓"},
    {24, "已暂缓"}, {30, "申请派遣"},  {31, "申请改派"}, {32, "拟派遣"},   {34, "已派遣"}};

// Adds the two cases the demo data lacks: a major with a student in a state without a column, and
// a major whose name contains a quote.
class StatusCounts : public ClientTest
{
public:
    StatusCounts()
    {
        // Japanese had nobody: 3 passed, 2 applied for dispatch and 1 in a state that has no column.
        for (const int state : {10, 10, 10, 30, 30, 33})
            db().insertRows("p_pq", "yx_h1,yxzy_h1,yxzy_nf1,dazt_h,xb",
                            {{kInstitution, 139, 2026, state, 1}});
        // The doubled quote is SQL for a single one, so the name becomes 会计学'实验班.
        db().exec("update y_yxzy set yxzy_mc='会计学''实验班' where yxzy_h=134");
        logIn("office");
    }

    /// Each managed major with students in the year, as the grid shows it, by the major's key.
    std::map<int, Texts> expected()
    {
        // Counts by major and then by state. Both maps are sorted by key, so the rows come out in
        // the order of the majors' keys, which is the order the grid is compared with.
        std::map<int, std::map<int, int>> states;
        for (const Row& row : officeRecords(db()))
            ++states[row.integer("yxzy_h1")][row.integer("dazt_h")];
        std::map<int, QString> levels;
        for (const Row& level : db().select("select * from c_bxcc"))
            levels.emplace(level.integer("bxcc_h"), level.text("bxcc_mc"));
        std::map<int, Texts> rows;
        for (const Row& major :
             db().select("select * from y_yxzy where yx_h=? and yxzy_nf=2026", {kInstitution})) {
            const auto counted = states.find(major.integer("yxzy_h"));
            // A major without students in the year has no row in the grid.
            if (counted == states.end())
                continue;
            Texts cells{major.text("yxzy_mc"), levels[major.integer("bxcc_h")], major.text("x"),
                        major.text("xq_x"), major.text("xz")};
            int all = 0;
            // A state nobody is in gives an empty cell, not 0.
            for (const auto& [state, title] : kStateColumns)
                cells.append(counted->second.contains(state) ? QString::number(counted->second.at(state))
                                                             : "");
            // Runs over all states found, not just those with a column: for 139 the cells show 3
            // and 2, but the sum is 6.
            for (const auto& [state, count] : counted->second)
                all += count;
            cells.append(QString::number(all));
            rows.emplace(major.integer("yxzy_h"), cells);
        }
        return rows;
    }

    /// The footer over these rows: "总计", the number of rows, and the sums from 未审查 on.
    static Texts footer(const QList<Texts>& rows)
    {
        Texts cells{"总计", QString::number(rows.size())};
        cells.append(Texts(3));
        for (int column = 5; column < 16; ++column) {
            qint64 sum = 0;
            for (const Texts& row : rows)
                sum += row[column].toLongLong();
            cells.append(QString::number(sum));
        }
        return cells;
    }

    /// A right click on the cell, and the filter dialog worked by `user`; without one, no dialog may open.
    void filterAt(Grid& grid, int row, const QString& title, std::function<void(QWidget&)> user = {})
    {
        if (user)
            onDialog("过滤条件", std::move(user));
        // `row` counts from 1 and the model from 0. The column is found by its title, so the
        // helper does not depend on the order of the columns.
        const QModelIndex cell = grid.model()->index(row - 1, int(titles(grid).indexOf(title)));
        const QPoint point = grid.visualRect(cell).center();
        QContextMenuEvent request(QContextMenuEvent::Mouse, point, grid.viewport()->mapToGlobal(point));
        // sendEvent() delivers at once, so the menu request and any dialog it opens are finished
        // when filterAt() returns.
        QApplication::sendEvent(grid.viewport(), &request);
    }
};

QList<Texts> shownRows(const Grid& grid)
{
    QList<Texts> rows;
    for (const QString& row : rowTexts(grid))
        rows.append(row.split('|'));
    return rows;
}

TEST_F(StatusCounts, EachMajorByStateWithAFooterThatFollowsTheFilter)
{
    const std::map<int, Texts> majors = expected();
    QList<Texts> all;
    for (const auto& [key, row] : majors)
        all.append(row);
    QWidget& form = openForm("人数统计");
    Grid& grid = find<Grid>(form, "DBAdvStringGrid2");
    EXPECT_EQ(titles(grid),
              Texts({"专业名称", "学历", "系", "校区", "学制", "未审查", "审查未通过", "审查通过", "申请暂缓",
                     "拟暂缓", "已暂缓", "申请派遣", "申请改派", "拟派遣", "已派遣", "合计"}));
    EXPECT_EQ(shownRows(grid), all);
    EXPECT_EQ(majors.at(139),
              (Texts{"日语", "本科生", "", "", "4", "", "", "3", "", "", "", "2", "", "", "", "6"}));
    const GridTotals& totals = find<GridTotals>(form, "totals");
    EXPECT_EQ(totals.texts(), footer(all));
    EXPECT_EQ(grid.toolTip(), "统计年份：2026");
    shot(form, "reports-status");

    // The dialog starts with the text of the clicked cell. Shortened to 计算机, it still finds 计算机系,
    // because the filter takes any text that begins with it.
    filterAt(grid, rowOf(grid, "系", "计算机系"), "系", [&](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "Label1"), "系：");
        EXPECT_EQ(textOf(dialog, "Edit1"), "计算机系");
        type(dialog, "Edit1", "计算机");
        shot(dialog, "reports-status-filter");
        click(dialog, "Button1");
    });
    const QList<Texts> computing = [&] {
        QList<Texts> rows;
        for (const Texts& row : all)
            if (row[2].startsWith("计算机"))
                rows.append(row);
        return rows;
    }();
    // Makes sure that the filtered rows are enough to test the footer's sums.
    ASSERT_GE(computing.size(), 3);
    EXPECT_EQ(shownRows(grid), computing);
    EXPECT_EQ(totals.texts(), footer(computing));
    EXPECT_EQ(grid.toolTip(), "统计年份：2026\n过滤条件：\n  系=计算机");
    shot(form, "reports-status-filtered");

    // A quote is a character of the name like any other.
    filterAt(grid, 1, "专业名称", [&](QWidget& dialog) {
        type(dialog, "Edit1", "会计学'");
        click(dialog, "Button1");
    });
    // The quote in the filter text must reach the comparison as it is; the one match is the
    // renamed major 134.
    EXPECT_EQ(shownRows(grid), QList<Texts>{majors.at(134)});
    EXPECT_EQ(told(), Texts{});

    // A blank text is told and leaves the dialog open, so the same dialog can go on. With
    // CheckBox1 ticked the filter is removed, and all rows and the short tooltip return.
    filterAt(grid, 1, "学历", [&](QWidget& dialog) {
        type(dialog, "Edit1", " ");
        click(dialog, "Button1");
        EXPECT_EQ(told(), Texts{plain("过滤内容为空！")});
        EXPECT_TRUE(dialog.isVisible());
        find<QCheckBox>(dialog, "CheckBox1").setChecked(true);
        click(dialog, "Button1");
    });
    EXPECT_EQ(shownRows(grid), all);
    EXPECT_EQ(grid.toolTip(), "统计年份：2026");
}

TEST_F(StatusCounts, OtherYearsAndColumnsThatDoNotFilter)
{
    QWidget& form = openForm("人数统计");
    Grid& grid = find<Grid>(form, "DBAdvStringGrid2");
    const int before = grid.model()->rowCount();
    // No handler is given: 学制 is not a column to filter by, so no dialog may open and the rows
    // stay.
    filterAt(grid, 1, "学制");
    EXPECT_EQ(grid.model()->rowCount(), before);

    type(form, "AdvEdit1", "");
    click(form, "Button2");
    EXPECT_EQ(told(), Texts{plain("统计年份不能为空！")});
    type(form, "AdvEdit1", "2025");
    click(form, "Button2");
    EXPECT_THAT(columnTexts(grid, "合计"), testing::Each(QString("3")))
        << "three graduates of each major a year ago";
    // The students of Japanese were added for 2026 alone, so 2025 has one row less.
    EXPECT_EQ(grid.model()->rowCount(), before - 1) << "and none of Japanese";
}

TEST_F(StatusCounts, CountsThatAddUpBeyondAnyNumberAreToldAndTheShownOnesStay)
{
    QWidget& form = openForm("人数统计");
    // Picks the counting query that the form sent on opening, to build a changed reply from it.
    const SeenRequest query = queryOf(requests(), "select count(*) cnt,p.yxzy_h1,");
    const Grid& grid = find<Grid>(form, "DBAdvStringGrid2");
    const QList<Texts> before = shownRows(grid);
    // The server counts its rows: a reply stands for one of more than any, of one major in states that have
    // no column.
    wire.answerRequest(
        1, replyChanged(query, [](int, Row& row) {
            row.set({{"cnt", std::numeric_limits<qint64>::max()}, {"dazt_h", 99}, {"yxzy_h1", 131}});
        }));
    click(form, "Button2");
    EXPECT_EQ(told(), Texts{error("合计超出了可以计算的范围！")});
    // The new counts are given up as a whole, and the rows of the earlier query stay on the
    // screen.
    EXPECT_EQ(shownRows(grid), before);
}

} // namespace
} // namespace kovra::test
