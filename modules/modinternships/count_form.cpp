#include "modules/modinternships/count_form.h"

#include "framework/module.h"
#include "modules/modinternships/record_queries.h"
#include "platform/widgets/containers.h"

#include <QComboBox>

namespace kovra::internships {
namespace {

class CountForm : public TbaseModuleForm
{
public:
    CountForm();

private:
    void count();

    QComboBox* const type_ = named<QComboBox>("TeComboBox1");
    LineEdit* const employer_ = new LineEdit("AdvEdit1");
    LineEdit* const title_ = new LineEdit("AdvEdit2");
    TickGroup* const titleGroup_ = new TickGroup("TeGroupBox2", "职务名称");
    MemoEdit* const result_ = new MemoEdit("Memo1", 0, 12);
};

CountForm::CountForm()
{
    type_->addItems({"兼职", "实习"});
    type_->setCurrentIndex(1);
    result_->setReadOnly(true);
    using namespace layout;
    Column{title_}.fill(titleGroup_->contents());
    Splitter{
        Column{Form{{"履历类型：", type_}, {"单位名称：", employer_}}, titleGroup_,
               Line{stretch, button("TeButton1", "统计", [this] { count(); })}, stretch},
        grow(result_),
    }
        .attachTo(this);
    onEnter(employer_, [this] { count(); });
    onEnter(title_, [this] {
        titleGroup_->setTicked(true);
        count();
    });
}

void CountForm::count()
{
    const QString employer = trim(employer_->text());
    const QString title = trim(title_->text());
    if (employer.isEmpty())
        return showFailure("单位名称为空！");
    if (titleGroup_->isTicked() && title.isEmpty())
        return showFailure("职务名称为空！");
    result_->setValue({});
    const std::optional<RowSet> counted = attempt("统计失败！", [&] {
        return svr->execQuery(recordCount(svr->getContext()->getInteger("login.yx_h"),
                                          type_->currentIndex() + 2, employer,
                                          titleGroup_->isTicked() ? std::optional(title) : std::nullopt));
    });
    if (!counted)
        return;
    QStringList lines{{}, {}, "履历类型：" + type_->currentText(), "单位名称：" + employer};
    if (titleGroup_->isTicked())
        lines.append("职务名称：" + title);
    lines.append(concat("参加学生总数：", counted->first().text("cnt")));
    result_->setValue(lines.join("\r\n"));
}

} // namespace

QWidget* newCountForm()
{
    return new CountForm;
}

} // namespace kovra::internships
