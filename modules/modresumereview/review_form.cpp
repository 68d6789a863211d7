/*
 * Puts a tree of majors and résumé states, a student list and the review panel on one page. The
 * tree or the name search chooses a condition, loadList runs it into students_, and activating a
 * row hands its résumé key to the panel. scope_ holds the year, institution and user that the
 * queries are limited to, so FormCreate has to fill it before the tree is refreshed. The codes in
 * kStateNodes must match those known to nodeCondition, and the column names those that
 * resumeCounts gives its sums.
 */
#include "modules/modresumereview/review_form.h"

#include "framework/module.h"
#include "modules/common/major_tree.h"
#include "modules/common/scope.h"
#include "modules/modresumereview/resume_panel.h"
#include "modules/modresumereview/review_queries.h"
#include "modules/modresumereview/review_rules.h"
#include "platform/report/report.h"

namespace kovra::resumes {
namespace {

// The row limit handed to the query of the student list.
constexpr int kListLimit = 5000;

/// The state nodes below each major: code, label and count column.
const std::tuple<int, const char*, const char*> kStateNodes[]{
    {100, "已激活（人数：", "已激活"},
    {105, "未激活（人数：", "未激活"},
    {200, "已完成简历等待审核（人数：", "等待审核"},
    {300, "已审核通过（人数：", "审核通过"},
    {305, "不通过（人数：", "不通过"},
    {310, "在校情况通过（人数：", "在校情况通过"},
    {320, "实践经历通过（人数：", "实践经历通过"},
    {330, "语言能力通过（人数：", "语言能力通过"},
    {410, "在校情况已通过再提交审核（人数：", "在校情况再提交"},
    {420, "实践经历已通过再提交审核（人数：", "实践经历再提交"},
    {430, "语言能力已通过再提交审核（人数：", "语言能力再提交"},
    {510, "在校情况不通过（人数：", "在校情况不通过"},
    {520, "实践经历不通过（人数：", "实践经历不通过"},
    {530, "语言能力不通过（人数：", "语言能力不通过"},
};

// The lambdas hold the scope by reference, so they see the values that FormCreate assigns after
// the tree was built. The scope must therefore live as long as the tree uses the profile; passing
// a temporary would leave them dangling.
MajorTreeProfile stateTree(const Scope& scope)
{
    return {
        .names = {.panel = "Panel2",
                  .box = "Edit1",
                  .next = "BitBtn2",
                  .previous = "BitBtn1",
                  .tree = "TreeView1"},
        .finder = &kPlanMajorFinder,
        .majors = [&scope] { return governedMajors(scope, "z.bxcc_h,z.xq_x,z.x"); },
        .counts = {[&scope] { return resumeCounts(scope); }},
        .title = {.level = true, .places = {"xq_x"}},
        .figures = [](const MajorFigures& figures,
                      const RowSet& majors) { return concat(figures.sum(majors, "rs"), "人"); },
        .shows = [](const MajorFigures& figures,
                    const RowSet& major) { return !figures.rowsOf(major).isEmpty(); },
        .belowMajor =
            [](TreeNode* node, const RowSet& major, const MajorFigures& figures) {
                // Adds a node for each state, with its count summed for this major. A sum of 12
                // for code 100 gives "已激活（人数：12）". The child carries the major's key as well as
                // the state code, so listNode can build its condition from the selected node
                // alone.
                for (const auto& [state, label, count] : kStateNodes)
                    addNode(node, concat(label, figures.sum(major, count), "）"), nodeKey(node), state);
            },
        .rootText = [&scope](const MajorFigures&) { return concat("管辖专业(", scope.year, ")"); },
        .opensRoot = false,
    };
}

/// The résumés of the students of the governed majors, by state, and the review of one of them.
class ReviewForm : public TbaseModuleForm
{
public:
    // Only builds and connects the widgets; no query runs before FormCreate.
    ReviewForm();

    void FormCreate() override;
    void FormPaint() override;

private:
    void listNode();
    void searchByName();
    bool loadList(const Sql& condition);
    void showStatistics();

