/*
 * Asks for one new value and writes it to the ticked students, one request per student.
 * changeTicked() looks up the batch kind and runs a BatchDialog; run() has showInput() fill and
 * reveal the editors, and the confirm button then leads to submit(). submit() checks the value,
 * sends the requests and gathers the outcome in change_, which run() hands back once the dialog
 * was accepted. A kind with two fields, a language and its level, gets a second input whose
 * choices depend on the first.
 */
#include "modules/modstudents/batch_dialog.h"

#include "framework/module.h"
#include "modules/common/actions.h"
#include "modules/common/majors.h"
#include "modules/common/scope.h"
#include "modules/common/words.h"
#include "modules/modstudents/batch_rules.h"
#include "modules/modstudents/student_choices.h"
#include "modules/modstudents/student_rules.h"

namespace kovra::students {
namespace {

class BatchDialog : public TbaseDialogForm
{
public:
    BatchDialog(QWidget* owner, const BatchKind& kind, const QList<int>& students, int institution, int year);

    std::optional<BatchChange> run();

private:
    bool showInput();
    bool hasLevel() const { return kind_.fields.size() > 1; }
    void submit();

    // Refers into the static list behind batchKinds(), so it stays valid longer than the dialog;
    // the edit handler set up in the constructor keeps a reference into its fields as well.
    const BatchKind& kind_;
    const QList<int> students_;
    const int year_;
    StudentChoices choices_;
    FieldEditors editors_;
    BatchChange change_;
    QLabel* const fieldLabel_ = label({}, "TeLabel1");
    QLabel* const countLabel_ = label({}, "TeLabel3");
};

BatchDialog::BatchDialog(QWidget* owner, const BatchKind& kind, const QList<int>& students, int institution,
                         int year)
    : TbaseDialogForm(owner, "xszl_editForm", "修改界面")
    , kind_(kind)
    , students_(students)
    , year_(year)
    , choices_(institution, year)
    , editors_(kind.fields, [](const QString& name) { return new TKvAdvTreeCombo(name); })
{
    const RecordField& field = kind_.fields.first();
    QWidget* input = editors_.widget(field.editor);
    // Stays hidden until showInput() has filled it, so a failed load leaves no empty input on
    // view.
    input->setVisible(false);
    auto* level = new QWidget; // Hidden, it takes no room.
    level->setVisible(false);
    if (hasLevel()) {
        const RecordField& levelField = kind_.fields.last();
        QLabel* caption = editors_.label(levelField.editor);
        caption->setObjectName("TeLabel2");
        // showInput() reveals the caption and the editor together through the editor's
        // parentWidget(), so the editor must remain a direct child of `level`.
        layout::Line{caption, layout::grow(editors_.widget(levelField.editor))}.fill(level);
        auto* language = editors_.editor<LookupCombo>(field.name);
        // Another language offers other levels: the list is rebuilt and the choice set back to 0,
        // or a level of the former language would stay chosen.
        on(language, &LookupCombo::edited, this, [this, &levelField] {
            choices_.showLevels(editors_, levelField);
            editors_[levelField.name].setValue(0);
        });
    }

    using namespace layout;
    Column{
        fieldLabel_,
        input,
        level,
        countLabel_,
        stretch,
        Buttons{defaultButton("TeButton1", "确定", [this] { submit(); }), cancelButton(this, "TeButton2")},
    }
        .attachTo(this);
    setMinimumWidth(em(30));
}

std::optional<BatchChange> BatchDialog::run()
{
    countLabel_->setText(concat("本次批量修改的记录（打勾的记录）数为：", students_.size()));
    if (showInput())
        fieldLabel_->setText("修改字段为：" + kind_.fields.first().label);
    else // Without its input the value would be read as none, and clear the field of every student.
        findChild<QPushButton*>("TeButton1")->setEnabled(false);
    if (!runModal(*this))
        return std::nullopt;
    return change_;
}

bool BatchDialog::showInput()
{
    const RecordField& field = kind_.fields.first();
    const QString failure = StudentChoices::isQueried(field) ? "获取缓存失败" : "获取缓存失败！";
    return attempt(failure, [&] {
        for (const RecordField& each : kind_.fields) {
            if (!each.choices.isEmpty())
                choices_.fill(editors_, each);
        }
        if (hasLevel()) {
            choices_.showLevels(editors_, kind_.fields.last());
            editors_[kind_.fields.last().name].setValue(0);
        }
        QWidget* input = editors_.widget(field.editor);
        // Comes after the fills, so an exception in one of them skips this step.
        input->setVisible(true);
        if (hasLevel())
            editors_.widget(kind_.fields.last().editor)->parentWidget()->setVisible(true);
        input->setFocus();
    });
}

void BatchDialog::submit()
{
    const Entries value = editors_.entries();
    // On a fault nothing has been sent yet, and the dialog stays open for a correction.
    if (const std::optional<QString> fault = batchFault(kind_, value)) {
        showWarning(*fault);
        return editors_.widget(kind_.fields.first().editor)->setFocus();
    }
    const pub::RequestFields fields = batchFields(kind_, value, year_);
    const RecordField& field = kind_.fields.first();
    // Set before the loop, which appends to its list of changed students; `major` stays empty
    // unless the choices are the governed majors.
    change_ = {batchRowValues(kind_, value), {}, std::nullopt};
    if (field.choices == "governed") // The list shows the details of a major it governs.
        change_.major = value.value(field.name).value.toLongLong();
    // The requests go out one after another, and a failure does not stop those after it. A reply
    // other than kModified counts as not changed, too.
    for (const int student : students_) {
        bool done = false;
        failureOf([&] { // A failed request counts as a student not changed.
            done = perform(kModifyStudent, pub::RequestFields{{"xsda_h", student}}.add(fields)) == kModified;
        });
        if (done)
            change_.changed.append(student);
    }
    const auto count = change_.changed.size();
    // With 10 ticked and 8 changed it reports 8 and 10 - 8 = 2.
    showInfo(concat("修改成功", count, "条记录，"), concat("失败", students_.size() - count, "条记录！"));
    // Accepts even when no request succeeded, so the caller gets a BatchChange with an empty list,
    // not the nothing of a cancelled dialog.
    accept();
}

} // namespace

std::optional<BatchChange> changeTicked(QWidget* owner, int kind, const QList<int>& students, int institution,
                                        int year)
{
    // `kind` has to be a number from batchKinds(), as batchKind() turns it straight into a
    // position.
    BatchDialog dialog(owner, batchKind(kind), students, institution, year);
    return dialog.run();
}

} // namespace kovra::students
