/*
 * Asks for the name of a class and stores it on the server before the dialog closes, either as a
 * new class or as a change to an existing one. The caller gets the key and name back only after
 * the server call has succeeded; a cancelled dialog gives nothing.
 */
#include "modules/modrefdata/class_dialog.h"

#include "framework/module.h"
#include "modules/common/actions.h"
#include "platform/widgets/binding.h"

namespace kovra::refdata {
namespace {

const RecordFields& classFields()
{
    static const RecordFields fields{
        {"yxbj_mc", Input::Line, "AdvEdit1", "班级名称", 50, "请输入班级名称！", 1},
    };
    return fields;
}

class ClassDialog : public TbaseDialogForm
{
public:
    ClassDialog(QWidget* owner, const QString& title, int key, int year, const QString& name);

    NamedClass named() const;

private:
    void submit();

    // Below 1 until an added class has been stored, then the key that the server returned.
    int key_;
    const int year_;
    FieldEditors editors_{classFields()};
};

ClassDialog::ClassDialog(QWidget* owner, const QString& title, int key, int year, const QString& name)
    : TbaseDialogForm(owner, "yxzy_bjForm", title)
    , key_(key)
    , year_(year)
{
    editors_.load(Row(Fields{{"yxbj_mc"}}, {{"yxbj_mc", name}}));
    using namespace layout;
    Column{
        Form{{editors_.label("AdvEdit1"), sized(editors_.widget("AdvEdit1"), 20)}},
        Buttons{defaultButton("TeButton1", "确定", [this] { submit(); }), cancelButton(this, "TeButton2")},
    }
        .attachTo(this);
}

NamedClass ClassDialog::named() const
{
    // Meaningful to the caller only after submit() has succeeded, since key_ may still be the
    // placeholder before that.
    return {key_, cleanText(classFields().first(), editors_.entries().value("yxbj_mc").text)};
}

void ClassDialog::submit()
{
    const Entries entered = editors_.entries();
    // A faulty entry is reported and the dialog stays open with the text as typed.
    if (const std::optional<FieldFault> fault = firstFault(classFields(), entered))
        return showWarning(fault->message);
    // Fixed before the call because adding overwrites key_. With key_ going from -1 to, say, 57, a
    // later test would announce a modification instead of an addition.
    const bool isNew = key_ < 1;
    RequestFields fields;
    for (const auto& [name, value] : requestOf(classFields(), entered))
        fields.add(name, value.toString());
    fields.add("bynf", year_);
    const bool isStored = attempt(isNew ? "增加失败！" : "修改失败！", [&] {
        if (isNew)
            key_ = perform("yxres/addyxbj", fields);
        else
            perform("yxres/modifyyxbj", RequestFields{{"yxbj_h", key_}}.add(fields));
    });
    // After a failure the dialog stays open and key_ is unchanged, so pressing the button again
    // repeats the same kind of request.
    if (isStored) {
        showInfo(isNew ? "增加成功！" : "修改成功！");
        accept();
    }
}

} // namespace

std::optional<NamedClass> editClass(QWidget* owner, const QString& title, int key, int year,
                                    const QString& name)
{
    ClassDialog dialog(owner, title, key, year, name);
    if (!runModal(dialog))
        return std::nullopt;
    return dialog.named();
}

} // namespace kovra::refdata
