#pragma once

#include "framework/module.h"
#include "modules/common/scope.h"

namespace kovra::students {

/// Finds the students of one of the two years before the working year, by major, name or student number.
class GraduateSearchDialog : public TbaseDialogForm
{
public:
    GraduateSearchDialog(QWidget* owner, const Scope& scope);

    /// The conditions on the records `p`, once accepted.
    const Sql& conditions() const { return conditions_; }

private:
    void loadMajors();
    void submit();

    const Scope scope_;
    int loadedYearIndex_ = -1;
    Sql conditions_;
    QComboBox* const year_ = named<QComboBox>("ComboBox1");
    TKvAdvTreeCombo* const major_ = new TKvAdvTreeCombo("KvAdvTreeCombo1");
    LineEdit* const name_ = new LineEdit("AdvEdit1", 30);
    LineEdit* const number_ = new LineEdit("AdvEdit2", 30);
};

} // namespace kovra::students
