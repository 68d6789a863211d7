#include "modules/modstudents/review_form.h"

#include "modules/common/actions.h"
#include "modules/common/words.h"
#include "modules/modstudents/governed_majors.h"
#include "modules/modstudents/member_rules.h"
#include "modules/modstudents/review_dialog.h"
#include "modules/modstudents/review_queries.h"

namespace kovra::students {
namespace {

const Columns kColumns{
    tickColumn("xz", "选择"), {"xm", "姓名"},      {"xb", "性别", sexName},
    {"xh", "学号"},           {"yxzy_mc", "专业"}, {"sqxg_sj", "申请时间", dateOnly},
};

QLabel* heading()
{
    QLabel* title = alertLabel("审核学生修改申请");
    title->setAlignment(Qt::AlignCenter);
    return title;
}

/// The students' waiting change requests, by governed major; each is granted or refused by the institution.
class ReviewForm : public TbaseModuleForm
{
public:
    ReviewForm();
    void FormCreate() override;
    void FormPaint() override;

private:
    void listRequests();
    void reload();
    void showRequests();
    void review();
    /// Decides the ticked requests at once.
    void decide(bool agree);

    Scope scope_;
    int workStage_ = 0;
    bool inPreparation_ = false;
    Sql reviewQuery_;
    MemTable requests_{"kbmMemTable3"};
    MajorTree* const majors_;
    Grid* const grid_;
};

} // namespace

ReviewForm::ReviewForm()
    : majors_(new MajorTree(requestMajors(scope_), heading()))
    , grid_(new Grid("DBAdvStringGrid1", requests_, kColumns))
{
    TreeView* tree = majors_->tree();
    tree->setMinimumWidth(em(28));
    using namespace layout;
    Splitter{majors_, grow(grid_)}.attachTo(this);

    popupMenu(tree, "PopupMenu1", {{"N1", "刷新", [this] { majors_->refresh(); }}});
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
    on(tree, &TreeView::nodeActivated, this, [this] { listRequests(); });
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
    majors_->refresh();
}

void ReviewForm::FormPaint()
{
    inPreparation_ = (workStage_ & 1) != 0;
}

void ReviewForm::listRequests()
{
    const qint64 key = nodeKey(majors_->tree()->selectedNode());
    if (key != kAllRequests && key <= 0)
        return;
    majors_->listSelected([&] {
        const Sql query = waitingRequests(scope_, key);
        if (!attempt("查询失败！", [&] { svr->execQuery(query, requests_); }))
            return false;
        reviewQuery_ = query;
        showRequests();
        return true;
    });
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
    if (const std::optional<QString> request = reviewRequest(
            this, chosen.text("xsda_h"), chosen.text("xm") + "申请修改的内容（打勾表示同意修改）："))
        requests_.removeWhere(fieldEquals("xssqxg_h", *request));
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

QWidget* newReviewForm()
{
    return new ReviewForm;
}

} // namespace kovra::students
