#pragma once

#include "framework/module.h"

namespace kovra::refdata {

/// The people who do the institution's employment work.
class StaffForm : public TbaseModuleForm
{
public:
    StaffForm();
    void FormCreate() override;

private:
    /// A button that leaves the grid fitted and focused.
    QPushButton* command(const QString& name, const QString& text, void (StaffForm::*run)());
    void add();
    void change();
    void remove();

    MemTable staff_{"kbmMemTable1"};
    Grid* const grid_;
    QWidget* buttons_;
};

} // namespace kovra::refdata
