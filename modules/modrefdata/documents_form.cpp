/*
 * Searches the documents sent to the institution that is logged in and gives access to their
 * attachments. A search fills the table behind the grid, and both attachment buttons work on its
 * current row. Viewing opens the attachment dialog, while downloading fetches all attachments of
 * the document into one folder. The file server is located once, when the form is created, and
 * used by both.
 */
#include "modules/modrefdata/documents_form.h"

#include "framework/module.h"
#include "modules/common/file_server.h"
#include "modules/modrefdata/attachments_dialog.h"
#include "modules/modrefdata/document_queries.h"

namespace kovra::refdata {
namespace {

const Columns kColumns{
    {"title", "标题"},     {"wh", "文号"},       {"fwdw", "发文单位"},
    {"keyword", "关键字"}, {"fwrq", "发文日期"}, {"cont", "内容"},
};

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
    // Holds the result of the last search and is declared before grid_, which is built on it.
    MemTable documents_{"kbmMemTable1"};
    Grid* const grid_;
    LineEdit* const title_ = new LineEdit("AdvEdit1");
    LineEdit* const number_ = new LineEdit("AdvEdit2");
    LineEdit* const issuer_ = new LineEdit("AdvEdit3");
    LineEdit* const keyword_ = new LineEdit("AdvEdit4");
    DateEdit* const firstDay_ = new DateEdit("DateTimePicker1");
    DateEdit* const lastDay_ = new DateEdit("DateTimePicker2");
};

DocumentsForm::DocumentsForm()
    : grid_(new Grid("DBAdvStringGrid1", documents_, kColumns))
{
    // The search starts a week back unless the user changes it; nothing is queried until a search
    // is requested.
    firstDay_->setDate(today().addDays(-7));

    using namespace layout;
    Column{
        Form{
            {"标题", title_, "文号", number_, "发文单位", issuer_},
            {"关键字", keyword_, "发文日期",
             wide(Line{firstDay_, "至", lastDay_, button("TeButton1", "查询(&S)", [this] { search(); }),
                       stretch})},
        },
        grow(grid_),
        Buttons{button("TeButton2", "查看附件", [this] { showAttachments(); }),
                button("TeButton3", "下载附件", [this] { saveAttachments(); })},
    }
        .attachTo(this);
    // Enter in a text box does the same as the query button.
    for (LineEdit* box : {title_, number_, issuer_, keyword_})
        onEnter(box, [this] { search(); });
}

void DocumentsForm::FormCreate()
{
    attempt("获取缓存失败！", [this] { files_ = FileServer::locate(); });
}

void DocumentsForm::search()
{
    const DocumentSearch conditions{
        .firstDay = firstDay_->date(),
        .lastDay = lastDay_->date(),
        .title = title_->text(),
        .number = number_->text(),
        .keyword = keyword_->text(),
        .issuer = issuer_->text(),
    };
    // The institution is read from the login context for each search, so it cannot be changed
    // through the form.
    attempt("查询失败！", [&] {
        svr->execQuery(documentsSentTo(svr->getContext()->getAttribute("login.yx_h"), conditions),
                       documents_);
        // Reached only after a successful query; after a failure the focus stays where it was,
        // near the conditions.
        grid_->setFocus();
    });
}

void DocumentsForm::showAttachments()
{
    // An empty table has no current row to take a document key from.
    if (documents_.isEmpty())
        return;
    browseAttachments(this, documents_.current().largeInteger("doc_h"), files_);
}

void DocumentsForm::saveAttachments()
{
    // The folder is asked for only if there is a document. An empty text therefore stands both for
    // no document and for a cancelled choice, and one test covers the two.
    const QString folder = documents_.isEmpty() ? QString() : chooseAttachmentFolder();
    if (folder.isEmpty())
        return;
    const std::optional<RowSet> attachments = attempt("下载失败！", [this] {
        return svr->execQuery(attachmentsOf(documents_.current().largeInteger("doc_h")));
    });
    // A failed query counts as an empty set, so the loop then does nothing. Every file goes to the
    // folder chosen once above.
    for (const Row& attachment : attachments.value_or(RowSet()))
        files_.download(attachment, folder);
}

} // namespace

QWidget* newDocumentsForm()
{
    return new DocumentsForm;
}

} // namespace kovra::refdata
