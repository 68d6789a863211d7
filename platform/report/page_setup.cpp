/*
 * Lets the user change a paper's size and margins in a dialog that works on its own copy of the
 * values. Width and height are what counts: the paper's name and orientation are derived from them
 * by `nameSize()`, and choosing either of those only computes a new width and height for
 * `setSize()`. `editPaper()` takes the result over once the dialog is accepted.
 */
#include "platform/report/page_setup.h"

#include "platform/data/error.h"
#include "platform/widgets/commands.h"
#include "platform/widgets/desktop.h"
#include "platform/widgets/layout.h"

#include <QDoubleSpinBox>

namespace kovra::report {
namespace {

// Sizes are in millimetres and upright, the shorter side first; `nameSize()` relies on that to
// find them.
const std::pair<QString, QSizeF> kPapers[]{{"A3", {297, 420}},   {"A4", {210, 297}},
                                           {"A5", {148, 210}},   {"B5", {176, 250}},
                                           {"16开", {195, 270}}, {"信纸", {215.9, 279.4}}};

class PageSetup : public QDialog
{
public:
    PageSetup(const Paper& paper, QWidget* parent)
        : QDialog(parent)
    {
        setWindowTitle("页面设置");
        for (const auto& [name, size] : kPapers)
            kind_->addItem(name, size);
        kind_->setPlaceholderText("自定义");
        orientation_->addItems({"纵向", "横向"});
        left_->setValue(paper.margins.left());
        top_->setValue(paper.margins.top());
        right_->setValue(paper.margins.right());
        bottom_->setValue(paper.margins.bottom());

        using namespace layout;
        Column{
            Group{"纸张", Form{{"大小", kind_, "方向", orientation_}, {"宽度", width_, "高度", height_}}},
            Group{"页边距", Form{{"左边", left_, "右边", right_}, {"上边", top_, "下边", bottom_}}},
            Buttons{defaultButton("ok", "确定", [this] { finish(); }), cancelButton(this, "cancel")},
        }
            .attachTo(this);

        // Connected before `setSize()` below, so that the first size also selects its name and
        // orientation.
        for (QDoubleSpinBox* side : {width_, height_})
            on(side, &QDoubleSpinBox::valueChanged, this, [this] { nameSize(); });
        on(kind_, &QComboBox::activated, this, [this] { setSize(turned(kind_->currentData().toSizeF())); });
        // `activated` comes only from the user, so the indexes set in `nameSize()` do not start
        // another round.
        on(orientation_, &QComboBox::activated, this, [this] { setSize(turned(upright())); });
        setSize(paper.size);
    }

    Paper paper() const
    {
        return {{width_->value(), height_->value()},
                {left_->value(), top_->value(), right_->value(), bottom_->value()}};
    }

private:
    QSizeF upright() const
    {
        const QSizeF size = paper().size;
        return size.width() > size.height() ? size.transposed() : size;
    }

    QSizeF turned(QSizeF upright) const
    {
        return orientation_->currentIndex() == 1 ? upright.transposed() : upright;
    }

    // Each `setValue` may run `nameSize()` with only one side changed. Turning A4 to landscape
    // passes through 297 by 297, which has no name and counts as upright, before 210 restores
    // both. `size` is therefore worked out before the first call and passed by value.
    void setSize(QSizeF size)
    {
        width_->setValue(size.width());
        height_->setValue(size.height());
    }

    void nameSize()
    {
        // 420 by 297 is looked up as 297 by 420 and found as A3, landscape. An unknown size gives
        // -1, which shows the placeholder.
        kind_->setCurrentIndex(kind_->findData(upright()));
        orientation_->setCurrentIndex(width_->value() > height_->value() ? 1 : 0);
    }

    void finish()
    {
        if (paper().withinMargins().isEmpty())
            throw Error("页边距超出了纸张！");
        accept();
    }

    QComboBox* kind_ = named<QComboBox>("paper");
    QComboBox* orientation_ = named<QComboBox>("orientation");
    // At least 10 millimetres, so neither side can be zero.
    QDoubleSpinBox* width_ = millimetreEdit("width", 10);
    QDoubleSpinBox* height_ = millimetreEdit("height", 10);
    QDoubleSpinBox* left_ = millimetreEdit("left");
    QDoubleSpinBox* top_ = millimetreEdit("top");
    QDoubleSpinBox* right_ = millimetreEdit("right");
    QDoubleSpinBox* bottom_ = millimetreEdit("bottom");
};

} // namespace

bool editPaper(Paper& paper, QWidget* parent)
{
    PageSetup dialog(paper, parent);
    if (!runModal(dialog))
        return false;
    // Only reached on acceptance; a cancelled dialog leaves the caller's paper as it was.
    paper = dialog.paper();
    return true;
}

QDoubleSpinBox* millimetreEdit(const QString& name, double least)
{
    auto* edit = named<QDoubleSpinBox>(name);
    // The spin box keeps its default of two decimals, enough for sizes such as 215.9.
    edit->setRange(least, kLongest);
    edit->setSingleStep(0.5);
    edit->setSuffix(" 毫米");
    return edit;
}

} // namespace kovra::report
