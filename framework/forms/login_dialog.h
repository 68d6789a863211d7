#pragma once

#include "framework/forms/base_forms.h"
#include "platform/data/server_list.h"
#include "platform/widgets/editors.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace kovra::pub {

/// Asks for a login, a password and one of the servers of Dorvel.cfg. It sends nothing.
class TfrmLogin : public TbaseDialogForm
{
public:
    enum MsgWindowStatus { NoNews = 0, Expanded = 1, Collapsed = 2 };

    explicit TfrmLogin(QWidget* owner = nullptr);
    /// Writes Dorvel.cfg back with the chosen server as the current one.
    ~TfrmLogin() override;

    /// Empty when the list of servers is hidden.
    QString GetServerAddress() const;
    void SetMsgWindowStatus(int status);
    void SetUpdateBpls(const QString& address, const QString& packages);

    LineEdit* const edLogin;
    LineEdit* const edPasswd;
    QLabel* const lbServer;
    QComboBox* const cbxServer;
    /// The introduction of new functions, for the shell program to fill.
    MemoEdit* const msg;

private:
    void loadServers();
    void saveServers() const;
    void submit();

    QPushButton* const newsButton_;
    QList<ServerEntry> servers_;
    QStringList otherLines_;
};

} // namespace kovra::pub
