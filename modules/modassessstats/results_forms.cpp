#include "modules/modassessstats/results_forms.h"

#include "framework/module.h"
#include "modules/common/assessment_access.h"
#include "modules/common/keyset_pages.h"
#include "modules/modassessstats/results_queries.h"
#include "modules/modassessstats/results_rules.h"

#include <QComboBox>

namespace kovra::assessstats {
namespace {

QString levelText(const QString& level)
{
    return level == "双学位毕业" ? "双学位" : level;
}

const Columns kResultColumns{{"xshy_h", "会员号"},
                             {"xm", "姓名"},
                             {"xb", "性别", words({{1, "男"}, {2, "女"}})},
                             {"zylb_mc", "专业类别"},
                             {"bxcc_mc", "学历", levelText},
                             {"rxnf", "入学年份"},
                             {"id", "测评编号"},
                             {"title", "模块"},
                             {"act_zt", "完成状态", words({{10, "未完成"}, {20, "已完成"}})}};

Choices withNone(const RowSet& rows, const QString& key, const QString& text)
{
    Choices choices{{0, "－－－－"}};
    return choices + choicesOf(rows, key, text);
}

/// "查看测评结果": the members' assessments, page by page.
class ResultsForm : public TbaseModuleForm
{
public:
    ResultsForm()
    {
        sex_->addItems({"不限", "男", "女"});
        state_->addItems({"全部", "未完成", "已完成"});
        first_->setEnabled(false);
        next_->setEnabled(false);
        grid_->sortOnTitleClick();
        on(grid_, &Grid::rowActivated, this, [this] { openResult(); });
        using namespace layout;
        Column{Form{{"姓名", name_, "身份证", idCard_, "性别", sex_, "测评项目", project_},
                    {"专业类别", category_, "学历", level_, "入学年份", year_, "测评模块", module_},
                    {"测评状态", state_}},
               Line{search_, first_, next_, open_, count_, stretch}, grow(grid_)}
            .attachTo(this);
    }

private:
    void FormCreate() override
    {
        const AssessmentAccess access = CheckAssessmentAccess();
        if (!access.granted())
            return disable();
        centre_ = access.institution;
        const auto lookUps = attempt("获取缓存失败！", [] {
            dataCache& cache = *svr->getDataCache();
            return std::pair{cache.cachedData("y_zylb"), cache.cachedData("c_bxcc_forzp")};
        });
        if (!lookUps)
            return disable();
        category_->MakeTreeFromTable(lookUps->first, "zylb_h", "zylb_mc", "224");
        level_->setChoices(withNone(lookUps->second, "bxcc_h", "bxcc_mc"));
        level_->setValue(0);
        const auto choices = attempt("链接数据库失败！", [this] {
            return std::pair{svr->execQuery(projectsOf(centre_)), svr->execQuery(modulesOf(centre_))};
        });
        if (!choices)
            return disable();
        project_->setChoices(withNone(choices->first, "item_h", "item_mc"));
        module_->setChoices(withNone(choices->second, "m_h", "title"));
        project_->setValue(0);
        module_->setValue(0);
    }

    void disable()
    {
        search_->setEnabled(false);
        open_->setEnabled(false);
    }

    void search()
    {
        const ResultConditions conditions = resultConditions({.name = name_->text(),
                                                              .idCard = idCard_->text(),
                                                              .sex = sex_->currentIndex(),
                                                              .category = category_->GetKeyInTreeCombo(),
                                                              .categoryText = category_->text(),
                                                              .level = level_->key().value_or(0),
                                                              .year = year_->text(),
                                                              .project = project_->key().value_or(0),
                                                              .module = module_->key().value_or(0),
                                                              .state = state_->currentIndex()});
        if (conditions.refusal)
            return showFailure(*conditions.refusal);
        if (load(pages_.first(assessmentsOf(centre_) + conditions.sql)))
            first_->setEnabled(true);
    }

