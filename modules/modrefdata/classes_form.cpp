/*
 * Shows the classes of the institution on two tabs, one for the working year and one for earlier
 * years. The scope is loaded first, since each query depends on its institution and year. Adding,
 * renaming and removing go to the server first and are then repeated on the local table, so the
 * grid follows without a new query.
 */
#include "modules/modrefdata/classes_form.h"

#include "framework/module.h"
#include "modules/common/actions.h"
#include "modules/common/scope.h"
#include "modules/modrefdata/class_dialog.h"
#include "modules/modrefdata/past_years_page.h"

namespace kovra::refdata {
namespace {

const Columns kColumns{{"yxbj_mc", "班级名称"}, {"bynf", "毕业年份"}};

// Serves both tabs: the working year comes from the scope, a past year from the choice on the
// other page.
Sql classesOf(const Scope& scope, const Text& year)
{
    return {"select yxbj_h,yxbj_mc,bynf from y_yxbj where yx_h=? and bynf=? order by yxbj_mc",
            {scope.institution, year}};
}

Sql pastYearsWithClasses(const Scope& scope)
{
    // The strict comparison keeps the working year out of the past tab: with 2024 as the working
    // year, 2023 is the latest that can be offered. Years without classes do not appear.
    return {"select distinct bynf from y_yxbj where yx_h=? and bynf<? order by bynf desc",
            {scope.institution, scope.year}};
}

/// The institution's classes by graduation year; those of the working year can be changed.
class ClassesForm : public TbaseModuleForm
{
public:
    ClassesForm();
    void FormCreate() override;

private:
    void add();
    void rename();
    void remove();
    void showCount();

    Scope scope_;
    // Declared before grid_, whose constructor takes this table.
    MemTable classes_{"kbmMemTable1"};
    Grid* const grid_;
    QLabel* const count_ = label({}, "TeLabel2");
    PastYearsPage* const past_;
};

ClassesForm::ClassesForm()
    : grid_(new Grid("DBAdvStringGrid1", classes_, kColumns))
    , past_(new PastYearsPage({
          .columns = kColumns,
          .query = [this](const QString& year) { return classesOf(scope_, year); },
          .queryFailure = "查询往年班级数据失败！",
          .countWords = "年有班级",
      }))
{
    setWindowTitle("班级信息管理"); // The menu entry gives its own in the main window.
    using namespace layout;
    Tabs{named<QTabWidget>("pages"),
         {
             {"今年班级列表", Column{grow(grid_), count_, note("右键弹出菜单。双击修改班级名称。")}},
             {"往年班级列表", past_},
         }}
        .attachTo(this);

    const auto hasRows = [this] { return !classes_.isEmpty(); };
    // Adding needs only an open table, so the first class of a year can be entered; changing and
    // removing need a row to act on.
    popupMenu(grid_, "classMenu",
              {
                  {"N1", "增加", [this] { add(); }, [this] { return classes_.isOpen(); }},
                  {"N2", "修改", [this] { rename(); }, hasRows},
                  {"N3", "删除", [this] { remove(); }, hasRows},
              });
    grid_->sortOnTitleClick();
    on(grid_, &Grid::rowActivated, this, [this] { rename(); });
}

void ClassesForm::FormCreate()
{
    // The short circuit matters: the second message and query use scope_.year, which is set only
    // if the first step succeeded. If either fails, no count is shown and no past years are
    // offered.
    if (!attempt("获取缓存失败！", [this] { scope_ = Scope::current(); })
        || !attempt(concat("查询", scope_.year, "年班级信息失败！"),
                    [this] { svr->execQuery(classesOf(scope_, scope_.year), classes_); }))
        return;
    showCount();
    past_->offerYears(pastYearsWithClasses(scope_));
}

void ClassesForm::add()
{
    // The key -1 makes the dialog create a class; the row appended below carries the key that the
    // server returned, which later renaming and removal rely on.
    if (const std::optional<NamedClass> added = editClass(this, "增加班级", -1, scope_.year)) {
        classes_.append({{"yxbj_h", added->key}, {"yxbj_mc", added->name}, {"bynf", scope_.year}});
        showCount();
    }
}

void ClassesForm::rename()
{
    const Row current = classes_.current();
    if (const std::optional<NamedClass> renamed =
            editClass(this, "修改班级", current.integer("yxbj_h"), scope_.year, current.text("yxbj_mc"))) {
        // The year and key stay as they are, so only the name is written back.
        classes_.update({{"yxbj_mc", renamed->name}});
        showCount();
    }
}

void ClassesForm::remove()
{
    if (!confirm("确定要删除该记录吗？", "提示"))
        return;
    const std::optional<int> reply =
        replyCode("删除班级失败！", "yxres/deleteyxbj", {{"yxbj_h", classes_.current().text("yxbj_h")}});
    // No reply means that the call itself failed; a reply can still be a refusal, which is tested
    // next. The local row goes only after both tests, so the grid does not lose a class that the
    // server kept.
    if (!reply)
        return;
    if (const std::optional<QString> refusal = refusalOf(*reply, {}))
        return showFailure("删除失败！", *refusal);
    showInfo("删除成功！");
    classes_.remove();
    showCount();
}

void ClassesForm::showCount()
{
    // Counts the local table, so this has to run after each change to it. Refitting the columns
    // here also covers a renamed class, where the count stays the same.
    count_->setText(concat(scope_.year, "年有班级", classes_.recordCount(), "个"));
    grid_->fitColumns();
}

} // namespace

QWidget* newClassesForm()
{
    return new ClassesForm;
}

} // namespace kovra::refdata
