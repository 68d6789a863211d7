#include "modules/modusers/password_form.h"

#include "framework/module.h"
#include "modules/common/actions.h"
#include "modules/modusers/user_queries.h"
#include "modules/modusers/user_rules.h"

#include <QTimer>

namespace kovra::users {
namespace {

class PasswordForm : public TbaseModuleForm
{
public:
    PasswordForm();
    void FormCreate() override;

private:
    void submit();

    LineEdit* const oldPassword_ = passwordEdit("AdvEdit1");
    LineEdit* const newPassword_ = passwordEdit("AdvEdit2");
    LineEdit* const confirmation_ = passwordEdit("AdvEdit3");
};

PasswordForm::PasswordForm()
{
    setWindowTitle("修改密码");
    using namespace layout;
    Column{
        Line{Column{Form{{"旧密码  ", sized(oldPassword_, 20)},
                         {"新密码  ", sized(newPassword_, 20)},
                         {"确认密码  ", sized(confirmation_, 20)}},
                    Buttons{defaultButton("TeButton1", "确定", [this] { submit(); }),
                            button("TeButton2", "取消", [this] { close(); })}},
             stretch},
        stretch,
    }
        .attachTo(this);
}

void PasswordForm::FormCreate()
{
    // Only whether a password is stored comes back, never the password.
    const std::optional<bool> isSet = attempt("查询失败！", [] {
        const pub::context& context = *svr->getContext();
        const RowSet found = svr->execQuery(
            passwordIsSet(context.getAttribute("login.yx_uid"), context.getAttribute("login.yx_h")));
        return !found.isEmpty() && found.first().integer("cnt") > 0;
    });
    if (!isSet || !*isSet)
        QTimer::singleShot(0, this, &QWidget::close); // As soon as the main window has shown it.
}

void PasswordForm::submit()
{
    if (const std::optional<QString> fault = ownPasswordFault(newPassword_->text(), confirmation_->text()))
        return showWarning(*fault);
    const std::optional<int> reply = attempt("提交失败！", [this] {
        return svr
            ->execServlet("usermng/modifypasswd",
                          ownPasswordRequest(newPassword_->text(), oldPassword_->text()))
            .code();
    });
    if (!reply)
        return;
    if (const std::optional<QString> refusal = ownPasswordRefusal(*reply))
        return showFailure(*refusal);
    showMessage("提交成功！");
    close();
}

} // namespace

QWidget* newPasswordForm()
{
    return new PasswordForm;
}

} // namespace kovra::users
