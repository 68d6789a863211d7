/*
 * Lets the user pick a state, a period and further conditions, and lists the applications that
 * match. query() checks the input, writes the conditions out for the user and loads the list, with
 * a second query for redispatches where the profile has one. The combo box index is also the index
 * into kStates, which supplies the column, code and time field for conditions(). Opening a row
 * goes through edit(), which may refuse it by the kind of plan.
 */
#include "modules/planning/submitted_tab.h"

#include "modules/planning/plan_desk.h"
#include "modules/planning/plan_list.h"

namespace kovra::planning {
namespace {

struct StateChoice
{
    const char* text;
    const char* column = nullptr;
    int code = 0;
    const char* timeField = nullptr;
    bool decidedByCentre = false;
};

// The order is that of the combo box. The first entry has no column or time field, so hasState()
// has to be checked before either is put into a query. The entries on sqzt_xs go with sqsj_xs and
// those on sqzt with sqsj; decidedByCentre is set for the sqzt codes 1 and 2, but not for 0.
constexpr StateChoice kStates[]{
    {"不限"},
    {"高校未确认", "sqzt_xs", 0, "sqsj_xs"},
    {"高校已确认", "sqzt_xs", 1, "sqsj_xs"},
    {"高校不同意", "sqzt_xs", 2, "sqsj_xs"},
    {"中心未确认", "sqzt", 0, "sqsj"},
    {"中心已确认", "sqzt", 1, "sqsj", true},
    {"中心不同意", "sqzt", 2, "sqsj", true},
};

/// The day's bound, which the server reads with to_Date.
Sql moment(const DateEdit& day, const QString& time)
{
    return {"to_Date(?,'yyyy-mm-dd HH24:MI:SS')", {concat(day.date().toString(kDateFormat), " ", time)}};
}

/// Where the office finds submitted applications by their state and date, and modifies them.
class SubmittedTab : public QWidget
{
public:
    explicit SubmittedTab(PlanDesk& desk);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString year() const;
    bool hasState() const { return state_->currentIndex() > 0; }
    void askFurtherConditions();
    void describeConditions();
    Sql conditions() const;
    void query();
    void edit();

