/*
 * Runs the queries of the round screens and drives the two grids that show rounds and the major
 * rows of one of them. The period given to the constructor picks both the columns and the queries.
 * Loading goes from loadRounds() to loadMajors(), which uses the round under the cursor, as do the
 * major export and the list of unreported majors. A failed query is reported inside fetch() or
 * fetchInto(), so callers only have to stop.
 */
#include "modules/modreportrounds/round_lists.h"

#include "modules/common/export.h"
#include "modules/modreportrounds/unreported_dialog.h"
#include "platform/widgets/grid_totals.h"

namespace kovra::rounds {
namespace {

Columns roundColumns(Period period)
{
    return {
        {"title", "标题"},
        {"ksrq", "开始日期", dateOnly},
        {"jsrq", "结束日期", dateOnly},
        {"nf", "数据年份"},
        {"zys", "专业总数"},
        {"cnt", "已上报专业数"},
        {"c1", "用人单位需求总数"},
        {"rs1", period == Period::Open ? "（其中）研究生人数" : "研究生人数"},
        {"rs2", "本科生人数"},
        {"rs3", "专科（高职）生人数"},
        {"f1", "举办大型校园招聘会次数"},
        {"f2", "单位数量"},
        {"f3", "岗位数量"},
        {"f4", "举办用人单位校园宣讲会次数"},
        {"f5", "单位数量"},
        {"f6", "岗位数量"},
    };
}

QString reviewStateName(const QString& state)
{
    // State 10 reads 通过 and 20 reads 不通过. Text that is no number converts to 0 and stays blank, as
    // does any other state.
    return state.toInt() == kPassed ? "通过" : state.toInt() == kFailed ? "不通过" : "";
}

const Columns kReviewColumns{tickColumn("st", "选择"), {"shzt", "审核状态", reviewStateName}};

} // namespace

std::optional<RowSet> fetch(const Sql& sql)
{
    return attempt("查询数据失败！", [&] { return svr->execQuery(sql); });
}

bool fetchInto(MemTable& table, const Sql& sql)
{
    return attempt("查询数据失败！", [&] { svr->execQuery(sql, table); });
}

Columns majorColumns()
{
    return {
        {"yxzy_mc", "专业"},
        {"xq_x", "校区"},
        {"x", "系"},
        {"xz", "学制"},
        {"bxcc_mc", "学历"},
        {"byrs", "毕业生人数"},
        {"f1", "用人单位需求数"},
        {"f2", "已签约人数"},
        {"f3", "升学或出国人数"},
        {"f4", "有意向单位人数"},
        {"f5", "自主创业人数"},
        {"f6", "就业困难人数"},
        {"f7", "其中家庭困难人数"},
    };
}

QLabel* heading(const Round& round, const QString& name)
{
    QLabel* result = label(round.heading(), name);
    result->setContentsMargins(0, 0, 0, em(0.4));
    setTextColour(result, colours::accent);
    return result;
}

// The grids can take rounds and majors here because the class declares both tables above them.
// `who` is kept by reference and must outlive the object.
RoundLists::RoundLists(const Reporter& who, Period period, QWidget* owner)
    : roundGrid(new Grid("DBAdvStringGrid1", rounds, roundColumns(period)))
    , majorGrid(new Grid("DBAdvStringGrid2", majors,
                         period == Period::Open ? kReviewColumns + majorColumns() : majorColumns()))
    , who_(who)
    , period_(period)
    , owner_(owner)
{}

layout::Item RoundLists::panes() const
{
    using namespace layout;
    auto* totals =
        new GridTotals("totals", *majorGrid, "yxzy_mc", {"byrs", "f1", "f2", "f3", "f4", "f5", "f6", "f7"});
    const Column majorPane{grow(majorGrid), totals};
    majorPane.layout->setSpacing(0);
    const Splitter both{Qt::Vertical, {roundGrid, grow(majorPane)}};
    // QSplitter shares out its height in proportion to these sizes, so the majors get twice the
    // room of the rounds.
    static_cast<QSplitter*>(both.widget)->setSizes({em(11), em(22)});
    return both;
}

std::optional<Round> RoundLists::chosen() const
{
    return rounds.isEmpty() ? std::nullopt : std::optional(Round(rounds.current()));
}

void RoundLists::loadRounds(const Text& year)
{
    fetchInto(rounds, roundList(who_, period_, year));
}

bool RoundLists::loadMajors()
{
    const auto round = chosen();
    // The query runs only when a round is chosen, and the focus moves only when it succeeded.
    if (!round || !fetchInto(majors, majorRows(who_, period_, *round)))
        return false;
    majorGrid->setFocus();
    return true;
}

void RoundLists::exportRounds(const Text& year) const
{
    exportQuery("kbmMemTable11", roundExport(who_, period_, year));
}

void RoundLists::exportMajors() const
{
    if (const auto round = chosen())
        exportQuery("kbmMemTable12", majorExport(who_, period_, *round));
}

void RoundLists::showUnreported() const
{
    if (const auto round = chosen())
        listUnreported(who_, *round, owner_);
}

void RoundLists::exportQuery(const QString& tableName, const Sql& sql) const
{
    // Exports a fresh query result, not the rows in the grid. An empty result is still exported,
    // while a failed query exports nothing.
    MemTable table(tableName);
    if (fetchInto(table, sql))
        exportRows(owner_, table, {.done = "导出完毕！", .evenWhenEmpty = true});
}

} // namespace kovra::rounds
