/*
 * Lets the user pick a current major, tick some of its students and move them to a replacement
 * major. FormCreate fills both pick lists and the year and institution that later queries use.
 * Picking the current major loads its students at once, while picking the replacement only records
 * its number. move() checks both choices, sends the ticked rows on show and reloads the list if
 * any student was moved. An event filter steers the focus to the grid, which matters because
 * losing the focus closes the pick lists.
 */
#include "modules/modmajorchange/major_change_form.h"

#include "framework/module.h"
#include "modules/common/scope.h"
#include "modules/modmajorchange/major_change_queries.h"
#include "modules/modmajorchange/major_change_rules.h"
#include "platform/data/filter.h"
#include "platform/widgets/pick_list.h"

#include <QEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>

namespace kovra::majorchange {
namespace {

const Columns kStudentColumns{tickColumn("xz", "选择"), {"xsda_h", "学生档案号"},
                              {"xm", "姓名"},           {"xb", "性别", words({{1, "男"}, {2, "女"}})},
                              {"sfz_h", "身份证号"},    {"dazt_h", "档案状态", stateWords}};
const Columns kMajorColumns{{"yxzy_mc", "院校专业名称"}, {"bxcc_mc", "学历"}, {"xq_x", "校区"}};

class MajorChangeForm : public TbaseModuleForm
{
public:
    MajorChangeForm();
    void FormCreate() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadMajorStudents();
    void move();
    void findStudent();

