#pragma once

#include "framework/module.h"

namespace kovra::refdata {

/// Exports the code tables that are needed to prepare files for import.
class CodeExportForm : public TbaseModuleForm
{
public:
    CodeExportForm();
    void FormCreate() override;

private:
    void exportChosen();

    QString year_;
    LookupCombo* const choice_ = new LookupCombo("ComboBox1");
};

} // namespace kovra::refdata
