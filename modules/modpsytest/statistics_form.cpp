/*
 * Shows the test statistics of an institution on one tab and the test records of single members on
 * the other. FormCreate reads the institution from the login and loads the categories, on which
 * the later queries depend. On the first tab count() checks the choices and fills one of two
 * grids. On the second, the search fills the members, a double click on a member fills the tests,
 * and a double click on a test compares it or prints its report. Each grid displays a MemTable of
 * the form, and the steps read the current row of the table before them.
 */
#include "modules/modpsytest/statistics_form.h"

#include "framework/forms/report_toolbar.h"
#include "framework/module.h"
#include "modules/modpsytest/psytest_queries.h"
#include "modules/modpsytest/psytest_rules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QRadioButton>

namespace kovra::psytest {
namespace {

/// Selects the whole text of a line when it is clicked, for overtyping.
class SelectOnClick : public QObject
{
public:
    // The line edit is the parent and deletes the filter with itself, so the creator need not keep
    // the pointer.
    explicit SelectOnClick(QLineEdit* edit)
        : QObject(edit)
        , edit_(edit)
    {
        edit->installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Waits for the release, because the press before it places the cursor and would clear the
        // selection. Returning false lets the edit handle the event as well.
        if (event->type() == QEvent::MouseButtonRelease)
            edit_->selectAll();
        return false;
    }

    QLineEdit* edit_;
};

class StatisticsForm : public TbaseModuleForm
{
public:
    StatisticsForm()
    {
        allCategories_->setObjectName("Yx_AllZy");
        byFactor_->setObjectName("Yx_Lb_Csys");
        byOccupation_->setObjectName("Yx_Lb_Cszy");
        keyType_->setObjectName("Gr_TypeTeSComboBox");
        keyType_->setPlaceholderText("请选择关键字类型");
        // The order must be that of KeyType, since findMembers casts the index: 职业 at index 2
        // becomes KeyType::Occupation.
        keyType_->addItems({"姓名", "身份证", "职业", "专业"});
        // Starts with no type chosen, which findMembers refuses until the user picks one.
        keyType_->setCurrentIndex(-1);
        key_->setText("关键字...");
        new SelectOnClick(key_);
        on(allCategories_, &QCheckBox::toggled, this, [this](bool all) { category_->setEnabled(!all); });
        // The grids stay hidden until the step that fills them shows them.
        for (Grid* grid : {factorGrid_, occupationGrid_, membersGrid_, testsGrid_, comparisonGrid_})
            grid->hide();
        factorGrid_->sortOnTitleClick();
        comparisonGrid_->sortOnTitleClick();
        on(membersGrid_, &QAbstractItemView::doubleClicked, this, [this] { showTests(); });
        // The clicked column decides what happens to the test, so its title is passed on and not
        // just the row.
        on(testsGrid_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
            testChosen(testsGrid_->columns().value(index.column()).title);
        });
        auto* menu = named<QMenu>("TePopupMenu1", this);
        for (int i = 0; i < 6; ++i)
            menu->addAction(QString());
        tools::prepareReport(&report_, "frxDBDataset1", &factors_, print_, menu, "0");
        // The button stays out of sight and serves printReport, which clicks it from code.
        print_->hide();
        layOut();
    }

private:
    void layOut()
    {
        using namespace layout;
        auto* statistics = new QWidget;
        Column{Line{Group("时间范围", Line{"从", from_, "到", to_}),
                    Group("统计类别", Line{byFactor_, byOccupation_}),
                    Group("专业类别范围", Line{sized(category_, 14), allCategories_}),
                    button("Yx_Tj", "统  计", [this] { count(); }), stretch},
               grow(factorGrid_), grow(occupationGrid_)}
            .fill(statistics);
        auto* personal = new QWidget;
        Column{Line{keyType_, "like", sized(key_, 14), button("Gr_Tj", "查  询", [this] { findMembers(); }),
                    print_, stretch},
               grow(Splitter{grow(membersGrid_), grow(Column{grow(testsGrid_), grow(comparisonGrid_)})})}
            .fill(personal);
        Tabs{named<QTabWidget>("TePageControl1"),
             {{" 院校范围内统计 ", statistics, "TeTabSheet1"}, {" 个人测评记录 ", personal, "TeTabSheet2"}}}
            .attachTo(this);
    }

