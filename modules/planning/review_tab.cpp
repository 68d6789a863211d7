/*
 * Shows the applications that wait for a decision, as a tree of majors with counts beside a list
 * with ticks, and posts an agreement or refusal for the ticked rows. Activating a major or running
 * a search hands its condition to list(), which builds the one query behind the list; the table's
 * loaded signal then sets the decision buttons. decide() collects the ticked rows, posts them and
 * reloads the list. FillReviewMajorTree(), handed out with the tab and also on the tree's menu,
 * refreshes the tree.
 */
#include "modules/planning/review_tab.h"

#include "modules/common/major_tree.h"
#include "modules/planning/plan_desk.h"
#include "modules/planning/plan_list.h"
#include "modules/planning/plan_reply.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace kovra::planning {
namespace {

// These two stand before the profile's columns, so the tick has index 0 and the reason index 1.
// setUpGrid() relies on both, for the reason's editor and for holding the two in front.
const Columns kDecisionColumns{tickColumn("xz", "选择"), editableColumn("btyyy", "不同意原因")};
constexpr int kReasonColumn = 1;

class ReasonDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* editor = new LineEdit("MemoEditLink1", 50);
        editor->setParent(parent);
        // The editor is laid over its cell, so without a minimum width a narrow column would leave
        // little room to type.
        editor->setMinimumWidth(em(22));
        return editor;
    }
};

// Counts waiting applications per major, limited through y_user_zy to the majors tied to the user.
// The inner joins start from the applications, so a major with none waiting gives no row. The
// tests on sqzt_xs, institution, year and kind are repeated in list(); change them together, or
// the counts and the list drift apart.
Sql waitingByMajor(const PlanScope& scope, bool sorted)
{
    return Sql(
        concat("select count(*) cnt,p.yxzy_h1,z.yxzy_mc,z.x,z.xq_x,z.xz,bx.bxcc_mc"
               " from p_pq p join p_sqpq s on p.pqsq_h=s.pqsq_h"
               " join y_user_zy uz on uz.yx_h=p.yx_h1 and uz.yxzy_h=p.yxzy_h1 and uz.yxzy_nf=p.yxzy_nf1"
               " and uz.yx_uid=?"
               " join y_yxzy z on z.yx_h=p.yx_h1 and z.yxzy_h=p.yxzy_h1 and z.yxzy_nf=p.yxzy_nf1"
               " left join c_bxcc bx on bx.bxcc_h=z.bxcc_h"
               " where s.sqzt_xs=0 and p.yx_h1=? and p.yxzy_nf1=? and s.jyfa_lx=?"
               " group by p.yxzy_h1,z.yxzy_mc,z.x,z.xq_x,z.xz,bx.bxcc_mc",
               sorted ? " order by z.xq_x,z.x,z.yxzy_mc" : ""),
        {scope.user, scope.institution, scope.year, int(scope.kind)});
}

/// The majors with waiting applications, each with their number.
MajorTreeProfile waitingProfile(const PlanDesk& desk)
{
    // The functions below hold the scope by reference and read it at each call, so the desk has to
    // outlive the tree. byDepartment is copied and keeps its value from construction.
    const PlanScope& scope = desk.scope;
    const bool byDepartment = desk.profile.review.treeByDepartment;
    return {
        .names = {.panel = "TePanel4",
                  .box = "Edit2",
                  .next = "BitBtn4",
                  .previous = "BitBtn3",
                  .tree = "TreeView2"},
        .majors = [&scope, byDepartment] { return waitingByMajor(scope, byDepartment); },
        .key = "yxzy_h1",
        .title = {.level = true, .places = byDepartment ? QStringList{"x", "xq_x"} : QStringList{"xq_x"}},
        .figures = [](const MajorFigures&, const RowSet& majors) { return concat(majors.sum("cnt"), "人"); },
        .rootText =
            [&scope](const MajorFigures& figures) {
                return concat("管辖专业(", figures.majors.sum("cnt"), "人)(", scope.year, ")");
            },
    };
}

