#include "modules/modstudents/review_form.h"

#include "modules/common/actions.h"
#include "modules/common/words.h"
#include "modules/modstudents/member_rules.h"
#include "modules/modstudents/review_dialog.h"
#include "modules/modstudents/review_queries.h"

namespace kovra::students {
namespace {

const Columns kColumns{
    tickColumn("xz", "选择"), {"xm", "姓名"},      {"xb", "性别", sexName},
    {"xh", "学号"},           {"yxzy_mc", "专业"}, {"sqxg_sj", "申请时间", dateOnly},
};

/// The key of the node that lists the requests of all governed majors.
constexpr qint64 kAllRequests = -10000;
/// With this many waiting requests there is no node for all of them.
constexpr int kAllRequestsLimit = 200;

} // namespace

ReviewForm::ReviewForm()
    : grid_(new Grid("DBAdvStringGrid1", requests_, kColumns))
{
    addNode(tree_->nodes(), "管辖专业");
    tree_->setMinimumWidth(em(28));
    QLabel* title = alertLabel("审核学生修改申请");
    title->setAlignment(Qt::AlignCenter);
    using namespace layout;
    Splitter{
        Column{title, grow(tree_)}.toWidget("TePanel1"),
        grow(grid_),
    }
        .attachTo(this);

    popupMenu(tree_, "PopupMenu1", {{"N1", "刷新", [this] { refreshTree(); }}});
    const auto hasRows = [this] { return !requests_.isEmpty(); };
    QMenu* menu = popupMenu(grid_, "PopupMenu2",
                            {
                                {"N2", "审核申请", [this] { review(); }, hasRows},
                                separator,
                                {"N8", "同意", [this] { decide(true); }, hasRows},
                                {"N9", "不同意", [this] { decide(false); }, hasRows},
                                separator,
                                {"N5", "全选", [this] { grid_->SetAllTicks(true); }, hasRows},
                                {"N6", "全否", [this] { grid_->SetAllTicks(false); }, hasRows},
                                separator,
                                {"N4", "刷新", [this] { reload(); }},
                            });
    menu->findChild<QAction*>("N9")->setVisible(false);
    grid_->sortOnTitleClick();
    on(tree_, &TreeView::nodeActivated, this, [this] { listRequests(); });
    on(grid_, &Grid::rowActivated, this, [this] {
        if (inPreparation_)
            review();
    });
}

void ReviewForm::FormCreate()
{
    if (!attempt("获取缓存失败！", [this] {
            scope_ = Scope::current();
            workStage_ = univCache().getWorkJd();
        }))
        return;
    refreshTree();
}

void ReviewForm::FormPaint()
{
    inPreparation_ = (workStage_ & 1) != 0;
}

void ReviewForm::refreshTree()
{
    if (LoadGovernedMajorCounts())
        BuildGovernedMajorTree();
}

bool ReviewForm::LoadGovernedMajorCounts()
{
    majors_ = loadGovernedMajors(scope_, waitingRequestCounts(scope_), "获取申请学生信息失败！");
    if (!majors_)
        return false;
    if (!majors_->majors.isEmpty())
        return true;
    TreeNode* root = tree_->topLevelItem(0);
    removeChildren(root);
    root->setText(0, concat(scope_.year, "年管辖专业(申请修改档案0人)"));
    return false;
}

void ReviewForm::BuildGovernedMajorTree()
{
    TreeNode* root = tree_->topLevelItem(0);
    removeChildren(root);
    qint64 total = 0;
    for (const Row& major : majors_->majors) {
        const qint64 waiting = majors_->counts.where("yxzy_h1", major.value("yxzy_h")).sum("cnt");
        if (waiting > 0) {
            addNode(root,
                    concat(major.text("yxzy_mc"), "[", major.text("bxcc_mc"), "]", majorDetails(major), "(",
                           waiting, "人)"),
                    major.integer("yxzy_h"));
        }
        total += waiting;
    }
    if (total > 0 && total < kAllRequestsLimit)
        addNode(root, "所有申请学生", kAllRequests);
    root->setText(0, concat(scope_.year, "年管辖专业(申请修改档案", total, "人)"));
    root->setExpanded(true);
}

void ReviewForm::listRequests()
{
    const qint64 key = nodeKey(tree_->selectedNode());
    if (key != kAllRequests && key <= 0)
        return;
    reviewQuery_ = waitingRequests(scope_, key);
    if (attempt("查询失败！", [this] { svr->execQuery(reviewQuery_, requests_); }))
        showRequests();
}

void ReviewForm::reload()
{
    if (!reviewQuery_.isEmpty() && attempt("查询失败！", [this] { svr->execQuery(reviewQuery_, requests_); }))
        showRequests();
}

void ReviewForm::showRequests()
{
    grid_->fitColumns();
    grid_->setFocus();
}

void ReviewForm::review()
{
    if (requests_.isEmpty())
        return;
    const Row chosen = requests_.current();
    ReviewDialog dialog(this, chosen.text("xsda_h"),
                        chosen.text("xm") + "申请修改的内容（打勾表示同意修改）：");
    if (runModal(dialog))
        requests_.removeWhere(fieldEquals("xssqxg_h", dialog.request()));
}

void ReviewForm::decide(bool agree)
{
    const RowSet ticked = grid_->tickedRows();
    if (ticked.isEmpty())
        return;
    const int count = ticked.size();
    const RequestFields fields = agree ? agreementFields(ticked) : refusalFields(ticked);
    const std::optional<int> decided = replyCode("审核失败！", "xszl/applyxsqqxg", fields);
    if (decided) {
        if (const std::optional<QString> refusal = refusalOf(*decided, {}))
            showFailure(*refusal);
        else if (*decided < count)
            showInfo(
                concat("审核成功", *decided, "个，审核不成功可能是中心已经审查完该学生资料，不能再修改！"));
        else if (*decided == count)
            showInfo("审核成功！");
    }
    reload();
}

} // namespace kovra::students
