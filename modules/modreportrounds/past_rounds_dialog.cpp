/*
 * Shows the ended rounds of a chosen year, with buttons to print and export them. It opens with
 * empty lists: the query button loads the rounds of the year in the box, and activating one loads
 * its major rows. Both prints and the major export work on the round under the cursor, so a query
 * has to come first.
 */
#include "modules/modreportrounds/past_rounds_dialog.h"

#include "modules/modreportrounds/round_lists.h"
#include "modules/modreportrounds/round_prints.h"

namespace kovra::rounds {
namespace {

/// The ended rounds of the last three years. It changes nothing.
class PastRoundsDialog : public TbaseDialogForm
{
public:
    PastRoundsDialog(const Reporter& who, QWidget* owner);

private:
    RoundLists lists_;
    RoundPrints prints_;
};

PastRoundsDialog::PastRoundsDialog(const Reporter& who, QWidget* owner)
    : TbaseDialogForm(owner, "sbsj_ywsb", "以往上报数据")
    , lists_(who, Period::Ended, this)
    , prints_(who, Period::Ended, this)
{
    // The button lambdas copy this pointer, because they run after the constructor has returned.
    auto* year = named<QComboBox>("ComboBox1");
    // A working year of 2024 offers 2024, 2023 and 2022.
    for (const int back : {0, 1, 2})
        year->addItem(QString::number(who.workingYear - back));

    using namespace layout;
    Column{
        Line{"年份", year,
             button("TeButton1", "查询(&S)", [=, this] { lists_.loadRounds(year->currentText()); }),
             grow(note("（双击院校数据查看专业数据）"))},
        grow(lists_.panes()),
        Line{
            prints_.controls(),
            button("TeButton3", "打印院校数据", [this] { prints_.printInstitution(lists_.chosen()); }),
            button("TeButton4", "打印专业数据", [this] { prints_.printMajors(lists_.chosen()); }),
            stretch,
            button("TeButton7", "查看未上报专业", [this] { lists_.showUnreported(); }),
            button("TeButton5", "导出院校数据", [=, this] { lists_.exportRounds(year->currentText()); }),
            button("TeButton6", "导出专业数据", [this] { lists_.exportMajors(); }),
            cancelButton(this, "TeButton2", "关闭"),
        },
    }
        .attachTo(this);
    setFixedSize(em(100), em(46));
    on(lists_.roundGrid, &Grid::rowActivated, this, [this] { lists_.loadMajors(); });
}

} // namespace

void viewPastRounds(const Reporter& who, QWidget* owner)
{
    // RoundLists keeps only a reference to `who`, so the Reporter has to live as long as the
    // dialog.
    PastRoundsDialog dialog(who, owner);
    runModal(dialog);
}

} // namespace kovra::rounds
