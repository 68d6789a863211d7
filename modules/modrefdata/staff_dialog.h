#pragma once

#include "framework/module.h"
#include "modules/common/words.h"

namespace kovra::refdata {

/// Edits a row of the staff list; one without a key is a new member. It is accepted once the server has
/// stored the record.
class StaffDialog : public TbaseDialogForm
{
public:
    StaffDialog(QWidget* owner, Row member);

    /// The new values of the row, its key among them.
    FieldValues values() const;

private:
    template <typename Editor>
    Editor* showing(const QString& field, Editor* editor);
    void save();

    Row member_;
    QList<std::pair<QString, FieldEditor*>> editors_;
    LineEdit* const name_ = new LineEdit("AdvEdit1");
    LookupCombo* const sex_ = new LookupCombo("AdvComboBox1", kSexes);
};

} // namespace kovra::refdata
