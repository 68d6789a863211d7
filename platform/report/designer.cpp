/*
 * Edits a report's template in place: the canvas works on `report_.design`, while `saved_` holds a
 * copy of it from the last load or save. Comparing the two tells whether there is anything to
 * save, so opening another file, and closing when the report wants the question asked, pass
 * through `mayClose()` first. Each change of template ends in `showTemplate()`, which renews the
 * copy and the page list together.
 */
#include "platform/report/designer.h"

#include "platform/data/error.h"
#include "platform/data/files.h"
#include "platform/data/text.h"
#include "platform/report/object_editor.h"
#include "platform/report/page_setup.h"
#include "platform/report/preview.h"
#include "platform/report/template_file.h"
#include "platform/widgets/commands.h"
#include "platform/widgets/desktop.h"
#include "platform/widgets/layout.h"

#include <QScrollArea>

namespace kovra::report {
namespace {

/// The file that the template came from, or else the one that the form keeps its user's own in.
QString fileToSave(const Report& report)
{
    // Empty when neither name is set; `save()` then asks for one.
    return report.fileName().isEmpty() ? report.userFile : report.fileName();
}

} // namespace

Designer::Designer(Report& report, QWidget* parent)
    : QDialog(parent)
    , report_(report)
    , canvas_(new DesignCanvas(report.design))
    , pages_(named<QComboBox>("pages"))
{
    makeWorkWindow(*this, "报表设计");
    auto* desk = new QScrollArea;
    // The scroll area takes ownership of the canvas, which was made without a parent.
    desk->setWidget(canvas_);
    desk->setAlignment(Qt::AlignHCenter);
    desk->setBackgroundRole(QPalette::Mid);

    using Kind = Object::Kind;
    using namespace layout;
    Column{
        Line{
            button("open", "打开", [this] { openFile(); }),
            button("save", "保存", [this] { save(fileToSave(report_)); }),
            button("saveAs", "另存为", [this] { save({}); }),
            stretch,
            button("addText", "添加文字",
                   [this] {
                       add({.rect{0, 0, 30, 6}, .text = "文字"});
                   }),
            button("addLine", "添加线条",
                   [this] {
                       // A height of 0 makes the line horizontal, 40 long.
                       add({.kind = Kind::Line, .rect{0, 3, 40, 0}});
                   }),
            button("addBox", "添加方框",
                   [this] {
                       add({.kind = Kind::Box, .rect{0, 0, 30, 10}});
                   }),
            button("addPicture", "添加图片", [this] { addPicture(); }),
            button("remove", "删除", [this] { canvas_->removeSelected(); }),
            stretch,
            pages_,
            button("pageSetup", "页面设置", [this] { setUpPage(); }),
            button("preview", "预览", [this] { preview(); }),
            cancelButton(this, "close", "关闭"),
        },
        grow(Line{grow(desk), sized(new ObjectEditor(*canvas_, report.data), 25)}),
    }
        .attachTo(this);

    // `activated` reports only the user's own choice, so refilling the list in `showTemplate()`
    // does not switch pages.
    on(pages_, &QComboBox::activated, this, [this](int index) { canvas_->showPage(index); });
    showTemplate();
    canvas_->setFocus();
}

// Escape and the window's close button lead here too. Nothing here puts `saved_` back, so after
// the answer No the edits stay in `report_.design`.
void Designer::reject()
{
    guarded([this] {
        if (!report_.designerAsksToSave || mayClose())
            QDialog::reject();
    });
}

void Designer::showTemplate()
{
    saved_ = report_.design;
    pages_->clear();
    for (int number = 1; number <= saved_.pages.size(); ++number)
        pages_->addItem(concat("第", number, "页"));
    pages_->setVisible(pages_->count() > 1);
    // Filling the list sends no `activated`, so the canvas has to be told of the first page here.
    canvas_->showPage(0);
}

void Designer::openFile()
{
    // Asked before the file is chosen, because loading replaces the design that is being edited.
    if (!mayClose())
        return;
    const QString path = desktop().chooseFile({FileChoice::Kind::Open, kTemplateFilter, report_.fileName()});
    if (path.isEmpty())
        return;
    report_.load(path);
    showTemplate();
}

bool Designer::save(QString path)
{
    if (path.isEmpty())
        path = chooseFileToSave(kTemplateFilter, kTemplateExtension);
    if (path.isEmpty())
        return false;
    report_.save(path);
    // Reached only when `save()` of the report did not throw, so after a failure the changes still
    // count as unsaved.
    saved_ = report_.design;
    return true;
}

bool Designer::mayClose()
{
    if (report_.design == saved_)
        return true;
    const Answer answer = desktop().show({.kind = Prompt::Kind::Question,
                                          .text = "报表设计已修改，是否保存到文件？",
                                          .buttons{{Answer::Yes}, {Answer::No}, {Answer::Cancel}}});
    // Yes lets the caller go on only if the saving was done: cancelling the choice of a file name
    // counts as Cancel.
    return answer == Answer::No || (answer == Answer::Yes && save(fileToSave(report_)));
}

void Designer::add(const Object& object)
{
    canvas_->add(object);
    canvas_->setFocus();
}

void Designer::addPicture()
{
    const QString path = desktop().chooseFile({FileChoice::Kind::Open, "图片|*.png;*.jpg;*.jpeg;*.bmp"});
    if (path.isEmpty())
        return;
    const QByteArray bytes = readFile(path);
    // Decoding only checks the file; the object keeps the bytes as they were read.
    if (QImage::fromData(bytes).isNull())
        throw Error("所选的文件不是图片！");
    add({.kind = Object::Kind::Picture, .rect{0, 0, 30, 30}, .picture = bytes});
}

void Designer::setUpPage()
{
    // `editPaper()` writes to the page's paper only when the dialog is accepted, so a cancelled
    // one needs no redraw.
    if (editPaper(canvas_->page().paper, this))
        canvas_->refresh();
}

void Designer::preview()
{
    // The designer has these three functions itself, so its preview drops them even if
    // `report_.previewButtons` holds them.
    const PreviewButtons editing = PreviewButton::Edit | PreviewButton::PageSetup | PreviewButton::Open;
    Preview preview(report_, report_.previewButtons & ~editing, this);
    runModal(preview);
}

} // namespace kovra::report
