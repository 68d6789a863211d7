/*
 * Lets the user export the working year's graduates in the national layout, with or without
 * employment data. FormCreate reads the scope; each button then runs nationalGraduates with it
 * into one shared table and passes the rows to exportRows.
 */
#include "modules/modnatexport/national_export_form.h"

#include "framework/module.h"
#include "modules/common/export.h"
#include "modules/modnatexport/national_queries.h"

namespace kovra::natexport {
namespace {

class NationalExportForm : public TbaseModuleForm
{
public:
    NationalExportForm();
    void FormCreate() override;

private:
    void exportGraduates(QPushButton* clicked, bool withEmployment);

    // Stays empty when FormCreate could not read the scope; exportGraduates then refuses to run.
    std::optional<Scope> scope_;
    MemTable graduates_{"kbmMemTable1"}; // Both exports: the wizard remembers one mapping for them.
    QPushButton* const withEmployment_;
    QPushButton* const basic_;
};

// The lambdas read the button members only on a click, when both are already set.
NationalExportForm::NationalExportForm()
    : withEmployment_(
        button("TeButton1", "导出基础生源数据及就业数据", [this] { exportGraduates(withEmployment_, true); }))
    , basic_(button("TeButton2", "导出基础生源数据", [this] { exportGraduates(basic_, false); }))
{
    setWindowTitle("导出国家格式数据");
    using namespace layout;
    Column{Line{withEmployment_, basic_, stretch}, stretch}.attachTo(this);
}

void NationalExportForm::FormCreate()
{
    attempt("获取缓存失败！", [this] { scope_ = Scope::current(); });
}

void NationalExportForm::exportGraduates(QPushButton* clicked, bool withEmployment)
{
    // Without the working year the query would take every year's graduates.
    if (!scope_ || scope_->year <= 0)
        return showWarning("未能获取当前工作年份，不能导出！");
    clicked->setEnabled(false);
    // The guard enables the button again on every way out, so a failed query does not leave it
    // disabled.
    const auto enable = qScopeGuard([clicked] { clicked->setEnabled(true); });
    if (!attempt("查询失败！",
                 [&] { svr->execQuery(nationalGraduates(*scope_, withEmployment), graduates_); }))
        return;
    // Only an export that was made is reported.
    exportRows(this, graduates_, {.done = "导出完成！", .evenWhenEmpty = true});
}

} // namespace

QWidget* newNationalExportForm()
{
    return new NationalExportForm;
}

} // namespace kovra::natexport