    void FormCreate() override
    {
        // The period is preset to the 365 days up to today, taken from the desktop's clock.
        const QDateTime now = desktop().now();
        from_->setDate(now.addDays(-365).date());
        to_->setDate(now.date());
        // Has to be set before categoriesOf runs below; the statistics and the searches use it
        // later.
        institution_ = svr->getContext()->getAttribute("login.yx_h");
        // If the query fails, the category tree is left unfilled, and the statistics can still run
        // for all categories.
        if (const auto categories =
                attempt("查询失败", [this] { return svr->execQuery(categoriesOf(institution_)); }))
            category_->MakeTreeFromTable(*categories, "yxzy_h", "yxzy_mc", "8");
    }

    void count()
    {
        // Checks before the scope is built, so that the category's key is read only when a node is
        // selected.
        const bool all = allCategories_->isChecked();
        if (const auto refusal =
                statisticsRefusal(byFactor_->isChecked() || byOccupation_->isChecked(), from_->date(),
                                  to_->date(), all, category_->selectedNode()))
            return showMessage(*refusal);
        // A category of -1 makes commonConditions leave the category out.
        const StatisticsScope scope{from_->date(), to_->date(), institution_,
                                    all ? -1 : category_->GetKeyInTreeCombo()};
        // The check above has made sure that one kind is chosen, so "not by factor" means by
        // occupation. Only the grid of the chosen kind stays visible.
        const bool byFactor = byFactor_->isChecked();
        factorGrid_->setVisible(byFactor);
        occupationGrid_->setVisible(!byFactor);
        if (byFactor)
            attempt("失败", [&] { svr->execQuery(factorStatistics(scope), factorCounts_); });
        else
            attempt("查询失败", [&] { svr->execQuery(occupationStatistics(scope), occupationCounts_); });
    }

    void findMembers()
    {
        // Both checks come before the grid is shown. An empty key would otherwise give the pattern
        // "%%", which matches any text.
        if (keyType_->currentIndex() < 0)
            return showMessage("请选择关键字类型");
        if (key_->text().isEmpty())
            return showMessage("请输入关键字");
        membersGrid_->show();
        attempt("查询失败", [this] {
            svr->execQuery(membersFound(KeyType(keyType_->currentIndex()), key_->text(), institution_),
                           members_);
        });
    }

    void showTests()
    {
        // Without this check there may be no current row to take the member from.
        if (!members_.isOpen() || members_.isEmpty())
            return;
        testsGrid_->show();
        attempt("查询失败", [this] { svr->execQuery(testsOf(members_.current().text("xshy_h")), tests_); });
    }

    // Runs for a double click in the tests grid. Two columns have an effect, the occupation's name
    // and the print column; the others do nothing.
    void testChosen(const QString& column)
    {
        if (!tests_.isOpen() || tests_.isEmpty())
            return;
        const QString authority = svr->getContext()->getAttribute("login.gxjg_h");
        const Row test = tests_.current();
        // These texts are compared with the column titles of testsGrid_, so a title changed there
        // has to be changed here too.
        if (column == "测评职业名称") {
            comparisonGrid_->show();
            attempt("查询失败", [&] {
                svr->execQuery(
                    comparison(authority, institution_, test.text("result_h"), test.text("xshy_h")),
                    comparison_);
            });
        } else if (column == "打印测试报告") {
            printReport(authority, test.text("result_h"));
        }
    }

