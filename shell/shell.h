#pragma once

#include "framework/connection/server.h"
#include "shell/main_window.h"

namespace kovra::pub {
class TfrmLogin;
}

namespace kovra {

/// One run of the client, from the login to the logout.
class Shell
{
public:
    Shell() = default;
    ~Shell();
    Q_DISABLE_COPY_MOVE(Shell)

    /// Asks for a login until one is accepted, then shows the main window. False when the user gives up.
    /// `arguments` are the updater's: the server's address twice, and the updated packages joined by ":".
    bool start(const QStringList& arguments);

    MainWindow* window() const { return window_.get(); }

private:
    bool askForLogin(const QStringList& arguments);
    void logIn(const pub::TfrmLogin& dialog, QString address);

    std::unique_ptr<pub::server> server_;
    std::unique_ptr<MainWindow> window_;
};

} // namespace kovra
