#pragma once

#include "framework/module.h"
#include "modules/common/scope.h"

namespace kovra::refdata {

class MajorImportPage;
class MajorListPage;
class PastYearsPage;

/// The institution's majors: this year's, those of earlier years, import and copy.
class MajorsForm : public TbaseModuleForm
{
public:
    MajorsForm();
    void FormCreate() override;

private:
    Scope scope_;
    MajorListPage* const list_;
    PastYearsPage* const past_;
    MajorImportPage* const import_;
};

} // namespace kovra::refdata
