/*
 * Lets an institution edit the single text that tells students about postal or collection
 * addresses and contacts. The text is loaded by query when the form is created and stored through
 * a servlet when the user presses save.
 */
#include "modules/modredispatch/address_form.h"

#include "framework/module.h"
#include "modules/common/scope.h"
#include "modules/modredispatch/redispatch_queries.h"

namespace kovra::redispatch {
namespace {

class AddressForm : public TbaseModuleForm
{
public:
    AddressForm()
    {
        using namespace layout;
        Column{
            label("学生邮寄或取证地址、联系人、联系电话等信息", "Label1"),
            grow(text_),
            Line{button("Button1", "保存", [this] { save(); }), stretch},
        }
            .attachTo(this);
    }

private:
    void FormCreate() override
    {
        attempt("获取缓存失败！", [this] {
            const RowSet found = svr->execQuery(collectionAddress(Scope::current().institution));
            // An institution with no stored row starts with an empty text.
            text_->setValue(found.isEmpty() ? QString() : found[0].text(0));
        });
    }

    void save()
    {
        // Declared outside the lambda because the code and message are read after the call.
        // Reading the code inside as well lets a failure to do so be reported like a failed
        // request.
        ValueList reply;
        if (const std::optional<QString> failure = failureOf([&] {
                reply = svr->execServlet("pqzh/xssqtzgp/Setup", {{"xssqtzgp_qzdz", text_->text()}}, 2);
                reply.code();
            }))
            return showMessage("提交失败：" + *failure);
        const int code = reply.code();
        if (code < 0)
            showMessage("提交失败：" + tools::rvToString(code));
        else if (code == 0)
            showMessage("提交成功！");
        else if (code == 1)
            showMessage("提交失败：" + reply.text(1));
    }

    MemoEdit* const text_ = new MemoEdit("Memo1", 2000, 10); // As its column holds.
};

} // namespace

QWidget* newAddressForm()
{
    return new AddressForm;
}

} // namespace kovra::redispatch
