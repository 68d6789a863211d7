/*
 * Lists last year's majors, narrows them by level, and sends each ticked one to the server as an
 * addition to the scope's year. load() fills the one table that the grid, the level filter and the
 * count share; the other actions check that table first and return early when it holds nothing for
 * them. The page keeps the scope by reference, so the scope must outlive it.
 */
#include "modules/modrefdata/major_copy_page.h"

#include "framework/module.h"
#include "modules/common/scope.h"
#include "modules/modrefdata/major_columns.h"
#include "modules/modrefdata/major_queries.h"
#include <QButtonGroup>

#include <QGroupBox>
#include <QRadioButton>

namespace kovra::refdata {
namespace {

constexpr int kAllLevels = 0;
// The reply for a major copied earlier. It is negative, so copyTicked() counts such a major among
// the failures too.
constexpr int kCopiedBefore = -40;

constexpr std::pair<int, const char*> kLevelChoices[]{
    {1101, "博士研究生"}, {1111, "硕士研究生"},   {1121, "研班"},
    {1125, "双学位"},     {1131, "本科生"},       {1141, "专科生"},
    {1161, "高职"},       {1171, "中等职业教育"}, {kAllLevels, "全部"},
};

/// Copies the ticked ones of last year's majors into the working year.
class MajorCopyPage : public QWidget
{
public:
    explicit MajorCopyPage(const Scope& scope);

private:
    QWidget* makeLevelChoice();
    void load();
    void applyLevel();
    void toggleAll();
    void copyTicked();

    const Scope& scope_;
    MemTable majors_{"kbmMemTable6"};
    Grid* const grid_;
    QButtonGroup levels_; ///< A button's id is its level code.
    QLabel* const count_ = label({}, "StaticText3");
    bool ticksNext_ = true;
};

MajorCopyPage::MajorCopyPage(const Scope& scope)
    : scope_(scope)
    , grid_(new Grid("DBAdvStringGrid3", majors_, Columns{tickColumn("copy", "选择")} + kMajorColumns))
{
    using namespace layout;
    Column{
        Line{button("TeButton4", "显示去年专业", [this] { load(); }),
             button("TeButton6", "全选/全否", [this] { toggleAll(); }),
             button("TeButton7", "复制专业", [this] { copyTicked(); }), stretch},
        makeLevelChoice(),
        grow(grid_),
        count_,
    }
        .fill(this);
    on(&levels_, &QButtonGroup::idClicked, this, [this] { applyLevel(); });
}

QWidget* MajorCopyPage::makeLevelChoice()
{
    constexpr int columns = 5;
    auto* group = named<QGroupBox>("TeRadioGroup1", "过滤专业");
    auto* cells = new QGridLayout(group);
    cells->setHorizontalSpacing(em(2));
    // The column after the last one takes the spare width, which keeps the choices together on the
    // left.
    cells->setColumnStretch(columns, 1);
    for (int index = 0; const auto& [level, text] : kLevelChoices) {
        auto* choice = named<QRadioButton>(concat("level", level), text);
        choice->setChecked(level == kAllLevels);
        levels_.addButton(choice, level);
        // Fills row by row: index 4 ends row 0, and index 5 goes to row 1, column 0.
        cells->addWidget(choice, index / columns, index % columns);
        ++index;
    }
    return group;
}

void MajorCopyPage::load()
{
    if (!attempt("查询数据库失败！", [this] { svr->execQuery(majorsToCopy(scope_), majors_); }))
        return;
    // Checking a button from code does not emit idClicked, so the filter and the count have to be
    // refreshed by the call below.
    levels_.button(kAllLevels)->setChecked(true);
    applyLevel();
    grid_->setFocus();
}

void MajorCopyPage::applyLevel()
{
    if (!majors_.isOpen())
        return;
    if (levels_.checkedId() == kAllLevels) {
        majors_.clearFilter();
        count_->setText(concat("去年共有专业", majors_.recordCount(), "个"));
    } else {
        majors_.setFilter(fieldEquals("bxcc_h", levels_.checkedId()));
        count_->setText(
            concat("去年", levels_.checkedButton()->text(), "共有专业", majors_.recordCount(), "个"));
    }
}

void MajorCopyPage::toggleAll()
{
    // The exchange hands over the old value and stores its opposite: the first press ticks, the
    // second clears. With no rows the flag stays as it is.
    if (!majors_.isEmpty())
        grid_->SetAllTicks(std::exchange(ticksNext_, !ticksNext_));
}

void MajorCopyPage::copyTicked()
{
    if (majors_.isEmpty())
        return;
    const RowSet ticked = grid_->tickedRows();
    int copied = 0;
    int copiedBefore = 0;
    for (const Row& major : ticked) {
        // Each major fails on its own, so one error does not stop the rest. With 10 ticked, 7
        // accepted, 2 answered -40 and 1 throwing, the summary gives 7 copied and 3 failed, 2 of
        // them copied before.
        failureOf([&] { // The summary counts a failure.
            const int reply = svr->execServlet(kAddMajor, copyRequest(major, scope_.year)).code();
            copied += reply >= 0;
            copiedBefore += reply == kCopiedBefore;
        });
    }
    showInfo(concat("选择了", ticked.size(), "个专业,成功复制的专业", copied, "个", ",复制失败的专业",
                    ticked.size() - copied, "个",
                    copiedBefore > 0 ? concat(",其中已经复制过的专业", copiedBefore, "个") : QString()));
    if (copied > 0)
        univCache().renewZyList();
}

} // namespace

QWidget* newMajorCopyPage(const Scope& scope)
{
    return new MajorCopyPage(scope);
}

} // namespace kovra::refdata
