/*
 * Lets the user pick one of a fixed set of code tables, queries it and hands the rows to the
 * common export. The list of names and the query to run come from the same function, and the
 * position in the combo box links them. The working year, cached when the form is created, is a
 * parameter of the majors table alone.
 */
#include "modules/modrefdata/code_export_form.h"

#include "framework/module.h"
#include "modules/common/export.h"
#include "modules/common/scope.h"

namespace kovra::refdata {
namespace {

struct CodeTable
{
    QString name;
    Sql query;
};

QList<CodeTable> codeTables(const QString& year)
{
    // The column aliases in each query name the columns of its result. The order of the entries is
    // also the order of the choices, so new tables can be inserted anywhere as long as both uses
    // keep calling this function.
    return {
        {"地区码表", "select dq_h 代码,dq_mc 名称 from c_dq order by dq_h"},
        {"派遣行业码表", "select pqhy_h 代码,pqhy_mc 名称 from c_hy_pq order by pqhy_h"},
        {"职业类型码表", "select zylx_h 代码,zylx_mc 名称 from c_zylx order by zylx_h"},
        {"专业代码码表", {"select zygbm 代码,zygbmc 名称 from y_yxzy_gb where nf=? order by zygbm", {year}}},
        {"主管单位码表", "select zgdw_h 主管单位代码,dq_h 地区号,zgdw_mc 主管单位名称 from c_zgdw_data"
                         " where hidden=0 order by zgdw_h"},
        {"单位类型码表",
         "select yrdw_h 单位类型代码,yrdw_mc 单位类型名称,sm 说明 from c_yrdw order by yrdw_h"},
        {"单位组织机构代码",
         "select dwzzjgdm 单位组织机构代码,tjjtdw 单位名称,count(*) 上报数 from p_pq"
         " where length(dwzzjgdm)=9 and tjjtdw is not null group by dwzzjgdm,tjjtdw order by tjjtdw"},
    };
}

/// Exports the code tables that are needed to prepare files for import.
class CodeExportForm : public TbaseModuleForm
{
public:
    CodeExportForm();
    void FormCreate() override;

private:
    void exportChosen();

    QString year_;
    LookupCombo* const choice_ = new LookupCombo("ComboBox1");
};

CodeExportForm::CodeExportForm()
{
    Choices choices;
    // Only the names are used here, so an empty year does no harm; none of these queries is run.
    for (const CodeTable& table : codeTables({}))
        choices.append({table.name, table.name});
    choice_->setChoices(choices);

    using namespace layout;
    Column{
        Line{"码表：", sized(choice_, 14), button("TeButton1", "导出", [this] { exportChosen(); }), stretch},
        stretch,
    }
        .attachTo(this);
}

void CodeExportForm::FormCreate()
{
    attempt("获取缓存失败！", [this] { year_ = QString::number(univCache().getCurrentYear()); });
}

void CodeExportForm::exportChosen()
{
    // Without a choice there is no valid position to look up below.
    if (!choice_->hasChoice())
        return showFailure("请选择要导出的码表！");
    // Builds the list again, now with the real year. Position 3, for example, is the majors table,
    // the one entry that binds it.
    const Sql query = codeTables(year_).at(choice_->currentIndex()).query;
    MemTable codes("kbmMemTable1");
    // A failed query ends here, whereas an empty result is still exported.
    if (attempt("查询码表失败！", [&] { svr->execQuery(query, codes); }))
        exportRows(this, codes, {.done = "导出完毕！", .evenWhenEmpty = true});
}

} // namespace

QWidget* newCodeExportForm()
{
    return new CodeExportForm;
}

} // namespace kovra::refdata
