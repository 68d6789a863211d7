#include "modules/modstudents/passwords_form.h"

#include "framework/module.h"
#include "modules/common/actions.h"
#include "modules/common/words.h"
#include "modules/modstudents/member_rules.h"

namespace kovra::students {
namespace {

/// Finds member accounts of the institution and sets a new password for one of them.
class PasswordsForm : public TbaseModuleForm
{
public:
    PasswordsForm();
    void FormCreate() override;

private:
    void search();
    void changePassword();

    int institution_ = 0;
    MemTable members_{"kbmMemTable1"};
    QList<LineEdit*> boxes_;
    Grid* const grid_;
};

/// Takes a new password twice and stores it for the member.
class PasswordDialog : public TbaseDialogForm
{
public:
    PasswordDialog(QWidget* owner, const QString& member);

private:
    void submit();

    const QString member_;
    LineEdit* const password_ = passwordEdit("AdvEdit1");
    LineEdit* const confirmation_ = passwordEdit("AdvEdit2");
};

const Columns kColumns{
    {"xm", "姓名"},      {"yx_mc", "学校"}, {"xb", "性别", sexName},
    {"login", "登录名"}, {"email", "邮箱"}, {"xscard_h", "卡号"},
};

/// The replies of "xszl/modifyxspasswd" that refuse.
const ReplyWords kPasswordRefusals{{30, "修改失败：该学生会员不存在！"}};

PasswordsForm::PasswordsForm()
    : boxes_{new LineEdit("AdvEdit1", 30), new LineEdit("AdvEdit2", 60), new LineEdit("AdvEdit3", 20),
             new LineEdit("AdvEdit4", 30)}
    , grid_(new Grid("DBAdvStringGrid1", members_, kColumns))
{
    using namespace layout;
    Column{
        Line{
            Group{"搜索条件（至少输入一个条件）",
                  Form{{"登录名    ", sized(boxes_[0], 14), "注册邮箱    ", sized(boxes_[1], 20)},
                       {"注册卡号    ", sized(boxes_[2], 14), "注册姓名    ", sized(boxes_[3], 20)}}},
            Column{button("TeButton1", "搜索", [this] { search(); }),
                   button("TeButton2", "修改密码", [this] { changePassword(); })},
            stretch,
        },
        grow(grid_),
    }
        .attachTo(this);
    for (LineEdit* box : boxes_)
        onEnter(box, [this] { search(); });
    grid_->sortOnTitleClick();
    on(grid_, &Grid::rowActivated, this, [this] { changePassword(); });
}

void PasswordsForm::FormCreate()
{
    institution_ = svr->getContext()->getInteger("login.yx_h");
}

void PasswordsForm::search()
{
    QStringList values;
    for (const LineEdit* box : boxes_)
        values.append(box->text());
    const std::optional<Sql> query = memberSearch(values, institution_);
    if (!query)
        return showWarning("请至少输入一个条件！");
    if (attempt("查询数据库失败！", [&] { svr->execQuery(*query, members_); }))
        grid_->fitColumns();
}

void PasswordsForm::changePassword()
{
    if (members_.isEmpty())
        return;
    PasswordDialog dialog(this, members_.current().text("xshy_h"));
    runModal(dialog);
}

PasswordDialog::PasswordDialog(QWidget* owner, const QString& member)
    : TbaseDialogForm(owner, "pwdForm", "修改密码")
    , member_(member)
{
    using namespace layout;
    Column{
        Form{{"新密码    ", sized(password_, 20)}, {"确认密码    ", sized(confirmation_, 20)}},
        alertLabel("密码必须是6~20位    "),
        Buttons{defaultButton("TeButton1", "修改", [this] { submit(); }), cancelButton(this, "TeButton2")},
    }
        .attachTo(this);
}

void PasswordDialog::submit()
{
    const QString password = password_->text();
    if (const QString fault = passwordFault(password, confirmation_->text()); !fault.isEmpty())
        return showFailure(fault);
    const std::optional<int> reply =
        replyCode("修改失败！", "xszl/modifyxspasswd", {{"xshy_h", member_}, {"passwd", password}});
    if (!reply)
        return;
    if (const std::optional<QString> refusal = refusalOf(*reply, kPasswordRefusals))
        return showFailure(*refusal);
    if (*reply == 0)
        showInfo("修改成功！");
    accept();
}

} // namespace

QWidget* newPasswordsForm()
{
    return new PasswordsForm;
}

} // namespace kovra::students
