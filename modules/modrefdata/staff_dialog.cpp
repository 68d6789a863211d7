#include "modules/modrefdata/staff_dialog.h"

#include "modules/modrefdata/staff_rules.h"

namespace kovra::refdata {

StaffDialog::StaffDialog(QWidget* owner, Row member)
    : TbaseDialogForm(owner, "gzry_xx", member.isNull("gzry_h") ? "新增就业工作人员" : "修改就业工作人员信息")
    , member_(std::move(member))
{
    const auto line = [this](const char* field, const char* name) {
        return showing(field, new LineEdit(name));
    };
    const auto date = [this](const char* field, const char* name) {
        return showing(field, new DateEdit(name));
    };

    using namespace layout;
    Column{
        grow(Form{
            {"姓    名", sized(showing("xm", name_), 14), "性    别", sized(showing("xb", sex_), 14)},
            {"出生年月", date("csny", "DateTimePicker1"), "学    历", line("xl", "AdvEdit2")},
            {"毕业时间", date("bysj", "DateTimePicker2"), "单    位", line("dw", "AdvEdit3")},
            {"部    门", line("bm", "AdvEdit4"), "职    务", line("zw", "AdvEdit5")},
            {"职    称", line("zc", "AdvEdit6"), "从事就业工作起始时间", date("qssj", "DateTimePicker3")},
            {"办公电话", line("bgdh", "AdvEdit7"), "移动电话", line("yddh", "AdvEdit8")},
            {"就业相关文章及课题", wide(showing("kt", new MemoEdit("Memo1", 0, 6)))},
        }),
        Buttons{defaultButton("Button1", "保存", [this] { save(); }), cancelButton(this, "Button2")},
    }
        .attachTo(this);
}

template <typename Editor>
Editor* StaffDialog::showing(const QString& field, Editor* editor)
{
    editor->setValue(member_.value(field));
    editors_.append({field, editor});
    return editor;
}

FieldValues StaffDialog::values() const
{
    FieldValues result{{"gzry_h", member_.value("gzry_h")}};
    for (const auto& [field, editor] : editors_)
        result.append({field, editor->value()});
    return result;
}

void StaffDialog::save()
{
    if (isBlank(name_->text())) {
        showFailure("请输入姓名！");
        return name_->setFocus();
    }
    if (!sex_->hasChoice()) {
        showFailure("请选择性别！");
        return sex_->setFocus();
    }

    const bool isNew = member_.isNull("gzry_h");
    const std::optional<QString> reply = attempt("提交失败！", [&] {
        member_.set(values());
        RequestFields fields = staffRequest(member_);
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

} // namespace kovra::refdata
