/*
 * Shows the working year's majors by level and lets the user add, change, delete, tick and export
 * them. loadCodes() supplies the levels and prepares the dialog, and start() then opens the table
 * and counts the levels. Picking a level in the tree replaces the rows of majors_, on which the
 * grid, the filter, the menus and the dialog all work. Changes go to the server first, and the
 * table follows only when they succeed, so the list need not be queried again.
 */
#include "modules/modrefdata/major_list_page.h"

#include "modules/common/actions.h"
#include "modules/common/export.h"
#include "modules/modrefdata/major_columns.h"
#include "modules/modrefdata/major_queries.h"
#include "platform/data/counts.h"

namespace kovra::refdata {
namespace {

const QStringList kExportDescriptions{
    "选择", "专业年份",         "专业代码",     "专业名称", "学制", "专业类别代码", "专业类别", "学历代码",
    "学历", "对应国标专业代码", "对应国标专业", "校区",     "系",   "专业简介",     "是否整理",
};

// Such a major cannot be deleted from this page, and the dialog locks its main fields.
bool isOrganised(const Row& major)
{
    return major.text("sfsc") == kOrganised;
}

} // namespace

MajorListPage::MajorListPage(QWidget* form, const Scope& scope)
    : form_(form)
    , scope_(scope)
    , dialog_(new MajorDialog(form))
    , grid_(new Grid("DBAdvStringGrid1", majors_,
                     Columns{tickColumn("st", "选择")} + kMajorColumns + Columns{{"sfsc", "是否整理"}}))
{
    tree_->setToolTip("双击学历查看数据");
    grid_->setToolTip("右键弹出菜单。双击修改专业信息。");
    grid_->sortOnTitleClick();

    using namespace layout;
    Line{
        sized(tree_, 14),
        grow(Column{
            Line{"专业名称", sized(name_, 12), "校区", sized(campus_, 9), "系", sized(department_, 9),
                 button("TeButton3", "过滤", [this] { applyFilter(); }), stretch},
            grow(grid_),
            count_,
        }),
    }
        .fill(this);

    addMenus();
    on(tree_, &TreeView::nodeActivated, this, [this] { showLevel(); });
    on(grid_, &Grid::rowActivated, this, [this] { change(); });
    for (LineEdit* box : {name_, campus_, department_})
        onEnter(box, [this] { applyFilter(); });
}

void MajorListPage::addMenus()
{
    // Most entries act on existing rows and need at least one; adding needs only an open table.
    const auto hasRows = [this] { return !majors_.isEmpty(); };
    popupMenu(tree_, "levelMenu", {{"N13", "刷新", [this] { countLevels(); }}});
    popupMenu(grid_, "majorMenu",
              {
                  {"N1", "增加", [this] { add(); }, [this] { return majors_.isOpen(); }},
                  {"N2", "修改", [this] { change(); }, hasRows},
                  {"N3", "删除", [this] { removeCurrent(); }, hasRows},
                  separator,
                  {"N5", "批量删除", [this] { removeTicked(); }, hasRows},
                  separator,
                  {"N7", "全选", [this] { grid_->SetAllTicks(true); }, hasRows},
                  {"N8", "全部取消", [this] { grid_->SetAllTicks(false); }, hasRows},
                  {"N9", "选择", [this] { tickSelection(true); }, hasRows},
                  {"N10", "取消选择", [this] { tickSelection(false); }, hasRows},
                  separator,
                  {"N12", "导出当前专业",
                   [this] {
                       exportRows(form_, majors_,
                                  {.done = "导出完成！", .descriptions = kExportDescriptions});
                   }},
                  {"N24", "导出管辖专业", [this] { exportGoverned(); }},
              });
}

void MajorListPage::loadCodes()
{
    levels_ = svr->getDataCache()->cachedData("c_bxcc_forzp");
    dialog_->LoadCodeBands(scope_.year);
}

void MajorListPage::start()
{
    constexpr int noLevel = -1;
    // Queries with a level that showLevel() never accepts, so that the table is open, and adding
    // and filtering are possible, before a level is picked. The levels are counted only if this
    // worked.
    if (attempt("查询失败！", [this] { svr->execQuery(majorsOfLevel(scope_, noLevel), majors_); }))
        countLevels();
}

std::optional<RowSet> MajorListPage::QueryLevelCounts()
{
    return attempt("查询失败！", [this] { return svr->execQuery(levelCounts(scope_)); });
}

void MajorListPage::FillLevelTree(const RowSet& counts)
{
    removeChildren(root_);
    qint64 total = 0;
    // Goes through the known levels rather than the counts, so a level without majors still
    // appears, with 0. The total covers just the levels listed.
    for (const Row& level : levels_) {
        const qint64 count = counts.where("bxcc_h", level.value("bxcc_h")).sum("cnt");
        addNode(root_, concat(level.text("bxcc_mc"), "(", count, "个)"), level.integer("bxcc_h"));
        total = sumPlus(total, count);
    }
    root_->setText(0, concat(scope_.year, "年院校专业(", total, "个)"));
    root_->setExpanded(true);
}

void MajorListPage::countLevels()
{
    if (const std::optional<RowSet> counts = QueryLevelCounts())
        FillLevelTree(*counts);
}

void MajorListPage::showLevel()
{
    const auto level = int(nodeKey(tree_->selectedNode()));
    // Only nodes with a positive key stand for a level; activating another one leaves the list
    // alone.
    if (level <= 0)
        return;
    const bool loaded = attempt("查询失败！", [&] {
        svr->execQuery(majorsOfLevel(scope_, level), majors_);
        // The new rows start unfiltered, even if the filter boxes still hold text, and are counted
        // after that.
        majors_.clearFilter();
        showCount();
    });
    // A failure keeps the rows, and the selection goes back to their level.
    if (loaded)
        listedLevel_ = level;
    else
        tree_->selectNode(findNode(root_, listedLevel_));
}

void MajorListPage::showCount()
{
    count_->setText(concat("当前专业记录：", majors_.recordCount(), "条"));
}

void MajorListPage::applyFilter()
{
    if (!majors_.isOpen())
        return;
    // The trimmed texts are captured by value, so typing has no effect until the filter is applied
    // again. The three conditions must all hold, and a box left empty lets every row pass.
    majors_.setFilter([name = trim(name_->text()), campus = trim(campus_->text()),
                       department = trim(department_->text())](const Row& major) {
        return major.text("yxzy_mc").startsWith(name) && major.text("xq_x").startsWith(campus)
               && major.text("x").startsWith(department);
    });
}

void MajorListPage::add()
{
    // A row made from the fields alone has no key, which is how edit() recognises a new major.
    if (const std::optional<FieldValues> added = dialog_->edit(Row(majors_.fields()))) {
        majors_.append(*added);
        grid_->fitColumns();
        univCache().renewZyList();
    }
}

void MajorListPage::change()
{
    if (const std::optional<FieldValues> changed = dialog_->edit(majors_.current()))
        majors_.update(*changed);
}

void MajorListPage::removeCurrent()
{
    if (isOrganised(majors_.current()))
        return showWarning("该专业已整理，不能删除！");
    // The order matters: nothing is sent before the user agrees, and the row stays in the table if
    // the server fails.
    if (!confirm("确定要删除该专业吗？", "提示")
        || !attempt("删除失败！", [this] { deleteOnServer(majors_.current()); }))
        return;
    showInfo("删除成功！");
    majors_.remove();
    univCache().renewZyList();
}

void MajorListPage::removeTicked()
{
    const RowSet ticked = grid_->tickedRows();
    if (ticked.isEmpty() || !confirm("确定要删除选中的专业吗？", "提示"))
        return;
    QSet<int> deleted;
    // Organised majors are never sent, yet they count as failed below. With 5 ticked, 1 of them
    // organised and 1 refused by the server, 3 are deleted and 2 reported as failed.
    for (const Row& major : ticked.where(std::not_fn(isOrganised))) {
        if (!failureOf([&] { deleteOnServer(major); })) // The summary counts a failure.
            deleted.insert(major.integer("yxzy_h"));
    }
    // Rows go by key once all requests are done, so those whose deletion failed stay in the list.
    majors_.removeWhere([&](const Row& major) { return deleted.contains(major.integer("yxzy_h")); });
    majors_.setRecNo(1);
    showCount();
    const qsizetype failed = ticked.size() - deleted.size();
    showInfo(failed == 0 ? concat("成功删除", deleted.size(), "个专业！")
                         : concat("成功删除", deleted.size(), "个专业,删除失败", failed, "个专业！"));
    univCache().renewZyList();
}

// Leaves any error to the caller: removeCurrent() reports it at once, removeTicked() only counts
// it.
void MajorListPage::deleteOnServer(const Row& major)
{
    perform("yxres/deleteyxzy", {{"yxzy_h", major.text("yxzy_h")}, {"yxzy_nf", scope_.year}});
}

void MajorListPage::tickSelection(bool ticked)
{
    // Read first, because the current row is looked up again by this key after the filter is
    // cleared.
    const QVariant current = majors_.current().value("yxzy_h");
    grid_->SetSelectedTicks(ticked);
    majors_.clearFilter();
    majors_.locate("yxzy_h", current);
}

void MajorListPage::exportGoverned()
{
    // A table of its own keeps the export from replacing the rows on show. The export goes ahead
    // even when the query finds nothing.
    MemTable governed("governedMajors");
    if (attempt("查询所有专业失败！", [&] { svr->execQuery(governedMajorsToExport(scope_), governed); }))
        exportRows(form_, governed, {.done = "导出完成！", .evenWhenEmpty = true});
}

} // namespace kovra::refdata
