/*
 * Lets a user enter, review, print and export the figures of the open rounds of the working year.
 * The constructor only builds the controls; FormCreate() then reads the login into `who_`, shows
 * or hides the top user's buttons and loads the rounds. Majors are loaded when a round's row is
 * activated, on refresh, or when entry needs them. `loaded_` ties the majors offered for entry to
 * one round, and the actions that change major rows load them again afterwards.
 */
#include "modules/modreportrounds/rounds_form.h"

#include "framework/module.h"
#include "modules/common/scope.h"
#include "modules/modreportrounds/figure_edits.h"
#include "modules/modreportrounds/institution_dialog.h"
#include "modules/modreportrounds/major_dialog.h"
#include "modules/modreportrounds/past_rounds_dialog.h"
#include "modules/modreportrounds/round_lists.h"
#include "modules/modreportrounds/round_prints.h"

namespace kovra::rounds {
namespace {

/// The open rounds of the working year: entering, reviewing, printing and exporting their figures.
class RoundsForm : public TbaseModuleForm
{
public:
    RoundsForm();

private:
    /// The user's majors, and the round that they and the rows in the grid were loaded for.
    struct Loaded
    {
        QString roundKey;
        RowSet majors;
    };

    void FormCreate() override;
    void loadRounds();
    void loadMajors();
    void enterInstitution();
    void enterMajors();
    void review(int state);
    void showPastRounds();

    // Declared before the lists and prints because both are constructed with it. RoundPrints keeps
    // a reference, so it sees the values that FormCreate() fills in later.
    Reporter who_;
    RoundLists lists_{who_, Period::Open, this};
    RoundPrints prints_{who_, Period::Open, this};
    // Empty until a load succeeds, and again after one fails.
    std::optional<Loaded> loaded_;
    // Collected while the constructor builds the layout; FormCreate() sets their visibility.
    QWidgetList topUsersButtons_;
};

RoundsForm::RoundsForm()
{
    // Notes the button and hands it back, so that it can be wrapped in place inside the layout.
    const auto forTopUser = [this](QWidget* widget) { return topUsersButtons_.emplace_back(widget); };
    using namespace layout;
    Column{
        grow(lists_.panes()),
        Line{
            forTopUser(button("TeButton1", "上报院校数据", [this] { enterInstitution(); })),
            button("TeButton2", "上报专业数据", [this] { enterMajors(); }),
            forTopUser(button("TeButton10", "审核通过", [this] { review(kPassed); })),
            forTopUser(button("TeButton11", "审核不通过", [this] { review(kFailed); })),
            button("TeButton12", "查看未上报专业", [this] { lists_.showUnreported(); }),
            grow(note("（双击院校数据查看专业数据）")),
            button("TeButton3", "刷新院校数据", [this] { loadRounds(); }),
            button("TeButton6", "刷新专业数据", [this] { loadMajors(); }),
        },
        Line{
            prints_.controls(),
            forTopUser(
                button("TeButton5", "打印院校数据", [this] { prints_.printInstitution(lists_.chosen()); })),
            button("TeButton7", "打印专业数据", [this] { prints_.printMajors(lists_.chosen()); }),
            stretch,
            button("TeButton4", "查看以往上报数据", [this] { showPastRounds(); }),
            button("TeButton8", "导出院校数据", [this] { lists_.exportRounds(who_.workingYear); }),
            button("TeButton9", "导出专业数据", [this] { lists_.exportMajors(); }),
        },
    }
        .attachTo(this);

    Grid* majors = lists_.majorGrid;
    majors->sortOnTitleClick();
    popupMenu(majors, "PopupMenu1",
              {{"N1", "全选", [majors] { majors->SetAllTicks(true); }},
               {"N2", "全否", [majors] { majors->SetAllTicks(false); }}});
    on(lists_.roundGrid, &Grid::rowActivated, this, [this] { loadMajors(); });
}

void RoundsForm::FormCreate()
{
    // Must come before the lines below: the buttons depend on isTopUser and the list of rounds on
    // the working year.
    attempt("获取缓存失败！", [this] {
        const context& values = *svr->getContext();
        who_.institution = values.getAttribute("login.yx_h");
        who_.institutionName = values.getAttribute("login.yx_mc");
        who_.workingYear = univCache().getCurrentYear();
        who_.user = values.getAttribute("login.yx_uid");
        who_.isTopUser = values.getAttribute("login.owner") == "0";
    });
    for (QWidget* widget : std::as_const(topUsersButtons_))
        widget->setVisible(who_.isTopUser);
    loadRounds();
}

void RoundsForm::loadRounds()
{
    lists_.loadRounds(who_.workingYear);
}

void RoundsForm::loadMajors()
{
    // Cleared first, so that a load which fails halfway leaves no majors of an earlier round
    // behind.
    loaded_.reset();
    if (!lists_.loadMajors())
        return;
    // Taken without a check, relying on lists_.loadMajors() to return true only while a round is
    // chosen.
    const Round round = *lists_.chosen();
    if (const auto majors = fetch(majorsToReport(who_, round)))
        loaded_ = {round.key, *majors};
}

void RoundsForm::enterInstitution()
{
    if (lists_.rounds.isEmpty())
        return;
    // The dialog's figures go straight into the current row, without another query; no result
    // leaves the row as it was.
    if (const std::optional<FieldValues> figures =
            enterInstitutionFigures(who_, lists_.rounds.current(), this))
        lists_.rounds.update(*figures);
    lists_.roundGrid->fitColumns();
}

void RoundsForm::enterMajors()
{
    const auto round = lists_.chosen();
    if (!round)
        return;
    // Selecting a row does not load its majors. With round 7 loaded and round 8 selected, the keys
    // differ and the majors of 8 are fetched before the dialog opens.
    if (!loaded_ || loaded_->roundKey != round->key) // Or one round's rows would be sent as another's.
        loadMajors();
    // Loading may have failed just now, and then there is nothing to enter figures for.
    if (!loaded_)
        return;
    const std::optional<RowSet> rows =
        enterMajorFigures(who_, *round, loaded_->majors, lists_.majors.rows(), this);
    if (!rows)
        return;
    lists_.majors.load(*rows);
    // A round's totals are summed from its major rows, so new major figures make both lists out of
    // date.
    loadRounds();
    loadMajors();
}

void RoundsForm::review(int state)
{
    if (lists_.majors.isEmpty())
        return;
    const RowSet ticked = lists_.majorGrid->tickedRows();
    if (ticked.isEmpty())
        return showInfo("请选择要审核的记录！");
    // Reloading replaces the rows, so the position is kept here and restored below.
    const int recNo = lists_.majors.recNo();
    if (submit("tj/sbsh", reviewRequest(lists_.majors.current(), ticked, state)))
        loadMajors();
    lists_.majors.setRecNo(recNo);
}

void RoundsForm::showPastRounds()
{
    viewPastRounds(who_, this);
}

} // namespace

QWidget* newRoundsForm()
{
    return new RoundsForm;
}

} // namespace kovra::rounds