    Scope scope_;
    bool started_ = false;
    bool painted_ = false;
    // Declared before grid_, which is built on it, just as scope_ stands before majors_. Members
    // are initialised in this order, whatever the order of the initialiser list.
    MemTable students_{"kbmMemTable2"};
    MajorTree* const majors_;
    Grid* const grid_;
    LineEdit* const name_ = new LineEdit("Edit3");
    QLabel* const count_ = label("人数：0", "Label2");
    ResumePanel* const panel_;
    QTabWidget* const pages_ = named<QTabWidget>("PageControl1");
    report::Report statistics_{":/modresumereview/statistics.fr3", this};
};

ReviewForm::ReviewForm()
    : majors_(new MajorTree(stateTree(scope_)))
    , grid_(new Grid("DBAdvStringGrid2", students_,
                     {{"xm", "姓名"}, {"zt", "申请状态"}, {"tj_bckcs", "查看次数"}}))
    , panel_(new ResumePanel(
          [this] {
              // An unopened or empty list gives 0, which the panel takes as no résumé.
              return students_.isOpen() && !students_.isEmpty() ? students_.current().largeInteger("xsjl_h")
                                                                : 0;
          },
          [this] { showStatistics(); }))
{
    grid_->sortOnTitleClick();
    grid_->setSelectedTextColour(Qt::red);
    grid_->letColumnsMove();
    grid_->showOneEmptyRow();
    majors_->setMinimumWidth(248);
    majors_->setMaximumWidth(400);

    using namespace layout;
    QWidget* page =
        Splitter{
            majors_,
            grow(Column{
                Line{"姓名：", sized(name_, 12), button("TeButton23", "搜索", [this] { searchByName(); }),
                     count_, stretch},
                grow(Splitter{grow(grid_), grow(panel_, 2)}),
            }),
        }
            .toWidget("TabSheet1");
    Tabs{pages_, {{"简历审核", page, "TabSheet1"}}}.attachTo(this);

    TreeView* tree = majors_->tree();
    // Activating a node and the menu entry "查看" both go through listNode, so they list the same
    // students.
    on(tree, &TreeView::nodeActivated, this, [this] { listNode(); });
    popupMenu(tree, "PopupMenu1",
              {{"N1", "刷新", [this] { majors_->refresh(); }},
               {"N8", "查看", [this] { listNode(); }},
               {"N10", "隐藏", [this] { majors_->hide(); }}});
    onEnter(name_, [this] { searchByName(); });
    // The check is needed because the grid shows an empty row even when the table has none, and
    // such a row has no résumé key.
    on(grid_, &Grid::rowActivated, this, [this] {
        if (students_.isOpen() && !students_.isEmpty())
            panel_->load(students_.current().largeInteger("xsjl_h"));
    });
}

// The scope comes first, since the queries of the tree read it. If either step fails, started_
// stays false and the form closes at its first painting.
void ReviewForm::FormCreate()
{
    if (!attempt("获取当前年份失败！", [this] { scope_ = Scope::current(); }))
        return;
    started_ = majors_->refresh();
}

void ReviewForm::FormPaint()
{
    // exchange returns the old value while setting the flag, so the rest runs at the first
    // painting only.
    if (std::exchange(painted_, true))
        return;
    pages_->setTabText(0, caption());
    if (!started_)
        closeSoon();
}

// Lists the students of the selected node. A node without a positive key, which stands for no
// major, lists nothing. State 0 takes the whole major, any other code narrows it. The loading is
// passed to listSelected as a function that reports whether it succeeded.
void ReviewForm::listNode()
{
    TreeNode* node = majors_->tree()->selectedNode();
    const qint64 major = nodeKey(node);
    if (major <= 0)
        return;
    const int state = nodeSecondValue(node).toInt();
    majors_->listSelected([&] { return loadList(nodeCondition(scope_, major, state)); });
}

void ReviewForm::searchByName()
{
    // The name is trimmed here because nameCondition expects it so; an entry of blanks alone
    // counts as empty.
    const QString name = trim(name_->text());
    if (name.isEmpty())
        return showWarning("姓名为空！");
    // The tree is told only after a successful load, because after a failure the list still shows
    // what it showed before.
    if (loadList(nameCondition(scope_, name)))
        majors_->listedElsewhere();
}

// Runs the student query with the given condition straight into students_, then completes the rows
// on the client. It returns false when the query fails, so that the callers leave the tree's state
// alone.
bool ReviewForm::loadList(const Sql& condition)
{
    if (!attempt("查询失败！", [&] { svr->execQuery(resumeList(scope_, condition), students_, kListLimit); }))
        return false;
    students_.clearFilter();
    // The query delivers zt as mere blanks. The text depends on the member, the résumé and the
    // three sections together, so listStateText works it out here row by row.
    students_.updateAll([](Row& row) {
        row.set("zt", listStateText(row.text("sqzt"), row.text("sqzt1"),
                                    {row.text("ZXQK_SH"), row.text("SJJL_SH"), row.text("YYNL_SH")}));
    });
    // Rewriting the rows walks through the table, so the first row is made current again
    // afterwards.
    students_.setRecNo(1);
    count_->setText(concat("人数：", students_.recordCount()));
    grid_->fitColumns();
    return true;
}

// Queries the figures anew at each call and hands them to the report as the dataset "tj", the name
// its template has to use. Query and preview are attempted separately, so each failure has its own
// message.
void ReviewForm::showStatistics()
{
    const std::optional<RowSet> rows =
        attempt("查询失败！", [this] { return svr->execQuery(resumeStatistics(scope_)); });
    if (!rows)
        return;
    statistics_.data = {.datasets{{"tj", *rows}}};
    attempt("打印失败！", [this] { statistics_.showPreview(); });
}

} // namespace

QWidget* newReviewForm()
{
    return new ReviewForm;
}

} // namespace kovra::resumes
