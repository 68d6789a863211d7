#pragma once

#include "framework/module.h"

namespace kovra {

/// The least that a module does: it shows the rows of a query.
class ProbeForm : public TbaseModuleForm
{
public:
    ProbeForm();

private:
    void FormCreate() override;
    int OnCall(const QString& command, void* data) override;

    MemTable rows_;
    QLabel* const command_ = label({}, "command");
};

} // namespace kovra