    /// The tables are emptied first, so that a query that fails leaves no other member's data in the print.
    void printReport(const QString& authority, const QString& test)
    {
        for (MemTable* table : {&factors_, &chart_, &comments_, &member_})
            table->close();
        // The factors are loaded twice: first without comments, with shares of 0, and again once
        // the comments are there to add up. If a query in between fails, the report still has the
        // factors. The comments must be loaded before the second pass.
        attempt("失败", [&] {
            const RowSet factors = svr->execQuery(mainFactors(test));
            factors_.load(reportFactors(factors, {}));
            chart_.load(svr->execQuery(factorChart(authority, test)));
            comments_.load(svr->execQuery(factorComments(test)));
            factors_.load(reportFactors(factors, comments_.rows()));
            member_.load(svr->execQuery(testedMember(test)));
        });
        // Takes the rows as they are now, so it has to follow the loading. The first dataset is
        // missing here because the constructor tied it to factors_.
        report_.data.datasets = {{"frxDBDataset2", chart_.rows()},
                                 {"frxDBDataset3", comments_.rows()},
                                 {"frxDBDataset4", member_.rows()}};
        // click() does nothing on a disabled button, so it is enabled first; being hidden does not
        // hinder it.
        print_->setEnabled(true);
        print_->click();
    }

    QString institution_;
    // The tables must be declared before the grids: members are initialised in order of
    // declaration, and each grid's initialiser uses its table.
    MemTable factorCounts_{"kbmMemTable2", this};
    MemTable occupationCounts_{"kbmMemTable3", this};
    MemTable members_{"kbmMemTable4", this};
    MemTable tests_{"kbmMemTable5", this};
    MemTable comparison_{"kbmMemTable6", this};
    MemTable factors_{"frxkbmMemTable1", this};
    MemTable chart_{"frxkbmMemTable2", this};
    MemTable comments_{"frxkbmMemTable3", this};
    MemTable member_{"frxkbmMemTable4", this};
    report::Report report_{":/modpsytest/personal.fr3", this};
    QToolButton* const print_ = named<QToolButton>("TeSpeedButton1");
    DateEdit* const from_ = new DateEdit("Yx_FromTime");
    DateEdit* const to_ = new DateEdit("Yx_ToTime");
    QRadioButton* const byFactor_ = new QRadioButton("测评因素");
    QRadioButton* const byOccupation_ = new QRadioButton("测评职业");
    TKvAdvTreeCombo* const category_ = new TKvAdvTreeCombo("Yx_ZyKvAdvTreeCombo");
    QCheckBox* const allCategories_ = new QCheckBox(" 所有类别");
    QComboBox* const keyType_ = new QComboBox;
    LineEdit* const key_ = new LineEdit("Gr_Key");
    // The average is stored times 100, so averageShown divides it again for display.
    Grid* const factorGrid_ = new Grid("DBAdvStringGrid1", factorCounts_,
                                       {{"cfct_mc", "次因素名称"},
                                        {"score", "得分总计"},
                                        {"xshy_sum", "参与测评人次数"},
                                        {"average", "平均每人得分", averageShown}});
    Grid* const occupationGrid_ = new Grid("DBAdvStringGrid2", occupationCounts_,
                                           {{"cszy_mc", "测评职业名称"}, {"cprs", "参与测评人次数"}});
    Grid* const membersGrid_ =
        new Grid("DBAdvStringGrid8", members_, {{"xm", "姓名"}, {"sfz_h", "身份证号"}, {"yxzy_mc", "专业"}});
    // The last column is bound to the test's key but shows the same text in each row, so it looks
    // like a print link. testChosen takes the key from the current row, not from this text.
    Grid* const testsGrid_ =
        new Grid("DBAdvStringGrid9", tests_,
                 {{"cszy_mc", "测评职业名称"},
                  {"ljsj", "测评总用时(秒)"},
                  {"tmcount", "测评题目数"},
                  {"wcsj", "完成测评时间"},
                  {"result_h", "打印测试报告", [](const QString&) { return QString("打印..."); }}});
    // The two averages are computed by the database, and numberShown trims the digits that binary
    // fractions add.
    Grid* const comparisonGrid_ = new Grid("DBAdvStringGrid11", comparison_,
                                           {{"cfct_mc", "次因素名称"},
                                            {"qs_score", "总得分"},
                                            {"qs_xshy_sum", "全省参与测评人次数"},
                                            {"qs_average", "全省平均每人次得分", numberShown},
                                            {"qx_average", "院校平均每人次得分", numberShown},
                                            {"xs_score", "个人得分"}});
};

} // namespace

QWidget* newStatisticsForm()
{
    return new StatisticsForm;
}

} // namespace kovra::psytest
