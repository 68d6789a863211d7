#include "modules/modredispatch/application_list_form.h"

#include "framework/module.h"
#include "modules/common/scope.h"
#include "modules/modredispatch/redispatch_queries.h"
#include "modules/modredispatch/review_dialog.h"
#include "platform/report/report.h"

#include <QComboBox>

namespace kovra::redispatch {
namespace {

const Columns kColumns{
    {"sqzt", "申请状态", stateName},
    {"sqsj", "申请时间"},
    {"bty_yy_yx", "院校意见"},
    {"xm", "姓名"},
    {"sqrsj", "手机"},
    {"zgdw_mc", "主管单位"},
    {"yxzy_nf1", "毕业年份"},
    {"yxzy_mc", "专业"},
    {"bxcc_mc", "学历"},
    {"xz", "学制"},
    {"x", "系"},
    {"xq_x", "校区"},
};

/// The filter's items that list applications passed or refused by the institution, whose list prints.
bool printsPassedList(int filter)
{
    return filter == 2 || filter == 3;
}

class ApplicationList : public TbaseModuleForm
{
public:
    ApplicationList()
    {
        filter_->addItems({"全部", "学生申请", "院校审核通过", "院校审核不通过", "学校审核纸质材料通过",
                           "院校审核纸质材料不通过"});
        filter_->setCurrentIndex(1);
        print_->hide();
        grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid_->sortOnTitleClick();
        on(grid_, &Grid::rowActivated, this, [this] { openCurrent(); });
        using namespace layout;
        Column{
            Line{"姓名", sized(name_, 10), "学号", sized(number_, 14), "申请状态", filter_,
                 button("Button1", "查询(&S)", [this] { query(); }), stretch},
            grow(grid_),
            Line{button("Button2", "审核", [this] { reviewIf(0, Review::Institution); }),
                 button("Button3", "审核纸质材料", [this] { reviewIf(1, Review::Papers); }), print_, stretch},
        }
            .attachTo(this);
    }

private:
    void FormCreate() override
    {
        const bool started = attempt("获取缓存失败！", [this] {
            scope_ = Scope::current();
            files_ = FileServer::locate();
        });
        if (started)
            query();
    }

    void query()
    {
        const int filter = filter_->currentIndex();
        const Search search{.name = name_->text(), .number = number_->text()};
        if (!attempt("查询失败！",
                     [&] { svr->execQuery(applications(scope_.institution, filter, search), rows_); }))
            return;
        grid_->fitColumns();
        print_->setVisible(printsPassedList(filter));
    }

    bool hasRows() const { return rows_.isOpen() && !rows_.isEmpty(); }

    void reviewIf(int state, Review review)
    {
        if (hasRows() && rows_.current().integer("sqzt") == state)
            open(review);
    }

    void openCurrent()
    {
        if (hasRows())
            open(reviewOf(rows_.current().integer("sqzt")));
    }

    /// The dialog decides on a copy of the row; the list takes the outcome over and stays on the row.
    void open(Review review)
    {
        const std::optional<FieldValues> decided = reviewApplication(this, rows_.current(), files_, review);
        if (review == Review::Look)
            return;
        if (decided)
            rows_.update(*decided);
        grid_->fitColumns();
    }

    void printList()
    {
        if (!hasRows())
            return;
        report_.data = {.datasets{{"list", rows_.rows()}}, .variables{{"nf", QString::number(scope_.year)}}};
        attempt("打印失败！", [this] { report_.showPreview(); });
    }

    Scope scope_;
    FileServer files_;
    MemTable rows_{"kbmMemTable1", this};
    LineEdit* const name_ = new LineEdit("AdvEdit1");
    LineEdit* const number_ = new LineEdit("AdvEdit2");
    QComboBox* const filter_ = named<QComboBox>("ComboBox1");
    QPushButton* const print_ = button("Button4", "打印通过名单", [this] { printList(); });
    Grid* const grid_ = new Grid("DBAdvStringGrid1", rows_, kColumns);
    report::Report report_{":/modredispatch/application.fr3", this};
};

} // namespace

QWidget* newApplicationList()
{
    return new ApplicationList;
}

} // namespace kovra::redispatch
