/*
 * Lists a student's past applications on request and marks the latest one that the centre agreed
 * to. reset() stores the student and the plan kind and closes the table; the button then calls
 * load(), which runs the caller's query, adds the mark as an extra field and fills the table. The
 * grid and the decision labels both read that table, and activating a row hands it to the caller's
 * callback.
 */
#include "modules/planning/history_page.h"

#include <QHeaderView>

namespace kovra::planning {
namespace {

constexpr char kMark[] = "centreRow";

// Relies on the query's order, newest first: the first row whose sqzt is "1" gets the mark 1 and
// the others get 0. For sqzt values 0, 1, 1 the marks are 0, 1, 0. Without an agreement indexOf()
// gives -1, which equals no row, so nothing is marked.
RowSet withLatestAgreementMarked(const RowSet& applications)
{
    const qsizetype latest = applications.texts("sqzt").indexOf("1");
    QList<Field> fields(applications.fields().begin(), applications.fields().end());
    QList<QVariantList> rows(applications.size());
    for (int row = 0; row < rows.size(); ++row) {
        for (int field = 0; field < fields.size(); ++field)
            rows[row].append(applications[row].value(field));
        // The mark goes last in each row because its field is appended last below; values and
        // fields are matched by position.
        rows[row].append(int(row == latest));
    }
    return RowSet(fields << Field{kMark, FieldType::Integer}, rows);
}

} // namespace

HistoryPage::HistoryPage(const Columns& columns, Query query, Copy copy)
    : query_(std::move(query))
{
    auto* grid = new Grid("DBAdvStringGrid1", applications_, columns);
    grid->horizontalHeader()->setSectionsMovable(true);
    // The grid's own height hint is ignored, so it takes the space that is left, and the minimum
    // height keeps it from shrinking away.
    grid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    grid->setMinimumHeight(em(8.5));
    grid->setRowColours([](const Row& application) {
        return application.integer(kMark) ? RowColours{Qt::white, colours::accent} : RowColours{};
    });
    on(&applications_, &MemTable::loaded, grid,
       [grid] { grid->clearSelection(); }); // It would hide the mark.
    // kind_ is read when a row is activated, not when the page is built, because reset() can
    // change it for each student.
    on(grid, &Grid::rowActivated, this, [this, copy = std::move(copy)] {
        if (kind_ == Rate)
            return showWarning("上报就业率不能使用此功能！");
        copy(applications_.current());
    });

    const auto decision = [](const QString& code) { return knownOnly(decisionName, code); };
    decisions_.setTable(&applications_);
    using namespace layout;
    Column{
        grow(grid),
        Line{"高校确认：", sized(decisions_.label("sqzt_xs", "Label10", decision), 3.5), "高校不同意原因：",
             grow(decisions_.label("bty_yy_yx", "DBText1")), "中心确认：",
             sized(decisions_.label("sqzt", "Label11", decision), 3.5), "中心不同意原因：",
             grow(decisions_.label("bty_yy", "DBText9"))},
        Line{alertLabel("蓝色记录条为中心最后审批的情况，双击当前记录就在上报就业方案详细信息中显示。",
                        "Label14"),
             stretch, button("TeButton3", "查询历史记录", [this] { load(); })},
    }
        .fill(this);
}

void HistoryPage::reset(int studentKey, PlanKind kind)
{
    studentKey_ = studentKey;
    kind_ = kind;
    applications_.close();
}

void HistoryPage::load()
{
    // The query and the marking finish before the table is touched, so a failure in either keeps
    // the rows already listed.
    attempt("查询历史记录失败！",
            [this] { applications_.load(withLatestAgreementMarked(svr->execQuery(query_(studentKey_)))); });
}

} // namespace kovra::planning