    PlanDesk& desk_;
    const SubmittedProfile& profile_;
    LineEdit* const year_;
    QComboBox* const state_;
    DateEdit* const from_;
    DateEdit* const to_;
    MemoEdit* const description_;
    PlanList list_;
    MemTable redispatches_{"kbmMemTable8"};
    // Kept between queries: askFurtherConditions() sets it together with extraWhereLines_, so that
    // the text shown matches the condition used.
    Sql extraWhere_;
    QStringList extraWhereLines_;
};

SubmittedTab::SubmittedTab(PlanDesk& desk)
    : desk_(desk)
    , profile_(desk.profile.submitted)
    , year_(new LineEdit("AdvEdit2", 4))
    , state_(named<QComboBox>("ComboBox2"))
    , from_(new DateEdit("TeDateTimePicker1"))
    , to_(new DateEdit("TeDateTimePicker2"))
    , description_(new MemoEdit("Memo3"))
    , list_({"kbmMemTable7", "DBAdvStringGrid3", "Label12"}, profile_.columns, "记录数：")
{
    for (const StateChoice& choice : kStates)
        state_->addItem(choice.text);
    from_->setDate(today().addDays(-30));
    to_->setDate(today());
    description_->setReadOnly(true);

    using namespace layout;
    year_->setEnabled(false);
    const Group year{"毕业年份", sized(year_, 5)};
    year.widget->setVisible(profile_.showsYear);
    const Group period{"申请时间", Line{"从", sized(from_, 9), "至", sized(to_, 9)}};
    period.widget->setToolTip("如果状态选不限，申请时间限制将无效");
    Column{
        Line{year, Group{"状态", sized(state_, 9)}, period,
             button("TeButton6", "设置其它条件", [this] { askFurtherConditions(); }),
             button("TeButton7", "查询", [this] { query(); }), stretch},
        grow(Splitter{Group{"当前查询条件", Column{grow(description_), list_.count}}, grow(list_.grid)}),
    }
        .fill(this);

    // Without a state conditions() ignores the period, so its two fields are disabled as well. The
    // call below sets them for the initial choice, which no signal announces to this function.
    const auto enablePeriod = [this] {
        from_->setEnabled(hasState());
        to_->setEnabled(hasState());
    };
    enablePeriod();
    on(state_, &QComboBox::currentIndexChanged, this, enablePeriod);
    on(list_.grid, &Grid::rowActivated, this, [this] { edit(); });
    attachMenu(list_.grid, "PopupMenu5", profile_.menu,
               {
                   {Action::Edit, [this] { edit(); }},
                   {Action::Refresh, [this] { list_.reload(); }},
                   {Action::Filter, [this] { list_.filter(*desk_.applicationSearcher); }},
                   {Action::Export, [this] { desk_.exportRows(list_.table); }},
                   {Action::ExportRedispatch, [this] { desk_.exportRows(redispatches_); }},
               });
}

void SubmittedTab::showEvent(QShowEvent* event)
{
    // Filled at the first show from the scope as it is then; later shows keep the text.
    if (year_->text().isEmpty())
        year_->setValue(QString::number(desk_.scope.year));
    QWidget::showEvent(event);
}

QString SubmittedTab::year() const
{
    return trim(year_->text());
}

void SubmittedTab::askFurtherConditions()
{
    const auto chosen = desk_.applicationSearcher->search(kSearchTitle);
    // A search that returns no conditions also drops the earlier ones. The rows stay as they are
    // until the next query().
    extraWhere_ = chosen ? Sql(" and ") + *chosen : Sql();
    extraWhereLines_ = chosen ? desk_.applicationSearcher->conditionLines() : QStringList();
    describeConditions();
}

void SubmittedTab::describeConditions()
{
    QStringList lines{"毕业年份 = " + year(), "状态 = " + state_->currentText()};
    if (hasState())
        lines.append(concat("申请时间 从", from_->text(), "至", to_->text()));
    description_->setValue((lines + extraWhereLines_).join('\n'));
}

Sql SubmittedTab::conditions() const
{
    const PlanScope& scope = desk_.scope;
    Sql where{" where t.yxzy_nf1=? and t.yx_h1=? and pq.jyfa_lx=?",
              {scope.year, scope.institution, int(scope.kind)}};
    if (hasState()) {
        // The period covers both end days in full: with the same day in both fields it runs from
        // 00:00:00 to 23:59:59 of that day. For index 2 the test is pq.sqzt_xs=1 with the bounds
        // on pq.sqsj_xs.
        const StateChoice& state = kStates[state_->currentIndex()];
        where += Sql(concat(" and pq.", state.column, "=?"), {state.code});
        where += concat(" and pq.", state.timeField, ">=") + moment(*from_, "00:00:00");
        where += concat(" and pq.", state.timeField, "<=") + moment(*to_, "23:59:59");
    }
    return where + extraWhere_;
}

void SubmittedTab::query()
{
    if (year().isEmpty())
        return showWarning("毕业年份为空，请先设定要查询的年份！");
    // Equal dates pass, as they stand for one whole day.
    if (hasState() && from_->date() > to_->date())
        return showWarning("时间段设置不正确！");
    describeConditions();
    if (profile_.redispatches) {
        // The second query is built now and copied into the function, so later changes to the
        // fields do not alter it. It has to be set before load(), and its rows go to
        // redispatches_, which has its own export in the menu.
        list_.prepare = [this, second = profile_.redispatches(desk_.scope, conditions())](RowSet&) {
            svr->execQuery(second, redispatches_, kListLimit);
        };
    }
    list_.load(
        profile_.applications(desk_.scope, conditions(), kStates[state_->currentIndex()].decidedByCentre));
}

void SubmittedTab::edit()
{
    // The warning needs a row to refer to; with an empty list the call goes on to desk_.edit().
    if (!list_.table.isEmpty() && desk_.scope.kind == Rate && !profile_.modifiesRates)
        return showWarning("上报就业率不能使用此功能！");
    desk_.edit(list_.table, OpenMode::Resubmit);
}

} // namespace

QWidget* newSubmittedTab(PlanDesk& desk)
{
    return new SubmittedTab(desk);
}

} // namespace kovra::planning
