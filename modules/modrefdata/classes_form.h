#pragma once

#include "framework/module.h"
#include "modules/common/scope.h"
#include "modules/modrefdata/past_years_page.h"

namespace kovra::refdata {

/// The institution's classes by graduation year; those of the working year can be changed.
class ClassesForm : public TbaseModuleForm
{
public:
    ClassesForm();
    void FormCreate() override;

private:
    void add();
    void rename();
    void remove();
    void showCount();

    Scope scope_;
    MemTable classes_{"kbmMemTable1"};
    Grid* const grid_;
    QLabel* const count_ = label({}, "TeLabel2");
    PastYearsPage* const past_;
};

} // namespace kovra::refdata
