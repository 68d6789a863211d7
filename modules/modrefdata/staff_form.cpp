#include "modules/modrefdata/staff_form.h"

#include "framework/module.h"
#include "modules/common/words.h"
#include "modules/modrefdata/staff_dialog.h"
#include "modules/modrefdata/staff_rules.h"

namespace kovra::refdata {
namespace {

const Columns kColumns{
    {"xm", "姓名"},
    {"xb", "性别", sexName},
    {"csny", "出生年月"},
    {"xl", "学历"},
    {"bysj", "毕业时间"},
    {"dw", "单位"},
    {"bm", "部门"},
    {"zw", "职务"},
    {"zc", "职称"},
    {"qssj", "从事就业工作起始时间"},
    {"bgdh", "办公电话"},
    {"yddh", "移动电话"},
    {"kt", "就业相关文章及课题"},
};

Sql staffOf(int institution)
{
    return concat("select gzry_h,xm,xb,csny,xl,bysj,dw,bm,zw,zc,qssj,bgdh,yddh,kt from y_gzry where yx_h=",
                  institution);
}

/// The people who do the institution's employment work.
class StaffForm : public TbaseModuleForm
{
public:
    StaffForm();
    void FormCreate() override;

private:
    /// A button that leaves the grid fitted and focused.
    QPushButton* command(const QString& name, const QString& text, void (StaffForm::*run)());
    void add();
    void change();
    void remove();

    MemTable staff_{"kbmMemTable1"};
    Grid* const grid_;
    QWidget* buttons_;
};

StaffForm::StaffForm()
    : grid_(new Grid("DBAdvStringGrid1", staff_, kColumns))
{
    using namespace layout;
    const Buttons buttons{command("TeButton1", "新增", &StaffForm::add),
                          command("TeButton2", "修改", &StaffForm::change),
                          command("TeButton3", "删除", &StaffForm::remove)};
    buttons_ = buttons.toWidget();
    Column{grow(grid_), buttons_}.attachTo(this);
    grid_->sortOnTitleClick();
}

QPushButton* StaffForm::command(const QString& name, const QString& text, void (StaffForm::*run)())
{
    return button(name, text, [this, run] {
        (this->*run)();
        grid_->fitColumns();
        grid_->setFocus();
    });
}

void StaffForm::FormCreate()
{
    buttons_->setEnabled(attempt("查询就业管理人员信息失败！", [this] {
        svr->execQuery(staffOf(svr->getContext()->getInteger("login.yx_h")), staff_);
    }));
}

void StaffForm::add()
{
    if (const std::optional<FieldValues> values = editStaffMember(this, Row(staff_.fields())))
        staff_.append(*values);
}

void StaffForm::change()
{
    if (staff_.isEmpty())
        return;
    if (const std::optional<FieldValues> values = editStaffMember(this, staff_.current()))
        staff_.update(*values);
}

void StaffForm::remove()
{
    const Row member = staff_.current();
    if (staff_.isEmpty() || !confirm("确定要删除该工作人员信息吗？\n" + member.text("xm"), "警告"))
        return;
    const std::optional<QString> reply =
        attempt("删除失败：", [&] { return svr->execServlet("yxres/gzry/delete", staffKey(member)).text(); });
    if (!reply)
        return;
    if (const std::optional<QString> refusal = updateOrDeleteRefusal(*reply))
        return showFailure("删除失败！", *refusal);
    showInfo("删除成功！");
    staff_.remove();
}

} // namespace

QWidget* newStaffForm()
{
    return new StaffForm;
}

} // namespace kovra::refdata
