#pragma once

#include "framework/module.h"

namespace kovra::refdata {

/// Names a class. It is accepted once the server has stored the name.
class ClassDialog : public TbaseDialogForm
{
public:
    /// A key below 1 stands for a new class.
    ClassDialog(QWidget* owner, const QString& title, int key, int year, const QString& name = {});

    int key() const { return key_; }
    QString name() const { return trim(name_->text()); }

private:
    void submit();

    int key_;
    const int year_;
    LineEdit* const name_ = new LineEdit("AdvEdit1", 50);
};

} // namespace kovra::refdata