    QString year_;
    QString institution_;
    // Both choices start at "-1", the value that majorsFault() reads as nothing chosen.
    QString current_ = "-1";
    QString replacement_ = "-1";
    /// Off while the name filter changes: a resize of the grid then leaves the focus where it is.
    bool focusOnResize_ = true;
    QList<QObject*> panels_;
    MemTable students_{"kbmMemTable1"};
    // The same majors are held twice so that each pick list has its own current row.
    MemTable currentMajors_{"kbmMemTable2"};
    MemTable replacementMajors_{"kbmMemTable3"};
    LineEdit* const currentBox_ = new LineEdit("AdvEdit1");
    LineEdit* const replacementBox_ = new LineEdit("AdvEdit2");
    LineEdit* const nameBox_ = new LineEdit("AdvEdit3");
    Grid* const grid_ = new Grid("DBAdvStringGrid1", students_, kStudentColumns);
    Grid* const currentList_ = new Grid("DBAdvStringGrid2", currentMajors_, kMajorColumns);
    Grid* const replacementList_ = new Grid("DBAdvStringGrid3", replacementMajors_, kMajorColumns);
    QLabel* const count_ = label("人数：0", "TeLabel3");
};

MajorChangeForm::MajorChangeForm()
{
    setWindowTitle("修改学生专业");
    grid_->setSelectedTextColour(Qt::red);
    grid_->sortOnTitleClick();
    for (Grid* list : {currentList_, replacementList_}) {
        // The lists are in none of the layouts below, so they need the form as their parent to be
        // owned by it.
        list->setParent(this);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
    }

    using namespace layout;
    QWidget* const top =
        Line{"选择专业", sized(currentBox_, 30), "查找学生：", sized(nameBox_, 12), stretch}.toWidget(
            "TePanel5");
    QPushButton* const submit = button("TeButton1", "提交", [this] { move(); });
    QWidget* const bottom =
        Line{"替换专业", sized(replacementBox_, 30), count_, stretch, submit}.toWidget("TePanel1");
    Column{top, grow(grid_), bottom}.attachTo(this);
    // A click on a bare spot of either panel takes the focus to the grid, which closes both pick lists.
    top->installEventFilter(this);
    bottom->installEventFilter(this);
    panels_ = {top, bottom};

    auto* currentPick = new PickList(currentBox_, currentList_, "yxzy_mc");
    auto* replacementPick = new PickList(replacementBox_, replacementList_, "yxzy_mc", 120);
    // The number must be stored before the call, since loadMajorStudents() reads current_.
    on(currentPick, &PickList::picked, this, [this](const Row& major) {
        current_ = major.text("yxzy_h");
        loadMajorStudents();
    });
    on(replacementPick, &PickList::picked, this,
       [this](const Row& major) { replacement_ = major.text("yxzy_h"); });
    on(nameBox_, &LineEdit::edited, this, [this] { findStudent(); });
}

void MajorChangeForm::FormCreate()
{
    // If anything here fails, the form stays without its event filter on the grid.
    if (!attempt("获取码表失败！", [this] {
            const RowSet majors = univCache().getGxZyList();
            currentMajors_.load(majors);
            replacementMajors_.load(majors);
            year_ = QString::number(univCache().getCurrentYear());
            institution_ = svr->getContext()->getAttribute("login.yx_h");
        }))
        return;
    grid_->fitColumns();
    // Installed last, so resizes of the grid before this point do not move the focus.
    grid_->installEventFilter(this);
}

bool MajorChangeForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_ && event->type() == QEvent::Resize && focusOnResize_)
        grid_->setFocus();
    else if (event->type() == QEvent::MouseButtonRelease && panels_.contains(watched)
             && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        grid_->setFocus(Qt::MouseFocusReason);
    // The event is passed on in each case; the filter only adds a change of focus and does not
    // consume the click or resize.
    return TbaseModuleForm::eventFilter(watched, event);
}

// Copies the result into rows with an added tick field "xz", set to 0, because the query does not
// return one. The table is loaded only when all rows are ready, so a failed query leaves the old
// students on show.
void MajorChangeForm::loadMajorStudents()
{
    if (!attempt("查询失败！", [this] {
            const RowSet found = svr->execQuery(studentsOfMajor(institution_, current_, year_));
            QList<Field> fields{{"xz", FieldType::Integer}};
            for (const Field& field : found.fields())
                fields.append(field);
            RowSet rows{Fields(fields)};
            for (const Row& student : found) {
                FieldValues values{{"xz", 0}};
                for (const Field& field : found.fields())
                    values.append({field.name, student.value(field.name)});
                rows.append(Row(rows.fields(), values));
            }
            students_.load(rows);
        }))
        return;
    // A name still typed in the box is applied to the new rows as well. The count below uses
    // allRows(), so it gives the whole major and not just the matches.
    findStudent();
    count_->setText(concat("人数：", students_.allRows().size()));
    grid_->setFocus();
}

void MajorChangeForm::findStudent()
{
    // Typing a name before any major was picked has no table to filter yet.
    if (!students_.isOpen())
        return;
    // Restores the flag on every way out of the method, including an exception from the filter.
    const QScopedValueRollback filtering(focusOnResize_, false);
    const QString beginning = trim(nameBox_->text());
    students_.setFilter(beginning.isEmpty() ? QString() : "xm=" + filterPrefix(beginning));
}

// Sends the ticked students in one request, whose reply is either the number moved or a negative
// error code.
void MajorChangeForm::move()
{
    if (const std::optional<QString> fault = majorsFault(current_, replacement_))
        return showWarning(*fault);
    // Only the rows on show: a ticked student whom the name hides stays.
    const QStringList ticked = students_.rows().where("xz", 1).texts("xsda_h");
    if (ticked.isEmpty())
        return showWarning("没有可提交的学生！");
    const std::optional<int> moved = attempt("提交失败！", [&] {
        return svr->execServlet("yxres/xgxszy", moveRequest(ticked, current_, replacement_, year_)).code();
    });
    // An empty result means that the request itself failed, which differs from a reply of 0, where
    // it ran but moved nobody.
    if (!moved)
        return;
    if (*moved < 0)
        return showFailure(tools::rvToString(*moved));
    showMessage(moveSummary(int(ticked.size()), *moved));
    // Moved students no longer belong to the current major, so the list is read again. With none
    // moved, the rows and their ticks stay.
    if (*moved > 0)
        loadMajorStudents();
}

} // namespace

QWidget* newMajorChangeForm()
{
    return new MajorChangeForm;
}

} // namespace kovra::majorchange
