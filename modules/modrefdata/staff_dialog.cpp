#include "modules/modrefdata/staff_dialog.h"

#include "framework/module.h"
#include "modules/common/words.h"
#include "modules/modrefdata/staff_rules.h"
#include "platform/widgets/binding.h"

namespace kovra::refdata {
namespace {

class StaffDialog : public TbaseDialogForm
{
public:
    StaffDialog(QWidget* owner, Row member);

    FieldValues values() const;

private:
    void save();

    Row member_;
    FieldEditors editors_{staffFields()};
};

StaffDialog::StaffDialog(QWidget* owner, Row member)
    : TbaseDialogForm(owner, "gzry_xx", member.isNull("gzry_h") ? "新增就业工作人员" : "修改就业工作人员信息")
    , member_(std::move(member))
{
    editors_.editor<LookupCombo>("xb")->setChoices(kSexes);
    editors_.load(member_);

    using namespace layout;
    const FieldEditors& f = editors_;
    Column{
        grow(Form{
            {f.label("AdvEdit1"), sized(f.widget("AdvEdit1"), 14), f.label("AdvComboBox1"),
             sized(f.widget("AdvComboBox1"), 14)},
            f.line({"DateTimePicker1", "AdvEdit2"}),
            f.line({"DateTimePicker2", "AdvEdit3"}),
            f.line({"AdvEdit4", "AdvEdit5"}),
            f.line({"AdvEdit6", "DateTimePicker3"}),
            f.line({"AdvEdit7", "AdvEdit8"}),
            f.line({"Memo1"}),
        }),
        Buttons{defaultButton("Button1", "保存", [this] { save(); }), cancelButton(this, "Button2")},
    }
        .attachTo(this);
}

FieldValues StaffDialog::values() const
{
    return FieldValues{{"gzry_h", member_.value("gzry_h")}} + rowValuesOf(staffFields(), editors_.entries());
}

void StaffDialog::save()
{
    const Entries entered = editors_.entries();
    if (const std::optional<FieldFault> fault = firstFault(staffFields(), entered)) {
        showFailure(fault->message);
        return editors_[fault->field].widget()->setFocus();
    }

    const bool isNew = member_.isNull("gzry_h");
    const std::optional<QString> reply = attempt("提交失败！", [&] {
        RequestFields fields = staffRequest(entered);
        return isNew ? svr->execServlet("yxres/gzry/insert", fields).text()
                     : svr->execServlet("yxres/gzry/update", fields.add(staffKey(member_))).text();
    });
    if (!reply)
        return;
    if (const std::optional<QString> refusal = isNew ? insertRefusal(*reply) : updateOrDeleteRefusal(*reply))
        return showFailure(isNew ? "增加失败！" : "修改失败！", *refusal);
    showInfo(isNew ? "增加成功！" : "修改成功！");
    if (isNew)
        member_.set("gzry_h", *reply);
    accept();
}

} // namespace

std::optional<FieldValues> editStaffMember(QWidget* owner, const Row& member)
{
    StaffDialog dialog(owner, member);
    if (!runModal(dialog))
        return std::nullopt;
    return dialog.values();
}

} // namespace kovra::refdata
