#include "modules/modrefdata/majors_form.h"

#include "framework/module.h"
#include "modules/common/export.h"
#include "modules/common/scope.h"
#include "modules/modrefdata/major_columns.h"
#include "modules/modrefdata/major_copy_page.h"
#include "modules/modrefdata/major_import_page.h"
#include "modules/modrefdata/major_list_page.h"
#include "modules/modrefdata/major_queries.h"
#include "modules/modrefdata/past_years_page.h"

namespace kovra::refdata {
namespace {

/// The institution's majors: this year's, those of earlier years, import and copy.
class MajorsForm : public TbaseModuleForm
{
public:
    MajorsForm();
    void FormCreate() override;

private:
    Scope scope_;
    MajorListPage* const list_;
    PastYearsPage* const past_;
    MajorImportPage* const import_;
};

MajorsForm::MajorsForm()
    : list_(new MajorListPage(this, scope_))
    , past_(new PastYearsPage({
          .columns = kMajorColumns,
          .query = [this](const QString& year) { return majorsOfPastYear(scope_, year); },
          .queryFailure = "查询失败！",
          .countWords = "年共有专业",
          .button = button("TeButton8", "导出",
                           [this] { exportRows(this, past_->table(), {.done = "导出完成！"}); }),
      }))
    , import_(new MajorImportPage(this, scope_))
{
    setWindowTitle("专业信息管理"); // The menu entry gives its own in the main window.
    layout::Tabs{named<QTabWidget>("pages"),
                 {
                     {"今年专业列表", list_},
                     {"往年专业列表", past_},
                     {"导入今年专业", import_, "importPage"},
                     {"复制去年专业", newMajorCopyPage(scope_)},
                 }}
        .attachTo(this);
}

void MajorsForm::FormCreate()
{
    const auto loadCodes = [this] {
        scope_ = Scope::current();
        import_->loadCodes();
        list_->loadCodes();
    };
    if (attempt("获取缓存失败！", loadCodes) && past_->offerYears(pastYearsWithMajors(scope_)))
        list_->start();
}

} // namespace

QWidget* newMajorsForm()
{
    return new MajorsForm;
}

} // namespace kovra::refdata
