/*
 * Shows a form that looks up graduates by name, institution, major and year and lists them in a
 * grid. FormCreate reads the authority and fills the institution tree from the centre's cache;
 * query then passes the boxes to graduateQuery, which returns either a fault to show or the SQL to
 * run into found_. The search button's enabled state also tells whether that setup succeeded.
 */
#include "modules/modcentrestudents/graduate_query_form.h"

#include "framework/module.h"
#include "modules/modcentrestudents/graduate_rules.h"

namespace kovra::centre {
namespace {

const Columns kColumns{
    {"xm", "姓名"},      {"sfz_h", "身份证"},     {"yxzy_mc", "专业"},    {"byzk_mc", "毕业状况"},
    {"yx_mc", "院校"},   {"bxcc_mc", "学历"},     {"xq_x", "校区"},       {"x", "系"},
    {"dq_mc", "生源地"}, {"dwxz_mc", "单位性质"}, {"jtlxdh", "联系电话"}, {"mobile", "移动电话"}};

class GraduateQueryForm : public TbaseModuleForm
{
public:
    // The grid is built on found_, which therefore has to stay declared before grid_.
    GraduateQueryForm()
        : grid_(new Grid("DBAdvStringGrid1", found_, kColumns))
    {
        using namespace layout;
        Column{
            Line{"姓名", sized(name_, 10), "毕业院校", sized(institution_, 18), "专业", sized(major_, 12),
                 "毕业年份", sized(year_, 6), search_, stretch},
            grow(grid_),
            status_,
        }
            .attachTo(this);
        onEnter(name_, [this] { query(); });
        onEnter(major_, [this] { query(); });
        onEnter(year_, [this] { query(); });
    }

    // Has to run before the first query, since authority_ is 0 and the institution tree empty
    // until then. A failure part-way leaves the search disabled.
    void FormCreate() override
    {
        if (!attempt("获取缓存失败，请重新打开窗口！", [this] {
                authority_ = svr->getContext()->getInteger("login.gxjg_h");
                auto* cache = dynamic_cast<dataCacheForCenter*>(svr->getDataCache());
                if (!cache)
                    throw Error("不是中心用户！");
                tools::makeTreeFromTable(institution_->GetTreeNodes(), cache->getYxList(), "yx_h", "yx_mc",
                                         "5");
                year_->setText(QString::number(today().year()));
            }))
            search_->setEnabled(false);
    }

private:
    void query()
    {
        // The Enter handlers call this method directly, so disabling the button alone would not
        // stop them.
        if (!search_->isEnabled())
            return;
        // The key counts only while the box holds text; with blank text or no key, 0 is passed as
        // the institution.
        const std::optional<qint64> key = institution_->key();
        const GraduateSearch search{trim(name_->text()),
                                    !trim(institution_->text()).isEmpty() && key ? *key : 0,
                                    trim(major_->text()), year_->text()};
        const std::variant<GraduateFault, Sql> built = graduateQuery(search, authority_);
        if (const GraduateFault* fault = std::get_if<GraduateFault>(&built)) {
            showWarning(fault->message);
            if (fault->box == "year")
                year_->setFocus();
            return;
        }
        // After a failure the status line keeps the count of the last successful query.
        if (!attempt("链接数据库失败！", [&] { svr->execQuery(std::get<Sql>(built), found_); }))
            return;
        status_->setText(concat("本次查询共查出", found_.recordCount(), "条记录"));
        grid_->fitColumns();
    }

    MemTable found_{"kbmMemTable1"};
    LineEdit* const name_ = new LineEdit("AdvEdit1");
    TKvAdvTreeCombo* const institution_ = new TKvAdvTreeCombo("KvAdvTreeCombo1");
    LineEdit* const major_ = new LineEdit("AdvEdit2");
    LineEdit* const year_ = new LineEdit("AdvEdit3");
    QPushButton* const search_ = button("TeButton1", "查询(&S)", [this] { query(); });
    Grid* const grid_;
    QLabel* const status_ = label({}, "StatusBar1");
    int authority_ = 0;
};

} // namespace

QWidget* newGraduateQuery()
{
    // Created without a parent, so the caller has to take ownership.
    return new GraduateQueryForm;
}

} // namespace kovra::centre
