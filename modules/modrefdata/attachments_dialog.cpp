/*
 * Lists the attachments of one document in a modal dialog and lets the user open a picture or save
 * any attachment to a folder. The dialog runs its query once, during construction, and keeps the
 * rows beside the list widget, so both buttons work on what was loaded then. Files are fetched
 * through the FileServer only when a button asks for one.
 */
#include "modules/modrefdata/attachments_dialog.h"

#include "framework/module.h"
#include "modules/modrefdata/document_queries.h"
#include "platform/data/files.h"

#include <QImageReader>
#include <QListWidget>

namespace kovra::refdata {

QString chooseAttachmentFolder()
{
    return desktop().chooseFile({.kind = FileChoice::Kind::Folder, .title = "请选择附件存放目录"});
}

namespace {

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
    // Rows behind list_, matched by position: entry 2 of the list is attachments_[2]. Sorting or
    // filtering the list alone would make the buttons act on the wrong file.
    RowSet attachments_;
    QListWidget* const list_ = named<QListWidget>("ListBox1");
};

AttachmentsDialog::AttachmentsDialog(QWidget* owner, qint64 document, FileServer files)
    : TbaseDialogForm(owner, "gwdlg", "查看公文附件")
    , files_(std::move(files))
{
    list_->setMinimumWidth(em(28));
    using namespace layout;
    Column{
        grow(list_),
        Buttons{button("TeButton1", "查看", [this] { view(); }),
                button("TeButton2", "下载", [this] { save(); }),
                button("TeButton3", "关闭", [this] { accept(); })},
    }
        .attachTo(this);

    attempt("查询附件列表失败！", [&] {
        attachments_ = svr->execQuery(attachmentsOf(document));
        list_->addItems(attachments_.texts("name"));
    });
}

std::optional<Row> AttachmentsDialog::selected() const
{
    // The selection is tested first because currentRow() is no valid index when the list has no
    // current item.
    return list_->selectedItems().isEmpty() ? std::nullopt : std::optional(attachments_[list_->currentRow()]);
}

void AttachmentsDialog::view()
{
    const std::optional<Row> attachment = selected();
    // The last four characters decide: "scan.jpg" gives ".JPG" and goes on, while "scan.jpeg"
    // gives "JPEG" and the button does nothing. Without a selection the type is empty and takes
    // the same early return, so the dereference below always has a row.
    const QString type = attachment ? attachment->text("name").right(4).toUpper() : QString();
    if (type != ".JPG" && type != ".BMP")
        return;
    const QString path = files_.download(*attachment, programFolder() + "image");
    // A system may choose the program by the contents, so the name alone does not make it safe to open.
    if (!QList<QByteArray>{"jpeg", "bmp", "png", "gif"}.contains(QImageReader::imageFormat(path)))
        throw Error(concat("附件“", attachment->text("name"), "”不是图片，无法查看！"));
    if (!desktop().open(QUrl::fromLocalFile(path)))
        throw Error("无法启动图片查看程序！");
}

void AttachmentsDialog::save()
{
    if (const std::optional<Row> attachment = selected()) {
        // An empty folder means the chooser was cancelled, and nothing is fetched.
        if (const QString folder = chooseAttachmentFolder(); !folder.isEmpty())
            files_.download(*attachment, folder);
    }
}

} // namespace

void browseAttachments(QWidget* owner, qint64 document, FileServer files)
{
    AttachmentsDialog dialog(owner, document, std::move(files));
    runModal(dialog);
}

} // namespace kovra::refdata
