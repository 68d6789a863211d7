#include "modules/modstudents/target_major_dialog.h"

#include "framework/module.h"
#include "modules/common/scope.h"

namespace kovra::students {
namespace {

/// Asks for the governed major of the working year that students are moved into.
class TargetMajorDialog : public TbaseDialogForm
{
public:
    explicit TargetMajorDialog(QWidget* owner);

    /// -1 until a major is chosen.
    qint64 majorKey() const { return majorKey_; }

private:
    void submit();

    qint64 majorKey_ = -1;
    QLabel* const title_ = label("学生转入专业 ", "Label1");
    TKvAdvTreeCombo* const major_ = new TKvAdvTreeCombo("KvAdvTreeCombo1");
};

TargetMajorDialog::TargetMajorDialog(QWidget* owner)
    : TbaseDialogForm(owner, "xszl_zhuan3Form", "选择专业")
{
    using namespace layout;
    Column{
        title_,
        sized(major_, 36),
        Buttons{defaultButton("TeButton1", "确定", [this] { submit(); }), cancelButton(this, "TeButton2")},
    }
        .attachTo(this);
    attempt("获取缓存失败！", [this] {
        const RowSet majors = univCache().getGxZyList();
        const int year = univCache().getCurrentYear();
        tools::makeTreeFromTable(major_->GetTreeNodes(), majors, "yxzy_h", "yxzy_mc", "224");
        title_->setText(concat("学生转入专业（", year, "年）"));
    });
}

void TargetMajorDialog::submit()
{
    const qint64 key = nodeKey(major_->selectedNode());
    if (key < 0 || trim(major_->text()).isEmpty())
        return showWarning("请专业！");
    majorKey_ = key;
    accept();
}

} // namespace

std::optional<qint64> askTargetMajor(QWidget* owner)
{
    TargetMajorDialog target(owner);
    if (!runModal(target))
        return std::nullopt;
    return target.majorKey();
}

} // namespace kovra::students