// Turns the rows into numbered fields, where the index ties the parts of one application together.
// Refusing two rows with the reasons "A" and none sends btyyy as "A" and "无", each with agree 0,
// and a count of 2 for both sq_h and agree. An agreement leaves btyyy out even if a reason was
// typed.
RequestFields decisionFields(const RowSet& applications, bool agree)
{
    RequestFields fields;
    for (int i = 0; i < applications.size(); ++i) {
        if (const QString reason = applications[i].text("btyyy"); !agree)
            fields.addItem("btyyy", i, reason.isEmpty() ? "无" : reason);
        fields.addItem("sq_h", i, applications[i].text("sq_h")).addItem("agree", i, agree ? 1 : 0);
    }
    return fields.addCount("sq_h", applications.size()).addCount("agree", applications.size());
}

/// Where the office decides on the applications of its departments.
class ReviewTab : public QWidget
{
public:
    explicit ReviewTab(PlanDesk& desk);

    /// After a failure, which it reports, the tree stays as it was.
    bool FillReviewMajorTree();

private:
    void setUpGrid();
    void attachMenus();

    void listMajor();
    /// True when it loaded.
    bool list(ListSource source, const Sql& beforeKind, const Sql& afterKind = {});
    void searchByName();
    void searchByConditions();
    void SetAllReviewTicks(bool ticked);
    void decide(bool agree);
    void edit();
    void enableDecisions();

    PlanDesk& desk_;
    // Has to stay above list_, whose initialiser reads it: members are initialised in the order of
    // their declaration.
    const ReviewProfile& profile_;
    MajorTree* const majors_;
    LineEdit* const name_;
    PlanList list_;
    QPushButton* const agree_;
    QPushButton* const refuse_;
};

ReviewTab::ReviewTab(PlanDesk& desk)
    : desk_(desk)
    , profile_(desk.profile.review)
    , majors_(new MajorTree(waitingProfile(desk)))
    , name_(new LineEdit("Edit4"))
    , list_({"kbmMemTable1", "DBAdvStringGrid1", "Label7"}, kDecisionColumns + profile_.columns, "人数：")
    , agree_(button("TeButton1", "同意", [this] { decide(true); }))
    , refuse_(button("TeButton2", "不同意", [this] { decide(false); }))
{
    using namespace layout;
    Splitter{
        majors_,
        grow(Column{
            Line{"姓名：", sized(name_, 10), button("TeButton33", "搜索", [this] { searchByName(); }),
                 button("TeButton13", "高级搜索", [this] { searchByConditions(); }), stretch},
            grow(list_.grid),
            Line{list_.count, stretch, agree_, refuse_},
        }),
    }
        .fill(this);

    setUpGrid();
    attachMenus();
    enableDecisions();
    onEnter(name_, [this] { searchByName(); });
    on(majors_->tree(), &TreeView::nodeActivated, this, [this] { listMajor(); });
    on(&list_.table, &MemTable::loaded, this, [this] { enableDecisions(); });
}

void ReviewTab::setUpGrid()
{
    list_.grid->setItemDelegateForColumn(kReasonColumn, new ReasonDelegate(this));
    on(list_.grid, &Grid::rowActivated, this, [this] { edit(); });

    QHeaderView* header = list_.grid->horizontalHeader();
    header->setSectionsMovable(profile_.columnsMove);
    // Brings the tick and the reason back to the front after a drag. Another column dropped at
    // position 0 shifts them to 1 and 2, and the loop returns them to 0 and 1. moveSection() emits
    // sectionMoved again, but the nesting ends because a move to the same position emits nothing.
    on(header, &QHeaderView::sectionMoved, this, [header] {
        for (int column = 0; column < kDecisionColumns.size(); ++column)
            header->moveSection(header->visualIndex(column), column);
    });
}

