#include "modules/modstudents/review_dialog.h"

#include "framework/module.h"
#include "modules/common/actions.h"
#include "modules/modstudents/member_rules.h"
#include "modules/modstudents/review_queries.h"

namespace kovra::students {
namespace {

const Fields kComparisonFields{{"xz", FieldType::Integer},
                               {"field", FieldType::String, 30},
                               {"value1", FieldType::String, 2000},
                               {"value2", FieldType::String, 2000},
                               {"key", FieldType::String, 20}};

struct Compared
{
    const char* label;
    const char* current;
    const char* requested;
    const char* key;
};

/// The fields that a request may change, in the order shown; a language stands just before its level.
const Compared kCompared[]{
    {"专业", "zymc", "xgzymc", "yxzy_h1"},       {"培养方式", "pyfs_mc", "xgpymc", "pyfs_h"},
    {"政治面貌", "zzmm_mc", "xgzzmc", "zzmm_h"}, {"第二专业", "zy2mc", "xgzy2mc", "yxzy_h2"},
    {"院校班级", "yxbj_mc", "xgbjmc", "yxbj_h"}, {"计算机水平", "jsjsp_mc", "xgjsjmc", "jsjsp_h"},
    {"外语语种", "wyyz_mc", "xgyzmc", "wyyz_h"}, {"外语水平", "wysp_mc", "xgspmc", "wysp_h"},
    {"院校评语", "yxpy", "xgyxpy", "yxpy"},      {"个人评语", "grpy", "xggrpy", "grpy"},
    {"奖惩情况", "jcqk", "xgjcqk", "jcqk"},      {"在校曾担任职务", "zxcdrzw", "xgzw", "zxcdrzw"},
};

const Columns kColumns{
    tickColumn("xz", "选择"),
    {"field", "修改字段"},
    {"value1", "原内容"},
    {"value2", "申请修改内容"},
};

RowSet comparisonOf(const Row& request)
{
    RowSet rows(kComparisonFields);
    for (const Compared& field : kCompared) {
        if (!request.text(field.requested).isEmpty())
            rows.append(Row(kComparisonFields, {{"xz", 0},
                                                {"field", field.label},
                                                {"value1", request.text(field.current)},
                                                {"value2", request.text(field.requested)},
                                                {"key", field.key}}));
    }
    return rows;
}

/// Grants or refuses, field by field, the waiting change request of one student.
class ReviewDialog : public TbaseDialogForm
{
public:
    /// `heading` names the student. Loads the first of the student's waiting requests.
    ReviewDialog(QWidget* owner, const QString& student, const QString& heading);

    /// The request that was shown, and is decided once the dialog is accepted; empty when there was none.
    QString request() const { return request_; }

private:
    void load(const QString& student);
    /// Grants a language and its level together.
    void followLanguage();
    void submit();

    QString request_;
    MemTable comparison_{"kbmMemTable2"};
    Grid* const grid_;
    MemoEdit* const reason_ = new MemoEdit("Memo1", 200, 4);
    QPushButton* const submit_;
};

ReviewDialog::ReviewDialog(QWidget* owner, const QString& student, const QString& heading)
    : TbaseDialogForm(owner, "xszl_shForm", "审核学生修改申请")
    , grid_(new Grid("DBAdvStringGrid1", comparison_, kColumns))
    , submit_(defaultButton("TeButton1", "提交", [this] { submit(); }))
{
    comparison_.load(RowSet(kComparisonFields));
    using namespace layout;
    Column{
        label(heading, "StaticText2"),
        grow(grid_),
        "如有不同意项，请输入不同意原因（100字以内）：",
        reason_,
        Buttons{submit_, cancelButton(this, "TeButton3")},
    }
        .attachTo(this);
    on(grid_, &Grid::tickToggled, this, [this] { followLanguage(); });
    load(student);
}

void ReviewDialog::load(const QString& student)
{
    const std::optional<RowSet> found =
        attempt("查询失败！", [&] { return svr->execQuery(requestComparison(student)); });
    if (!found) {
        submit_->setEnabled(false);
        return;
    }
    if (!found->isEmpty()) {
        request_ = found->first().text("xssqxg_h");
        comparison_.load(comparisonOf(found->first()));
    }
    grid_->fitColumns();
}

void ReviewDialog::followLanguage()
{
    const int recNo = comparison_.recNo();
    const Row toggled = comparison_.current();
    const auto follow = [&](int neighbour, const QString& key) {
        if (neighbour >= 1 && neighbour <= comparison_.recordCount()
            && comparison_.record(neighbour).text("key") == key)
            comparison_.updateRange(neighbour, neighbour,
                                    [&](Row& row) { row.set("xz", toggled.value("xz")); });
    };
    if (toggled.text("key") == "wyyz_h")
        follow(recNo + 1, "wysp_h");
    else if (toggled.text("key") == "wysp_h")
        follow(recNo - 1, "wyyz_h");
}

void ReviewDialog::submit()
{
    const RowSet rows = comparison_.rows();
    const QStringList granted = rows.where("xz", 1).texts("key");
    if (request_.isEmpty())
        return showInfo("该学生没有申请修改！");
    if (granted.size() < rows.size() && isBlank(reason_->text()))
        return showWarning("该学生修改申请有不同意项，必须填写不同意原因！");

    const std::optional<int> reply =
        replyCode("审核失败！", "xszl/applyxsqqxg", decisionFields(request_, granted, reason_->text()));
    if (!reply)
        return;
    if (const std::optional<QString> refusal = refusalOf(*reply, {}))
        return showFailure(*refusal);
    if (*reply == 0)
        showInfo("中心已经审查完该学生资料，不能再修改！");
    else if (*reply == 1)
        showInfo("审核成功！");
    accept();
}

} // namespace

std::optional<QString> reviewRequest(QWidget* owner, const QString& student, const QString& heading)
{
    ReviewDialog dialog(owner, student, heading);
    if (!runModal(dialog))
        return std::nullopt;
    return dialog.request();
}

} // namespace kovra::students
