#pragma once

#include "framework/module.h"

namespace kovra::students {

/// Asks for the governed major of the working year that students are moved into.
class TargetMajorDialog : public TbaseDialogForm
{
public:
    explicit TargetMajorDialog(QWidget* owner);

    /// -1 until a major is chosen.
    qint64 majorKey() const { return majorKey_; }

private:
    void submit();

    qint64 majorKey_ = -1;
    QLabel* const title_ = label("学生转入专业 ", "Label1");
    TKvAdvTreeCombo* const major_ = new TKvAdvTreeCombo("KvAdvTreeCombo1");
};

} // namespace kovra::students