    bool load(const Sql& page)
    {
        const auto rows = attempt("搜索学生失败！", [&] { return svr->execQuery(page, pages_.size()); });
        if (!rows)
            return false;
        results_.load(*rows);
        next_->setEnabled(pages_.took(*rows));
        count_->setText(rows->isEmpty() ? QString() : concat("当前记录数：", rows->size()));
        grid_->setFocus();
        return true;
    }

    void openResult()
    {
        if (!results_.isOpen() || results_.isEmpty())
            return;
        const Row row = results_.current();
        if (row.integer("act_zt") == 10) {
            showInfo("该会员尚未完成测评，无法查看测评结果！");
            return grid_->setFocus();
        }
        attempt("链接失败！", [&] { svr->accessUrl(row.text("urlbase") + row.text("result_url")); });
    }

    QString centre_;
    // A member's rows may straddle a page: his module orders them, so that the next page takes the rest.
    KeysetPages pages_{{"x.xshy_h", "xshy_h"}, Qt::DescendingOrder, PageKey{"x.m_h", "m_h"}};
    MemTable results_{"kbmMemTable1", this};
    LineEdit* const name_ = new LineEdit("AdvEdit1");
    LineEdit* const idCard_ = new LineEdit("AdvEdit2", 18);
    QComboBox* const sex_ = named<QComboBox>("TeComboBox1");
    TKvAdvTreeCombo* const category_ = new TKvAdvTreeCombo("KvAdvTreeCombo1");
    LookupCombo* const level_ = new LookupCombo("TeDBLookupComboBox1");
    LineEdit* const year_ = new LineEdit("AdvEdit4", 4);
    LookupCombo* const project_ = new LookupCombo("TeDBLookupComboBox2");
    LookupCombo* const module_ = new LookupCombo("TeDBLookupComboBox3");
    QComboBox* const state_ = named<QComboBox>("TeComboBox2");
    QPushButton* const search_ = button("TeButton1", "搜索", [this] { search(); });
    QPushButton* const first_ = button("TeButton2", "第一页", [this] { load(pages_.first()); });
    QPushButton* const next_ = button("TeButton3", "下一页", [this] { load(pages_.next()); });
    QPushButton* const open_ = button("TeButton4", "查看测评结果", [this] { openResult(); });
    QLabel* const count_ = label("", "TeLabel10");
    Grid* const grid_ = new Grid("DBAdvStringGrid1", results_, kResultColumns);
};

QString zeroWhenEmpty(const QString& text)
{
    return text.isEmpty() ? "0" : text;
}

/// "统计查询": how far each module the institution holds has been used.
class UsageForm : public TbaseModuleForm
{
public:
    UsageForm()
    {
        grid_->sortOnTitleClick();
        layout::Column{layout::grow(grid_)}.attachTo(this);
    }

private:
    void FormCreate() override
    {
        const AssessmentAccess access = CheckAssessmentAccess();
        if (!access.granted())
            return;
        if (!attempt("搜索学生失败！", [&] { svr->execQuery(usageOf(access.institution), counts_); }))
            return;
        usage_.load(mergedUsage(counts_.allRows()));
        grid_->setFocus();
    }

    MemTable counts_{"kbmMemTable1", this};
    MemTable usage_{"kbmMemTable3", this};
    Grid* const grid_ = new Grid("DBAdvStringGrid1", usage_,
                                 {{"title", "模块名称"},
                                  {"num1", "完成测评人数"},
                                  {"num2", "未完成测评人数", zeroWhenEmpty},
                                  {"total", "参与测评人数", zeroWhenEmpty},
                                  {"usecnt", "已用测评次数"},
                                  {"cycs", "剩余测评次数"},
                                  {"cnt", "总测评次数"}});
};

} // namespace

QWidget* newResultsForm()
{
    return new ResultsForm;
}

QWidget* newUsageForm()
{
    return new UsageForm;
}

} // namespace kovra::assessstats
