/*
 * Runs one client session: start() asks for a login until one is accepted, then builds and shows
 * the main window. logIn() leads from the address to a connection and sets both server_ and the
 * global svr. MainWindow reads svr while it is constructed, so the login has to come first.
 */
#include "shell/shell.h"

#include "framework/core/tools.h"
#include "framework/forms/login_dialog.h"
#include "platform/widgets/desktop.h"

#include <QComboBox>
#include <QLabel>
#include <QScreen>

namespace kovra {

using namespace pub;

Shell::~Shell()
{
    // The window goes while svr still points to a live connection; only then does the logout
    // follow.
    window_.reset();
    if (server_)
        server_->logout();
    svr = nullptr;
}

bool Shell::start(const QStringList& arguments)
{
    if (!askForLogin(arguments))
        return false;
    window_ = std::make_unique<MainWindow>();
    // Where no window manager maximises it, the window's own size already fills the screen.
    window_->setGeometry(window_->screen()->availableGeometry());
    window_->showMaximized();
    window_->buildMenu();
    return true;
}

bool Shell::askForLogin(const QStringList& arguments)
{
    const QString givenAddress = arguments.value(0);
    const QStringList updated = arguments.value(2).split(':', Qt::SkipEmptyParts);

    TfrmLogin dialog;
    dialog.SetUpdateBpls(givenAddress, arguments.value(2));
    if (!updated.isEmpty()) {
        dialog.msg->setValue("本次更新的文件：\n" + updated.join('\n'));
        dialog.SetMsgWindowStatus(TfrmLogin::Collapsed);
    }
    if (dialog.cbxServer->count() == 0 && !givenAddress.isEmpty()) {
        dialog.lbServer->hide();
        dialog.cbxServer->hide();
    }

    while (runModal(dialog)) {
        const QString chosen = dialog.GetServerAddress();
        // logIn() reports failure by throwing; the dialog then comes up again with the password
        // emptied.
        if (attempt("登录失败！", [&] { logIn(dialog, chosen.isEmpty() ? givenAddress : chosen); }))
            return true;
        dialog.edPasswd->clear();
        dialog.edPasswd->setFocus();
    }
    return false;
}

void Shell::logIn(const TfrmLogin& dialog, QString address)
{
    if (!address.endsWith('/'))
        address += '/';
    const int userClass = userClassOf(address);
    if (userClass == 0)
        throw Error("无法从服务器地址判断用户类别：" + address);

    auto connection = std::make_unique<server>(userClass, address, address);
    // A refused login throws before server_ is assigned, so the new connection is dropped and svr
    // stays as it was.
    if (QString refusal; connection->login(dialog.edLogin->text(), dialog.edPasswd->text(), refusal) == 0)
        throw Error(refusal);
    server_ = std::move(connection);
    svr = server_.get();
}

} // namespace kovra
