#pragma once

#include "framework/module.h"
#include "modules/common/file_server.h"

namespace kovra::refdata {

/// The documents that the centre has sent to the institution.
class DocumentsForm : public TbaseModuleForm
{
public:
    DocumentsForm();
    void FormCreate() override;

private:
    void search();
    void showAttachments();
    void saveAttachments();

    FileServer files_;
    MemTable documents_{"kbmMemTable1"};
    Grid* const grid_;
    LineEdit* const title_ = new LineEdit("AdvEdit1");
    LineEdit* const number_ = new LineEdit("AdvEdit2");
    LineEdit* const issuer_ = new LineEdit("AdvEdit3");
    LineEdit* const keyword_ = new LineEdit("AdvEdit4");
    DateEdit* const firstDay_ = new DateEdit("DateTimePicker1");
    DateEdit* const lastDay_ = new DateEdit("DateTimePicker2");
};

} // namespace kovra::refdata
