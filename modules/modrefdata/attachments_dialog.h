#pragma once

#include "framework/module.h"
#include "modules/common/file_server.h"

#include <QListWidget>

namespace kovra::refdata {

/// Empty when cancelled.
QString chooseAttachmentFolder();

/// Lists the attachments of a document, to view or save one.
class AttachmentsDialog : public TbaseDialogForm
{
public:
    AttachmentsDialog(QWidget* owner, qint64 document, FileServer files);

private:
    std::optional<Row> selected() const;
    void view();
    void save();

    const FileServer files_;
    RowSet attachments_;
    QListWidget* const list_ = named<QListWidget>("ListBox1");
};

} // namespace kovra::refdata
