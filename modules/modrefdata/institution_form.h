#pragma once

#include "framework/module.h"
#include "platform/widgets/binding.h"

namespace kovra::refdata {

/// The institution's own record, and the contacts that its students see.
class InstitutionForm : public TbaseModuleForm
{
public:
    InstitutionForm();
    void FormCreate() override;

private:
    layout::Item basicsPage();
    layout::Item contactsPage();
    /// Binds an editor that is open while the record is being changed.
    template <typename Editor>
    Editor* editable(Editor* editor, const QString& field);

    void setEditing(bool editing);
    void showRegion();
    void takeRegion();
    void submit();
    void cancel();

    MemTable record_{"kbmMemTable1"};
    Binding binding_;
    TreeCombo* const region_ = new TreeCombo("AdvTreeComboBox1");
    QPushButton* const edit_;
    QPushButton* const submit_;
    QPushButton* const cancel_;
    QList<QWidget*> whileEditing_{region_, submit_, cancel_};
};

} // namespace kovra::refdata
