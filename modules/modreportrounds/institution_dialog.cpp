/*
 * Lets the user type the six institution figures of one round and send them to the server. The
 * constructor fetches the previous round's row, which both the copy button and the check in send()
 * use, and fills the edits from the round list's row. The dialog is accepted only after a
 * successful submit, and the figures given to the caller are then read from the edits.
 */
#include "modules/modreportrounds/institution_dialog.h"

#include "modules/modreportrounds/figure_edits.h"
#include "modules/modreportrounds/round_lists.h"

namespace kovra::rounds {
namespace {

/// The institution's own figures of a round. Accepted once the server has them.
class InstitutionDialog : public TbaseDialogForm
{
public:
    /// `roundRow` is a row of the round list.
    InstitutionDialog(const Reporter& who, const Row& roundRow, QWidget* owner);

    FieldValues figures() const { return figureValues(edits_.texts()); }

private:
    void send();

    Round round_;
    RowSet previous_;
    QPushButton* send_;
    // Declared after send_, because members are initialised in this order and the edits take that
    // button.
    FigureEdits edits_{kInstitutionFigures, 5, send_};
};

InstitutionDialog::InstitutionDialog(const Reporter& who, const Row& roundRow, QWidget* owner)
    : TbaseDialogForm(owner, "sbsj_yx", "上报院校数据")
    , round_(roundRow)
    , previous_(fetch(previousInstitutionRow(who, round_)).value_or(RowSet()))
    , send_(button("TeButton1", "提交", [this] { send(); }))
{
    const auto copyPrevious = [this] {
        // With no previous row there is no previous_[0] to read, so the edits get nullopt instead.
        edits_.show(previous_.isEmpty() ? std::nullopt : std::optional(previous_[0]));
    };
    using namespace layout;
    Column{
        heading(round_, "Label11"),
        Form{
            {"举办大型校园招聘会次数", edits_[0]},
            {"（其中）单位数量", edits_[1]},
            {"岗位数量", edits_[2]},
            {"举办用人单位校园宣讲会次数", edits_[3]},
            {"（其中）单位数量", edits_[4]},
            {"岗位数量", edits_[5]},
        },
        Buttons{button("TeButton3", "复制上期上报数据", copyPrevious), send_,
                cancelButton(this, "TeButton2")},
    }
        .attachTo(this);
    edits_.show(roundRow);
    edits_.focus(0);
}

void InstitutionDialog::send()
{
    // The check comes first, so refused figures are not submitted; a failed submit leaves the
    // dialog open.
    if (!edits_.refuses(checkInstitution(edits_.read(), previous_))
        && submit("tj/sbsj", institutionRequest(round_, edits_.texts())))
        accept();
}

} // namespace

std::optional<FieldValues> enterInstitutionFigures(const Reporter& who, const Row& roundRow, QWidget* owner)
{
    InstitutionDialog dialog(who, roundRow, owner);
    if (!runModal(dialog))
        return std::nullopt;
    return dialog.figures();
}

} // namespace kovra::rounds
