#pragma once

#include "modules/modstudents/batch_rules.h"

#include "framework/module.h"

namespace kovra::students {

/// Sets one field of the ticked students to one value, with a request for each of them.
class BatchDialog : public TbaseDialogForm
{
public:
    BatchDialog(QWidget* owner, int kind, const QList<int>& students, int institution, int year);

    /// True once the value passed and the requests were made, whatever their outcome.
    bool run();

    const BatchResult& result() const { return result_; }
    /// For each student, whether the record was changed.
    const QList<bool>& changed() const { return changed_; }

private:
    bool showInput();
    void showLevels();
    BatchValue entered() const;
    QWidget* input() const;
    void submit();

    const BatchKind& kind_;
    const QList<int> students_;
    const int institution_;
    const int year_;
    BatchResult result_;
    QList<bool> changed_;
    RowSet levels_;

    QLabel* const fieldLabel_ = label({}, "TeLabel1");
    QLabel* const countLabel_ = label({}, "TeLabel3");
    LineEdit* line_ = nullptr;
    MemoEdit* memo_ = nullptr;
    TKvAdvTreeCombo* const regions_ = new TKvAdvTreeCombo("KvAdvTreeCombo1");
    LookupCombo* const codes_ = new LookupCombo("TeDBLookupComboBox1");
    LookupCombo* const levelBox_ = new LookupCombo("TeDBLookupComboBox2");
    QLabel* const levelLabel_ = label("外语水平  ", "TeLabel2");
    LookupCombo* const choice_ = new LookupCombo("TeComboBox1");
};

} // namespace kovra::students
