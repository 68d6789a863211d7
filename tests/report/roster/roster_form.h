#pragma once

#include "framework/module.h"
#include "platform/report/report.h"

namespace kovra {

/// A screen for the tests: the institutions, with a report toolbar.
class RosterForm : public TbaseModuleForm
{
private:
    void FormCreate() override;

    MemTable institutions_{"institutions"};
    report::Report report_{":/modroster/roster.fr3", this};
};

} // namespace kovra
