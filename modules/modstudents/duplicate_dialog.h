#pragma once

#include "framework/module.h"
#include "modules/common/scope.h"

namespace kovra::students {

/// Asks which fields, besides name and identity number, make two records of a year duplicates.
class DuplicateDialog : public TbaseDialogForm
{
public:
    explicit DuplicateDialog(QWidget* owner);

    /// Of dq_syd and yxzy_h1, those that were ticked.
    QStringList extraFields() const;

private:
    QCheckBox* const origin_;
    QCheckBox* const major_;
};

/// The governed majors' records whose name, identity number and `extraFields` occur on more than one
/// record of the institution in the year, by name.
Sql duplicateStudents(const Scope& scope, const QStringList& extraFields);

} // namespace kovra::students
