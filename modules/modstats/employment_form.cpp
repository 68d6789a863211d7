/*
 * Lets the user search the students of the majors they manage and export the result. The scope is
 * fetched once in FormCreate, and both queries need it. A search fills one shared table that the
 * grid shows and the search export writes out, while the managed-majors export queries into a
 * table of its own and leaves the grid alone.
 */
#include "modules/modstats/employment_form.h"

#include "framework/module.h"
#include "modules/common/export.h"
#include "modules/modstats/employment_queries.h"

#include <QCheckBox>

namespace kovra::stats {
namespace {

class EmploymentForm : public TbaseModuleForm
{
public:
    EmploymentForm()
        : campus_(new LineEdit("AdvEdit1"))
        , department_(new LineEdit("AdvEdit2"))
        , major_(new LineEdit("AdvEdit3"))
        , search_(button("TeButton1", "搜索(&S)", [this] { search(); }))
        , exportManaged_(button("TeButton2", "导出管辖专业就业数据", [this] { exportManagedMajors(); }))
        , byApproval_(named<QCheckBox>("TeCheckBox1", "审核时间"))
        , from_(new DateEdit("DateTimePicker1"))
        , to_(new DateEdit("DateTimePicker2"))
        , found_(label({}, "TeLabel3"))
        , grid_(new Grid("DBAdvStringGrid1", students_))
    {
        grid_->sortOnTitleClick();
        using namespace layout;
        Column{
            Line{"校区", sized(campus_, 10), "系", sized(department_, 10), "专业", sized(major_, 12), search_,
                 button("TeButton3", "导出搜索数据",
                        [this] { exportRows(this, students_, {.done = "导出完毕！"}); }),
                 exportManaged_, stretch},
            Line{byApproval_, sized(from_, 10), "－", sized(to_, 10), found_, stretch},
            grow(grid_),
        }
            .attachTo(this);
    }

private:
    void FormCreate() override
    {
        // Both queries dereference the scope, so their buttons go dead without it. The search
        // export stays enabled, since it reads only the table already loaded.
        if (!attempt("获取缓存失败！", [this] { scope_ = Scope::current(); })) {
            search_->setEnabled(false);
            exportManaged_->setEnabled(false);
            return;
        }
        from_->setDate(today().addDays(-90));
        to_->setDate(today());
    }

    // No value while the box is unticked, which makes the queries take approvals of any date.
    std::optional<ApprovalDays> days() const
    {
        return byApproval_->isChecked() ? std::optional(ApprovalDays{from_->date(), to_->date()})
                                        : std::nullopt;
    }

    void search()
    {
        const MajorFilter filter{campus_->text(), department_->text(), major_->text()};
        if (!attempt("链接数据库失败！",
                     [&] { svr->execQuery(approvedStudents(*scope_, days(), filter), students_); }))
            return;
        found_->setText(concat("本专业学生", students_.recordCount(), "人"));
        grid_->fitColumns();
        grid_->setFocus();
    }

    void exportManagedMajors()
    {
        MemTable all("kbmMemTable2");
        // Only the day range applies here; the campus, department and major texts do not narrow
        // this export.
        if (!attempt("链接数据库失败！", [&] { svr->execQuery(managedMajorStudents(*scope_, days()), all); }))
            return;
        if (all.isEmpty())
            return showInfo("管辖专业无学生记录，不能导出！");
        exportRows(this, all, {.done = "导出完毕！"});
    }

    // Declared before the grid because members are built in this order and the grid's constructor
    // is given this table.
    MemTable students_{"kbmMemTable1"};
    LineEdit* const campus_;
    LineEdit* const department_;
    LineEdit* const major_;
    QPushButton* const search_;
    QPushButton* const exportManaged_;
    QCheckBox* const byApproval_;
    DateEdit* const from_;
    DateEdit* const to_;
    QLabel* const found_;
    Grid* const grid_;
    std::optional<Scope> scope_;
};

} // namespace

QWidget* newEmploymentForm()
{
    return new EmploymentForm;
}

} // namespace kovra::stats
