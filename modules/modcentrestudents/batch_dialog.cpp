#include "modules/modcentrestudents/batch_dialog.h"

#include "framework/core/values.h"
#include "framework/module.h"
#include "modules/common/majors.h"
#include "modules/common/words.h"
#include "modules/modcentrestudents/record_rules.h"

#include <QCheckBox>

namespace kovra::centre {
namespace {

constexpr int kPlanAgreed = 32;

class BatchDialog : public TbaseDialogForm
{
public:
    BatchDialog(QWidget* owner, const BatchColumn& column, int count, int homeRegion);

    std::optional<BatchValue> value() const { return value_; }

private:
    void prepare();
    void confirm();

    const BatchColumn column_;
    const int homeRegion_;
    LineEdit* const line_ = new LineEdit("AdvEdit1", column_.input == BatchInput::Year ? 4 : column_.bytes);
    LookupCombo* const list_ = new LookupCombo("ComboBox1");
    LookupCombo* const codes_ = new LookupCombo("TeDBLookupComboBox1");
    TKvAdvTreeCombo* const regions_ = new TKvAdvTreeCombo("KvAdvTreeCombo1");
    MemoEdit* const memo_ = new MemoEdit("Memo1");
    QLabel* const levelCaption_ = label("外语语种", "StaticText3");
    LookupCombo* const levels_ = new LookupCombo("TeDBLookupComboBox2");
    QLabel* const fieldLabel_ = label({}, "StaticText2");
    QCheckBox* const review_ = named<QCheckBox>("CheckBox1");
    QCheckBox* const certificate_ = named<QCheckBox>("CheckBox2");
    QCheckBox* const plan_ = named<QCheckBox>("CheckBox3");
    RowSet levelRows_;
    std::optional<BatchValue> value_;
};

BatchDialog::BatchDialog(QWidget* owner, const BatchColumn& column, int count, int homeRegion)
    : TbaseDialogForm(owner, "zxxszl_plxgForm", "批量修改")
    , column_(column)
    , homeRegion_(homeRegion)
{
    using namespace layout;
    for (QWidget* input :
         std::initializer_list<QWidget*>{line_, list_, codes_, regions_, memo_, levelCaption_, levels_})
        input->hide();
    Column{
        label(concat("本次批量修改的记录（打勾的记录）数为：", count), "StaticText1"),
        fieldLabel_,
        line_,
        list_,
        codes_,
        regions_,
        memo_,
        Line{levelCaption_, grow(levels_)},
        Form{{"是否通过毕业生资格审查", review_},
             {"是否生成报到证", certificate_},
             {"是否对此学生生成初始派遣计划", plan_}},
        stretch,
        Buttons{defaultButton("Button1", "确定", [this] { confirm(); }), cancelButton(this, "Button2")},
    }
        .attachTo(this);
    resize(300, 296);
    on(codes_, &LookupCombo::edited, this, [this] {
        if (levels_->isVisible()) {
            levels_->setChoices(languageLevels(levelRows_, codes_->key()));
            levels_->setValue(0);
        }
    });
    prepare();
}

void BatchDialog::prepare()
{
    attempt("获取缓存失败！", [this] {
        switch (column_.input) {
        case BatchInput::Codes:
        case BatchInput::Language: {
            const QString name = column_.codes.mid(2);
            codes_->setChoices(cachedCodes(name));
            codes_->show();
            if (column_.input == BatchInput::Language) {
                levelRows_ = svr->getDataCache()->cachedData("c_wysp");
                levels_->setChoices({});
                levelCaption_->show();
                levels_->show();
            }
            break;
        }
        case BatchInput::Region:
            fillRegionTree(regions_);
            regions_->show();
            break;
        case BatchInput::Choice:
            for (int i = 0; i < column_.items.size(); ++i)
                list_->addItem(column_.items[i], i);
            list_->setCurrentIndex(-1);
            list_->show();
            break;
        case BatchInput::Year:
        case BatchInput::Postcode:
        case BatchInput::Line:
            line_->show();
            break;
        case BatchInput::Memo:
            memo_->show();
            break;
        }
        fieldLabel_->setText("修改字段为：" + column_.label);
    });
}

void BatchDialog::confirm()
{
    BatchEntry entry;
    switch (column_.input) {
    case BatchInput::Codes:
    case BatchInput::Language:
        entry = {codes_->currentText(), codes_->hasChoice() ? keyValue(codes_->key()) : QVariant(),
                 levels_->currentText(), levels_->hasChoice() ? keyValue(levels_->key()) : QVariant()};
        break;
    case BatchInput::Region:
        entry.text = regions_->text();
        entry.key = keyValue(regions_->key());
        break;
    case BatchInput::Choice:
        entry.position = list_->currentIndex();
        break;
    case BatchInput::Memo:
        entry.text = memo_->toPlainText();
        break;
    default:
        entry.text = line_->text();
    }
    std::variant<QString, BatchValue> checked = batchValueOf(column_, entry, homeRegion_);
    if (const QString* refusal = std::get_if<QString>(&checked))
        return showWarning(*refusal);
    value_ = std::get<BatchValue>(checked);
    value_->review = review_->isChecked();
    value_->certificate = certificate_->isChecked();
    value_->plan = plan_->isChecked();
    accept();
}

} // namespace

std::optional<BatchValue> askBatchValue(QWidget* owner, const QString& field, int count, int homeRegion)
{
    const std::optional<BatchColumn> column = batchColumn(field);
    if (!column)
        return std::nullopt;
    BatchDialog dialog(owner, *column, count, homeRegion);
    if (!runModal(dialog))
        return std::nullopt;
    return dialog.value();
}

BatchOutcome modifyOne(const Row& row, const BatchValue& value)
{
    const QString name = row.text("xm");
    std::optional<ValueList> reply;
    int code = 0;
    int plan = -1;
    if (const std::optional<QString> failure = failureOf([&] {
            reply = svr->execServlet(kModifyRecord, batchRequest(row.text("xsda_h"), value), 3);
            code = reply->code(0);
            if (value.plan && (reply->value(2).isValid() || !reply->fault(2).isEmpty()))
                plan = reply->code(2);
        }))
        return {false, {}, {name + "：提交失败！", "失败原因：" + *failure}};
    BatchOutcome outcome{code >= 0, value.row,
                         batchReport(name, value, code, value.certificate ? reply->text(1) : QString(), plan,
                                     tools::rvToString)};
    if (value.plan && plan == 0)
        outcome.row.append({"dazt_h", kPlanAgreed});
    return outcome;
}

} // namespace kovra::centre
