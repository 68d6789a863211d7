/*
 * Edits an institution's assessment page in a mock-up of it, with a logo, a main picture, three
 * titled columns, a footer and a style. FormCreate loads the stored values into loaded_ and the
 * widgets. Double-clicks caught by PointerWatch open dialogs that change just the widgets,
 * contents_ and the picture marks. submit compares what is shown with loaded_, uploads the
 * differences and the marked pictures, and on success makes the shown values the new loaded_.
 */
#include "modules/modassess/site_form.h"

#include "framework/module.h"
#include "modules/common/assessment_access.h"
#include "modules/modassess/assess_queries.h"
#include "modules/modassess/assess_rules.h"
#include "platform/widgets/pictures.h"

#include <QBuffer>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTextEdit>

namespace kovra::assess {
namespace {

const QString kPictureFilter =
    "All (*.jpg;*.jpeg)|*.jpg;*.jpeg|JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg";
// Shown for a column whose stored title is empty. shown() reads the labels, so a default title
// then counts as the column's title when submitting.
const QString kDefaultTitles[3]{"学校概况", "院系专业", "就业指导"};

/// The picture that stands in the page until the site has one of its own, as a JPEG file.
QByteArray defaultPicture(QSize size, const QString& text, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    // The text is a quarter of the picture's height, by integer division: 19 pixels for the
    // 78-pixel logo and 77 for the 310-pixel picture.
    font.setPixelSize(size.height() / 4);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    // Painting has to be finished before the image is encoded below.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

/// Calls back when the pointer enters a widget or double-clicks it with the left button.
class PointerWatch : public QObject
{
public:
    // The watch is a child of the widget it observes and is deleted with it, so callers create it
    // with new and keep no pointer. Either handler may be empty.
    PointerWatch(QWidget* widget, Handler doubleClicked, Handler entered = {})
        : QObject(widget)
        , doubleClicked_(std::move(doubleClicked))
        , entered_(std::move(entered))
    {
        widget->installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The event type is tested before the cast, which is valid only for a mouse event. Without
        // a double-click handler the event goes on to the widget.
        if (event->type() == QEvent::MouseButtonDblClick
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && doubleClicked_) {
            guarded(doubleClicked_);
            // A handled double-click is consumed, so the widget does not act on it as well; an
            // Enter event is passed on below.
            return true;
        }
        if (event->type() == QEvent::Enter && entered_)
            guarded(entered_);
        return false;
    }

    Handler doubleClicked_;
    Handler entered_;
};

/// "链接信息": a link to put into a column's content.
class LinkDialog : public TbaseDialogForm
{
public:
    explicit LinkDialog(QWidget* owner)
        : TbaseDialogForm(owner, "zdsz_ljForm", "链接信息")
    {
        address_->setText("http://");
        using namespace layout;
        Column{Form{{"链接地址", address_}, {"显示文本", text_}},
               Buttons{defaultButton("TeButton1", "确定", [this] { confirm(); }),
                       cancelButton(this, "TeButton2")}}
            .attachTo(this);
        resize(em(28), sizeHint().height());
    }

    QString address() const { return address_->text(); }
    QString text() const { return text_->text(); }

private:
    void confirm()
    {
        // Blanks alone count as empty, but the accessors hand the text on untrimmed. The focus
        // moves to the box that needs input.
        if (address().trimmed().isEmpty()) {
            showWarning("请输入链接地址！");
            return address_->setFocus();
        }
        if (text().trimmed().isEmpty()) {
            showWarning("请输入显示文本！");
            return text_->setFocus();
        }
        accept();
    }

    LineEdit* const address_ = new LineEdit("AdvEdit1");
    LineEdit* const text_ = new LineEdit("AdvEdit2");
};

/// "修改窗口" of a column: its title and its HTML content.
class ColumnDialog : public TbaseDialogForm
{
public:
    ColumnDialog(QWidget* owner, const QString& title, const QString& content)
        : TbaseDialogForm(owner, "zdsz_editForm", "修改窗口")
    {
        title_->setText(title);
        content_->setValue(content);
        content_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        using namespace layout;
        Column{Form{{"标题", title_}}, "内容：（2000字以内）", grow(content_),
               Buttons{button("TeButton3", "添加链接", [this] { addLink(); }),
                       defaultButton("TeButton1", "确定", [this] { confirm(); }),
                       cancelButton(this, "TeButton2")}}
            .attachTo(this);
        resize(em(36), em(26));
    }

    QString title() const { return title_->text(); }
    QString content() const { return content_->text(); }

private:
    void addLink()
    {
        LinkDialog dialog(this);
        // The link goes into the dialog's own text, so cancelling the column dialog afterwards
        // drops it too.
        if (runModal(dialog))
            content_->setValue(withLink(content(), dialog.address(), dialog.text()));
    }

    void confirm()
    {
        // The dialog closes by "确定" only when title and content pass the check, so the caller can
        // take both over unchecked.
        if (const std::optional<QString> fault = columnFault(title(), content()))
            return showWarning(*fault);
        accept();
    }

    LineEdit* const title_ = new LineEdit("AdvEdit1");
    MemoEdit* const content_ = new MemoEdit("TeMemo1", 4000, 12);
};

/// "修改窗口" of the footer.
class FooterDialog : public TbaseDialogForm
{
public:
    FooterDialog(QWidget* owner, const QString& footer)
        : TbaseDialogForm(owner, "zdsz_editForm1", "修改窗口")
    {
        footer_->setValue(footer);
        using namespace layout;
        Column{"版权信息（200字以内）", grow(footer_),
               Buttons{defaultButton("TeButton1", "确定", [this] { confirm(); }),
                       cancelButton(this, "TeButton2")}}
            .attachTo(this);
        resize(em(30), em(14));
    }

    QString footer() const { return footer_->text(); }

private:
    void confirm()
    {
        // The footer is checked in the form the user typed; conversion to the stored form happens
        // later, in shown().
        if (const std::optional<QString> fault = footerFault(footer()))
            return showWarning(*fault);
        accept();
    }

    MemoEdit* const footer_ = new MemoEdit("TeMemo1", 400, 5);
};

class SiteForm : public TbaseModuleForm
{
public:
    SiteForm()
    {
        logo_->setStretched(true);
        logo_->setFixedSize(290, 78);
        logo_->setToolTip("双击修改图片，logo图片（290×78）");
        picture_->setStretched(true);
        picture_->setFixedSize(428, 310);
        picture_->setToolTip("双击修改图片，学校形象图片（428×310）");
        for (QLabel* column : columns_) {
            column->setToolTip("双击修改内容");
            column->setStyleSheet("font-weight: bold;");
        }
        footer_->setReadOnly(true);
        footer_->document()->setDefaultTextOption(QTextOption(Qt::AlignCenter));
        footer_->setFrameShape(QFrame::NoFrame);
        footer_->setToolTip("双击修改内容");
        footer_->setFixedHeight(em(4));
        logoNote_->hide();
        pictureNote_->hide();
        // The defaults are drawn at the fixed sizes of their boxes, so stretching does not distort
        // them.
        defaultLogo_ = defaultPicture({290, 78}, "LOGO", QColor(0x1f, 0x5f, 0xa8));
        defaultPicture_ = defaultPicture({428, 310}, "学校形象", QColor(0x3a, 0x7d, 0x44));
        // Showing the defaults already here gives both boxes bytes to display, and to upload if
        // the site turns out to have no picture of its own.
        attempt("图片下载错误！", [this] {
            logo_->showJpeg(defaultLogo_);
            picture_->showJpeg(defaultPicture_);
        });
        watchPointer();
        layOut();
    }

private:
    void watchPointer()
    {
        new PointerWatch(
            logo_, [this] { choosePicture(logo_, logoMarked_); }, [this] { showNote(logoNote_); });
        new PointerWatch(
            picture_, [this] { choosePicture(picture_, pictureMarked_); },
            [this] { showNote(pictureNote_); });
        // The index is captured by value because the handler runs long after the loop has ended.
        for (int i = 0; i < 3; ++i)
            new PointerWatch(columns_[i], [this, i] { editColumn(i); });
        // A text edit receives its mouse events on the viewport, so a filter on the edit itself
        // would miss the double-click.
        new PointerWatch(footer_->viewport(), [this] { editFooter(); });
        // Entering the page hides both notes. The empty first handler leaves double-clicks on the
        // page alone.
        new PointerWatch(page_, {}, [this] { showNote(nullptr); });
    }

    void layOut()
    {
        using namespace layout;
        auto* title = label("网 络 测 评 中 心");
        title->setStyleSheet("font-size: 20pt; font-weight: bold; color: #1f5fa8;");
        page_->setMinimumSize(800, 520);
        Column{Line{logo_, title, stretch}, Line{logoNote_, pictureNote_, stretch},
               Line{picture_, Column{columns_[0], columns_[1], columns_[2], label("人才测评简介"), stretch}},
               grow(footer_)}
            .fill(page_);
        auto* scroll = named<QScrollArea>("ScrollBox1");
        scroll->setWidget(page_);
        // The page grows with the scroll area, but not below its minimum of 800 by 520; in a
        // smaller window scroll bars appear.
        scroll->setWidgetResizable(true);
        Column{Line{"网页样式", sized(style_, 12), stretch}, grow(scroll), Buttons{submit_, openSite_}}
            .attachTo(this);
    }

    // Shows at most one note: the one passed in, or none for a null pointer, which equals neither
    // label.
    void showNote(QLabel* note)
    {
        logoNote_->setVisible(note == logoNote_);
        pictureNote_->setVisible(note == pictureNote_);
    }

    void disableButtons()
    {
        submit_->setEnabled(false);
        openSite_->setEnabled(false);
    }

    void FormCreate() override
    {
        const AssessmentAccess access = CheckAssessmentAccess(true);
        if (!access.granted())
            return disableButtons();
        if (!attempt("查询数据库失败！", [&] { svr->execQuery(siteOf(access.institution), site_); }))
            return disableButtons();
        // The contents must be loaded before contents_ is copied from loaded_ further down;
        // otherwise the columns would open empty in the editor.
        loadContents();
        // The number is the flag that tells the servlet which picture to send, 1 for the logo and
        // 2 for the main picture.
        loadPicture(1, logo_, logoMarked_, "下载logo图片失败！");
        loadPicture(2, picture_, pictureMarked_, "下载主题图片失败！");
        if (const auto styles =
                attempt("获取缓存失败！", [] { return svr->getDataCache()->cachedData("c_pagestyle"); }))
            style_->setChoices(choicesOf(styles->where("app", "examcenter"), "style_h", "title"));
        const Row site = site_.current();
        for (int i = 0; i < 3; ++i) {
            // The fields are numbered from 1, so index 0 reads lm1title and index 2 reads
            // lm3title.
            loaded_.titles[i] = site.text(concat("lm", i + 1, "title"));
            columns_[i]->setText(loaded_.titles[i].isEmpty() ? kDefaultTitles[i] : loaded_.titles[i]);
        }
        // From here on there are two copies: contents_ takes the edits, while loaded_ keeps what
        // the site has.
        contents_ = {loaded_.contents[0], loaded_.contents[1], loaded_.contents[2]};
        loaded_.footer = site.text("copyright");
        // loaded_ keeps the stored form of the footer and the box gets the display form. shown()
        // converts back, so that submit compares two stored forms.
        footer_->setPlainText(loaded_.footer.isEmpty() ? "版权信息" : shownFooter(loaded_.footer));
        loaded_.style = site.largeInteger("style_h");
        style_->setValue(loaded_.style);
    }

    void loadContents()
    {
        const auto reply = attempt("下载数据失败！",
                                   [] { return textsOrCode(svr->execServlet("cpzx/getzdszclob", {}, 3)); });
        if (!reply)
            return;
        // An integer as the first value means an error code instead of the three texts; loaded_ is
        // then left without contents.
        if (reply->value(0).typeId() == QMetaType::Int)
            return showFailure(tools::rvToString(reply->code()));
        for (int i = 0; i < 3; ++i)
            loaded_.contents[i] = reply->text(i);
    }

    /// An empty reply leaves the default picture, which the next submission then uploads.
    void loadPicture(int flag, PictureBox* box, bool& marked, const QString& failure)
    {
        QByteArray jpeg;
        // Download and display share one attempt, so unreadable picture data counts as a failed
        // download. In both cases the mark stays unset, and the default picture is not uploaded
        // over one the site may have.
        if (!attempt(failure, [&] {
                svr->execServlet("cpzx/getzdszphoto", {{"flag", flag}}, &jpeg);
                if (!jpeg.isEmpty())
                    box->showJpeg(jpeg);
            }))
            return;
        marked = jpeg.isEmpty();
    }

    void choosePicture(PictureBox* box, bool& marked)
    {
        const QString file = desktop().chooseFile({.kind = FileChoice::Kind::Open, .filter = kPictureFilter});
        if (file.isEmpty())
            return;
        // The old bytes are kept because a file that cannot be shown may leave the box without its
        // picture; they are put back in that case. The mark is set only when the new file was
        // accepted.
        const QByteArray before = box->bytes();
        if (attempt("不能打开图片！", [&] { box->showJpeg(wholeJpegFile(file)); })) {
            marked = true;
        } else {
            attempt("图片下载错误！", [&] { box->showJpeg(before); });
        }
    }

    void editColumn(int i)
    {
        ColumnDialog dialog(this, columns_[i]->text(), contents_[i]);
        if (!runModal(dialog))
            return;
        // An accepted edit changes the form alone; the server learns of it at the next submit.
        columns_[i]->setText(dialog.title());
        contents_[i] = dialog.content();
    }

    void editFooter()
    {
        FooterDialog dialog(this, footer_->toPlainText());
        if (!runModal(dialog))
            return;
        footer_->setPlainText(dialog.footer());
    }

    SiteValues shown() const
    {
        // The values are gathered in the form the site stores, with style 0 when none is chosen.
        SiteValues values{.footer = storedFooter(footer_->toPlainText()), .style = style_->key().value_or(0)};
        for (int i = 0; i < 3; ++i) {
            values.titles[i] = columns_[i]->text();
            values.contents[i] = contents_[i];
        }
        return values;
    }

    void submit()
    {
        // Both pictures are checked whether or not they are marked, with the logo's size first.
        if (const auto fault = pictureFault(logo_->bytes().size(), picture_->bytes().size()))
            return showWarning(fault->first, fault->second);
        const SiteValues values = shown();
        const RequestFields fields = siteFields(values, loaded_);
        server::Pictures pictures;
        // A picture is sent only if it is marked, that is newly chosen or the default of a site
        // without one.
        if (logoMarked_)
            pictures.append({"logo", logo_->bytes()});
        if (pictureMarked_)
            pictures.append({"pic", picture_->bytes()});
        // A request whose single line is "a=1" carries no changed value. With no picture either,
        // there is nothing to upload.
        if (fields.lines() == QStringList{"a=1"} && pictures.isEmpty())
            return;
        const auto reply =
            attempt("链接数据库失败！", [&] { return svr->uploadPictures("cpzx/zdsz", fields, &pictures); });
        if (!reply)
            return;
        // This code has its own message and must be tested before the general case for negative
        // replies.
        if (*reply == -5000)
            return showFailure("发生异常");
        if (*reply < 0)
            return showFailure(tools::rvToString(*reply));
        if (*reply > 0)
            return;
        showInfo("更新成功");
        // Only an upload that the site took clears the marks, so that a retry sends the pictures again.
        logoMarked_ = pictureMarked_ = false;
        // The values were gathered before the upload and are the ones the site took. With them as
        // the new basis, a second submit without further edits finds no difference.
        loaded_ = values;
        // The style is compared with loaded_ alone: a key that the row's field cannot hold is no failure of
        // the change that the site took.
        if (site_.isOpen() && !site_.isEmpty())
            site_.update({{"copyright", values.footer}});
    }

    void openSite()
    {
        // The host name comes from the dns field of the loaded site row; the path is fixed.
        attempt("链接失败！",
                [this] { svr->accessUrl(concat("http://", site_.current().text("dns"), "/examcenter")); });
    }

    MemTable site_{"kbmMemTable1", this};
    // The values the site is known to have, against which submit compares.
    SiteValues loaded_;
    // The current HTML of the columns. The page shows only their titles, so the content needs a
    // place of its own between edits.
    std::array<QString, 3> contents_;
    // The marks say which picture boxes hold something the site does not have yet.
    bool logoMarked_ = false;
    bool pictureMarked_ = false;
    QByteArray defaultLogo_;
    QByteArray defaultPicture_;
    QWidget* const page_ = named<QWidget>("TePanel2");
    LookupCombo* const style_ = new LookupCombo("TeDBLookupComboBox1");
    PictureBox* const logo_ = new PictureBox("Image1");
    PictureBox* const picture_ = new PictureBox("Image2");
    // The index ties a label to its entry in contents_ and in loaded_, so the order here is the
    // column order on the site.
    QLabel* const columns_[3]{label("", "TeLabel3"), label("", "TeLabel4"), label("", "TeLabel5")};
    QTextEdit* const footer_ = named<QTextEdit>("TeRichEdit1");
    QLabel* const logoNote_ = note("双击修改图片（图片大小：290×78，格式：jpg、jpeg）");
    QLabel* const pictureNote_ = note("双击修改图片（图片大小：428×310，格式：jpg、jpeg）");
    QPushButton* const submit_ = button("TeButton1", "提交", [this] { submit(); });
    QPushButton* const openSite_ = button("TeButton2", "查看更新效果", [this] { openSite(); });
};

} // namespace

// The form is created without a parent, so its owner is decided by the caller.
QWidget* newSiteForm()
{
    return new SiteForm;
}

} // namespace kovra::assess