void ReviewTab::attachMenus()
{
    popupMenu(majors_->tree(), "PopupMenu3",
              {
                  {"N11", "刷新", [this] { FillReviewMajorTree(); }},
                  {"N12", "查看", [this] { listMajor(); }},
                  {"N13", "隐藏", [this] { majors_->hide(); }},
              });
    popupMenu(list_.grid, "PopupMenu4",
              {
                  {"N15", "全选", [this] { SetAllReviewTicks(true); }},
                  {"N16", "取消选择", [this] { SetAllReviewTicks(false); }},
                  separator,
                  {"N17", "同意", [this] { decide(true); }},
                  {"N18", "不同意", [this] { decide(false); }},
                  separator,
                  {"N19", "修改申请", [this] { edit(); }},
                  {"N25", "查看申请历史记录", [this] { desk_.showHistory(list_.table); }},
                  separator,
                  {"N20", "设置查询条件", [this] { searchByConditions(); }},
                  {"N21", "筛选学生", [this] { list_.filter(*desk_.applicationSearcher); }},
                  separator,
                  {"N14", "显示申请专业树", [this] { majors_->show(); }},
                  {"N23", "刷新", [this] { list_.reload(); }},
                  {"N34", "导出查询结果", [this] { desk_.exportRows(list_.table); }},
              });
}

bool ReviewTab::FillReviewMajorTree()
{
    return majors_->refresh();
}

void ReviewTab::listMajor()
{
    if (const qint64 major = nodeKey(majors_->tree()->selectedNode()); major != kNoKey)
        majors_->listSelected([&] { return list(ListSource::Tree, {" and t.yxzy_h1=?", {major}}); });
}

bool ReviewTab::list(ListSource source, const Sql& beforeKind, const Sql& afterKind)
{
    const PlanScope& scope = desk_.scope;
    // Values bind by position, so each piece carries its own in the order of the text:
    // institution, year, those of beforeKind, the kind, those of afterKind. Both extra pieces have
    // to begin with their own " and ".
    const bool loaded = list_.load(
        profile_.applications(scope, source)
        + Sql(" where pq.sqzt_xs=0 and t.yx_h1=? and t.yxzy_nf1=?", {scope.institution, scope.year})
        + beforeKind + Sql(" and pq.jyfa_lx=?", {int(scope.kind)}) + afterKind);
    // Only a search that loaded is reported to the tree here; a listing from the tree itself
    // reports through the return value, which listMajor() passes on.
    if (loaded && source != ListSource::Tree)
        majors_->listedElsewhere();
    return loaded;
}

void ReviewTab::searchByName()
{
    if (const auto condition = nameCondition("t.xm", *name_))
        list(ListSource::Search, *condition);
}

void ReviewTab::searchByConditions()
{
    if (const auto conditions = desk_.applicationSearcher->search(kSearchTitle))
        list(ListSource::Search, {}, Sql(" and ") + *conditions);
}

void ReviewTab::SetAllReviewTicks(bool ticked)
{
    list_.grid->SetAllTicks(ticked);
    list_.table.setRecNo(1);
}

void ReviewTab::decide(bool agree)
{
    if (list_.table.isEmpty())
        return;
    list_.grid->setFocus(); // A reason that is still being typed goes into the table.
    list_.table.setRecNo(1);
    // Read after the focus change, so that the reason typed last is among the rows.
    const RowSet ticked = list_.grid->tickedRows();
    if (ticked.isEmpty())
        return showWarning("未选择审核学生！");

    const PlanKind kind = desk_.scope.kind;
    const auto reply =
        postPlanAction(profile_.action(kind),
                       decisionFields(ticked, agree).add(profile_.closingFields(kind, agree, ticked.size())));
    // Without a reply the list is not reloaded, so that the ticks and reasons are not replaced by
    // fresh rows.
    if (!reply)
        return;
    showInfo(reply->text(concat("提交总人数：", ticked.size(), "\n成功人数：", reply->count)));
    list_.reload();
}

void ReviewTab::edit()
{
    if (desk_.edit(list_.table, OpenMode::Review))
        enableDecisions();
}

void ReviewTab::enableDecisions()
{
    agree_->setEnabled(!list_.table.isEmpty());
    refuse_->setEnabled(!list_.table.isEmpty());
}

} // namespace

PlanTab newReviewTab(PlanDesk& desk)
{
    auto* tab = new ReviewTab(desk);
    // The function keeps a plain pointer and must not be run once the tab is destroyed.
    return {tab, [tab] { return tab->FillReviewMajorTree(); }};
}

} // namespace kovra::planning
