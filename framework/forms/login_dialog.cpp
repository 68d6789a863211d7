#include "framework/forms/login_dialog.h"

#include "platform/data/files.h"
#include "platform/widgets/commands.h"
#include "platform/widgets/desktop.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/look.h"

#include <QComboBox>
#include <QLayout>

namespace kovra::pub {

TfrmLogin::TfrmLogin(QWidget* owner)
    : TbaseDialogForm(owner, "frmLogin", "登录")
    , edLogin(new LineEdit("edLogin"))
    , edPasswd(passwordEdit("edPasswd"))
    , lbServer(label("服务器：", "lbServer"))
    , cbxServer(named<QComboBox>("cbxServer"))
    , msg(new MemoEdit("msg", 0, 8))
    , newsButton_(button("btnMsg", "新功能介绍>>",
                         [this] { SetMsgWindowStatus(msg->isHidden() ? Expanded : Collapsed); }))
{
    using namespace layout;
    Column{
        Form{
            {label("用户名：", "Label1"), sized(edLogin, 22)},
            {label("密码：", "Label2"), edPasswd},
            {lbServer, cbxServer},
        },
        Line{newsButton_, grow(Buttons{defaultButton("btnOK", "确定", [this] { submit(); }),
                                       cancelButton(this, "btnCancel")})},
        msg,
    }
        .attachTo(this);
    layout()->setContentsMargins(em(2), em(1.8), em(2), em(1.2));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    msg->setReadOnly(true);
    QPalette news = msg->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        news.setColor(group, QPalette::Base, colours::moneyGreen);
    msg->setPalette(news);
    SetMsgWindowStatus(Collapsed);
    guarded([this] { loadServers(); });
}

TfrmLogin::~TfrmLogin()
{
    guarded([this] { saveServers(); });
}

QString TfrmLogin::GetServerAddress() const
{
    return cbxServer->isHidden() ? QString() : servers_.value(cbxServer->currentIndex()).url;
}

void TfrmLogin::SetMsgWindowStatus(int status)
{
    if (status < NoNews || status > Collapsed)
        return;
    newsButton_->setVisible(status != NoNews);
    newsButton_->setText(status == Expanded ? "<<隐藏介绍" : "新功能介绍>>");
    msg->setVisible(status == Expanded);
}

void TfrmLogin::SetUpdateBpls(const QString&, const QString&)
{
    SetMsgWindowStatus(NoNews);
}

void TfrmLogin::loadServers()
{
    for (const QString& line : readLines(serverListFile())) {
        if (const auto entry = ServerEntry::fromLine(line)) {
            servers_.append(*entry);
            cbxServer->addItem(entry->name);
        } else {
            otherLines_.append(line);
        }
    }
    cbxServer->setCurrentIndex(cbxServer->count() - 1);
}

void TfrmLogin::saveServers() const
{
    const int chosen = cbxServer->currentIndex();
    if (chosen < 0)
        return;
    QStringList lines = QStringList{servers_[chosen].toLine()} + otherLines_;
    for (int i = 0; i < servers_.size(); ++i) {
        if (i != chosen)
            lines.prepend(servers_[i].toLine());
    }
    writeLines(serverListFile(), lines);
}

void TfrmLogin::submit()
{
    if (!cbxServer->isHidden() && cbxServer->currentIndex() < 0)
        showMessage("请选择一个服务器");
    else
        accept();
}

} // namespace kovra::pub
