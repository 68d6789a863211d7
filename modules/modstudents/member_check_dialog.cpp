#include "modules/modstudents/member_check_dialog.h"

#include "framework/module.h"
namespace kovra::students {
namespace {

/// What the dialog shows of the member, with the field of each.
const std::pair<const char*, const char*> kDetails[]{
    {"姓名", "xm"},          {"性别", "xb"},           {"身份证", "sfz_h"},
    {"政治面貌", "zzmm_mc"}, {"民族", "mz_mc"},        {"毕业/就读院校", "yx_mc"},
    {"户口所在地", "hkmc"},  {"联系地址", "lxdz"},     {"联系电话", "lxdh"},
    {"是否绑定", "sfbd"},    {"最后绑定时间", "bdsj"},
};

Sql activeMember(const QString& login, const QString& password)
{
    return {
        "select xs.xm,case xs.xb when '1' then '男' when '2' then '女' when '0' then '保密' end xb,xs.sfz_h,"
        "m.mz_mc,zz.zzmm_mc,yx.yx_mc,dq.dq_mc hkmc,xs.lxdz,xs.lxdh,"
        "case xs.sfbd when '1' then '是' when '0' then '否' end sfbd,to_char(xs.zhbdsj,'yyyy-mm-dd') bdsj"
        " from xs_xshy xs left join c_mz m on m.mz_h=xs.mz_h left join c_zzmm zz on zz.zzmm_h=xs.zzmm_h"
        " left join y_yx yx on yx.yx_h=xs.yx_h left join c_dq dq on dq.dq_h=xs.dq_hk"
        " where xs.login=? and xs.passwd=? and xs.active=1",
        {login, password}};
}

/// Logs a student member in, to show whose account an archive is to be bound to.
class MemberCheckDialog : public TbaseDialogForm
{
public:
    /// `archive` names the student whose archive is bound.
    MemberCheckDialog(QWidget* owner, const QString& archive);

    /// Those of the last check that found the member, as typed; empty until one does.
    QString memberLogin() const { return memberLogin_; }
    QString memberPassword() const { return memberPassword_; }

private:
    void check();
    void showMember();

    QString memberLogin_;
    QString memberPassword_;
    MemTable member_{"kbmMemTable1"};
    LineEdit* const login_ = new LineEdit("AdvEdit1", 30);
    LineEdit* const password_ = passwordEdit("AdvEdit2");
    QList<QLabel*> details_;
};

MemberCheckDialog::MemberCheckDialog(QWidget* owner, const QString& archive)
    : TbaseDialogForm(owner, "xszl_checkForm", "学生会员认证")
{
    QList<QList<layout::Item>> lines;
    for (const auto& [title, field] : kDetails) {
        QLabel* value = label({}, field);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        details_.append(value);
        lines.append(QList<layout::Item>{QString(title), layout::wide(value)});
    }
    using namespace layout;
    Column{
        label(archive, "Label1"),
        Line{"登录名", sized(login_, 16), "密码", sized(password_, 16),
             button("TeButton3", "登录", [this] { check(); }), stretch},
        Group{"学生会员信息", Form(lines)},
        Buttons{defaultButton("TeButton1", "确定",
                              [this] {
                                  if (!member_.isEmpty())
                                      accept();
                              }),
                cancelButton(this, "TeButton2")},
    }
        .attachTo(this);
    onEnter(login_, [this] { password_->setFocus(); });
    onEnter(password_, [this] { check(); });
}

void MemberCheckDialog::check()
{
    if (trim(login_->text()).isEmpty()) {
        showWarning("请输入学生会员的登录名！");
        return login_->setFocus();
    }
    if (trim(password_->text()).isEmpty()) {
        showWarning("请输入密码！");
        return password_->setFocus();
    }
    if (!attempt("链接失败！",
                 [this] { svr->execQuery(activeMember(login_->text(), password_->text()), member_); }))
        return;
    showMember();
    if (member_.isEmpty())
        return showFailure("登录名或密码错误，请重新输入！");
    memberLogin_ = login_->text();
    memberPassword_ = password_->text();
}

void MemberCheckDialog::showMember()
{
    const Row member = member_.current();
    for (QLabel* detail : details_)
        detail->setText(member_.isEmpty() ? QString() : member.text(detail->objectName()));
}

} // namespace

std::optional<MemberLogin> checkMember(QWidget* owner, const QString& archive)
{
    MemberCheckDialog check(owner, archive);
    if (!runModal(check))
        return std::nullopt;
    return MemberLogin{check.memberLogin(), check.memberPassword()};
}

} // namespace kovra::students
