#pragma once

#include "framework/module.h"

namespace kovra::students {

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

} // namespace kovra::students
