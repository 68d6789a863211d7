#include "modules/modrefdata/class_dialog.h"

#include "modules/common/actions.h"

namespace kovra::refdata {

ClassDialog::ClassDialog(QWidget* owner, const QString& title, int key, int year, const QString& name)
    : TbaseDialogForm(owner, "yxzy_bjForm", title)
    , key_(key)
    , year_(year)
{
    name_->setValue(name);
    using namespace layout;
    Column{
        Form{{"班级名称", sized(name_, 20)}},
        Buttons{defaultButton("TeButton1", "确定", [this] { submit(); }), cancelButton(this, "TeButton2")},
    }
        .attachTo(this);
}

void ClassDialog::submit()
{
    if (name().isEmpty())
        return showWarning("请输入班级名称！");
    const bool isNew = key_ < 1;
    const RequestFields fields{{"yxbj_mc", name()}, {"bynf", year_}};
    const bool isStored = attempt(isNew ? "增加失败！" : "修改失败！", [&] {
        if (isNew)
            key_ = perform("yxres/addyxbj", fields);
        else
            perform("yxres/modifyyxbj", RequestFields{{"yxbj_h", key_}}.add(fields));
    });
    if (isStored) {
        showInfo(isNew ? "增加成功！" : "修改成功！");
        accept();
    }
}

} // namespace kovra::refdata
