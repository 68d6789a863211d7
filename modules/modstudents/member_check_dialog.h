#pragma once

#include "framework/module.h"

namespace kovra::students {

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

} // namespace kovra::students
