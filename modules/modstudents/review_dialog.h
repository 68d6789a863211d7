#pragma once

#include "framework/module.h"

namespace kovra::students {

/// Grants or refuses, field by field, the waiting change request of one student.
class ReviewDialog : public TbaseDialogForm
{
public:
    /// `heading` names the student. Loads the first of the student's waiting requests.
    ReviewDialog(QWidget* owner, const QString& student, const QString& heading);

    /// The request that was shown, and is decided once the dialog is accepted; empty when there was none.
    QString request() const { return request_; }

private:
    void load(const QString& student);
    /// Grants a language and its level together.
    void followLanguage();
    void submit();

    QString request_;
    MemTable comparison_{"kbmMemTable2"};
    Grid* const grid_;
    MemoEdit* const reason_ = new MemoEdit("Memo1", 200, 4);
    QPushButton* const submit_;
};

} // namespace kovra::students
