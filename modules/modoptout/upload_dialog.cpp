/*
 * Collects picture files in a list and uploads them for one application. uploadPictures runs the
 * dialog and returns the two follow-up choices, or nothing when it was cancelled; acting on the
 * choices is left to the caller. The heading selects the version: with a text the dialog only
 * uploads, with an empty one it also offers hand-in and printing.
 */
#include "modules/modoptout/upload_dialog.h"

#include "framework/module.h"
#include "platform/widgets/pictures.h"

#include <QCheckBox>
#include <QListWidget>

namespace kovra::optout {
namespace {

class UploadDialog : public TbaseDialogForm
{
public:
    UploadDialog(QWidget* owner, const QString& key, const QString& heading)
        : TbaseDialogForm(owner, "cgsq_sctpForm", heading.isEmpty() ? "提交" : "上传申请表及其它证件")
        , key_(key)
    {
        const bool submits = heading.isEmpty();
        chosen_->setReadOnly(true);
        chosen_->setEnabled(false);
        upload_->setText(submits ? "提交" : "上传图片");
        using namespace layout;
        Column{
            label(submits ? "第一步：" : heading, "StaticText2"),
            Line{label("上传图片", "StaticText1"), grow(chosen_),
                 button("Button1", "...", [this] { choose(); }),
                 button("Button2", "加入列表", [this] { add(); })},
            label("图片列表", "StaticText4"),
            Line{grow(files_), Column{button("Button3", "删除图片", [this] { removeSelected(); }),
                                      button("Button4", "清空图片", [this] { files_->clear(); }), stretch}},
            Line{steps_[0], handIn_, stretch},
            Line{steps_[1], print_, stretch},
            Buttons{upload_, button("Button6", "取消", [this] { reject(); })},
        }
            .attachTo(this);
        for (QLabel* step : steps_)
            step->setVisible(submits);
        // The hidden options are unchecked too, so an upload-only dialog reports false for both.
        for (QCheckBox* option : {handIn_, print_}) {
            option->setVisible(submits);
            option->setChecked(submits);
        }
        files_->setMinimumWidth(em(40));
    }

    AfterUpload options() const { return {handIn_->isChecked(), print_->isChecked()}; }

private:
    void choose()
    {
        const QString path = desktop().chooseFile(
            {.filter = "图片文件(*.jpg;*.jpeg;*.bmp;*.png)|*.jpg;*.jpeg;*.bmp;*.png|所有文件|*.*",
             .title = "打开"});
        if (!path.isEmpty())
            chosen_->setText(QDir::toNativeSeparators(path));
    }

    void add()
    {
        // A path already in the list is not added again; a second copy would send the same picture
        // twice.
        const QString path = chosen_->text();
        if (!path.isEmpty() && files_->findItems(path, Qt::MatchExactly).isEmpty())
            files_->addItem(path);
    }

    void removeSelected()
    {
        // takeItem removes the item from the list without destroying it, so it must be deleted
        // here. The selection is tested because a current row can exist without one.
        if (!files_->selectedItems().isEmpty())
            delete files_->takeItem(files_->currentRow());
    }

    void upload()
    {
        if (files_->count() == 0)
            return showFailure("请选择上传的图片！");
        server::Pictures pictures;
        // The list holds paths with native separators, as choose shows them; they are turned back
        // before the file is read.
        for (int i = 0; i < files_->count(); ++i)
            pictures.append({"sqtp", wholeJpegFile(QDir::fromNativeSeparators(files_->item(i)->text()))});
        const std::optional<int> result = attempt("提交失败！", [&] {
            return svr->uploadPictures("pqzh/cgsq/uploadimage", {{"cgsq_h", key_}}, &pictures);
        });
        // No result means that the attempt failed; the dialog stays open with its list.
        if (!result)
            return;
        if (*result < 0)
            return showFailure("提交失败：" + tools::rvToString(*result));
        if (*result == 10)
            return showFailure("提交失败：指定的申请号不存在或者不归本院校管辖！");
        // Only 0 closes the dialog as accepted; after a negative code or 10 the list stays for
        // another try.
        if (*result == 0) {
            showInfo("提交成功！");
            accept();
        }
    }

    const QString key_;
    LineEdit* const chosen_ = new LineEdit("AdvEdit1");
    QListWidget* const files_ = named<QListWidget>("ListBox1");
    QLabel* const steps_[2]{label("第二步：", "StaticText3"), label("第三步：", "StaticText5")};
    QCheckBox* const handIn_ = named<QCheckBox>("TeCheckBox1", "上传后提交中心审核");
    QCheckBox* const print_ = named<QCheckBox>("TeCheckBox2", "上传后打印申请表");
    QPushButton* const upload_ = button("Button5", "上传图片", [this] { upload(); });
};

} // namespace

std::optional<AfterUpload> uploadPictures(QWidget* owner, const QString& key, const QString& heading)
{
    UploadDialog dialog(owner, key, heading);
    if (!runModal(dialog))
        return std::nullopt;
    return dialog.options();
}

} // namespace kovra::optout
