#include "modules/modstudents/student_dialog.h"

#include "modules/common/actions.h"
#include "modules/common/scope.h"
#include "modules/modstudents/student_choices.h"
#include "modules/modstudents/student_rules.h"

namespace kovra::students {
namespace {

class StudentDialog : public TbaseDialogForm
{
public:
    /// Loads the choices; a failure is shown, and the dialog opens with what did load.
    StudentDialog(QWidget* owner, int homeProvince);

    void startNew();
    void startModify(const Row& row, bool majorEditable);
    std::optional<StoredStudent> run();

private:
    void loadChoices();
    void submit();
    bool stateUnchanged();
    bool isDuplicate(const QString& identity);
    bool store();

    RecordState state_;
    const int homeProvince_;
    bool choicesLoaded_ = false;
    std::optional<StudentChoices> choices_;
    FieldEditors editors_;
};

StudentDialog::StudentDialog(QWidget* owner, int homeProvince)
    : TbaseDialogForm(owner, "xszl_xgForm", "学生档案编辑窗口")
    , homeProvince_(homeProvince)
    , editors_(studentFields(homeProvince), [](const QString& name) { return new TKvAdvTreeCombo(name); })
{
    using namespace layout;
    Column{
        grow(editors_.pages(named<QTabWidget>("PageControl1"), studentPages())),
        Buttons{defaultButton("TeButton1", "确定", [this] { submit(); }), cancelButton(this, "TeButton2")},
    }
        .attachTo(this);
    setMinimumWidth(em(44));

    // A level follows its language.
    for (const RecordField& field : editors_.fields()) {
        if (field.with.isEmpty())
            continue;
        auto* language = editors_.editor<LookupCombo>(field.with);
        on(language, &LookupCombo::edited, this, [this, language, &field] {
            if (language->key().value_or(0) > 0 && choices_) {
                choices_->showLevels(editors_, field);
                editors_[field.name].setValue(0);
            }
        });
    }
    loadChoices();
}

void StudentDialog::loadChoices()
{
    // The cached lists first, then the institution's classes, each with its own message.
    const auto fill = [this](bool queried) {
        for (const RecordField& field : editors_.fields()) {
            if (!field.choices.isEmpty() && StudentChoices::isQueried(field) == queried)
                choices_->fill(editors_, field);
        }
    };
    if (!attempt("获取缓存失败！", [&] {
            const Scope scope = Scope::current();
            state_.year = scope.year;
            choices_.emplace(scope.institution, scope.year);
            fill(false);
        }))
        return;
    choicesLoaded_ = attempt("链接数据库失败！", [&] { fill(true); });
}

void StudentDialog::startNew()
{
    state_.isNew = true;
    state_.archiveState = 0;
    state_.majorEditable = true;
    editors_.loadFresh();
}

void StudentDialog::startModify(const Row& row, bool majorEditable)
{
    state_.isNew = false;
    state_.key = row.integer("xsda_h");
    state_.archiveState = row.integer("dazt_h");
    state_.majorEditable = majorEditable;
    editors_.load(row);
}

std::optional<StoredStudent> StudentDialog::run()
{
    for (const RecordField& field : editors_.fields()) {
        if (!field.with.isEmpty() && choices_)
            choices_->showLevels(editors_, field);
    }
    editors_.apply(locksOf(state_));
    // A list that did not load shows no choice, which a modify would store over the record's own.
    if (!state_.isNew && !choicesLoaded_)
        findChild<QPushButton*>("TeButton1")->setEnabled(false);
    if (!runModal(*this))
        return std::nullopt;
    const Entries entries = editors_.entries();
    StoredStudent stored{studentRowValues(entries, state_.key), entries.value("yxzy_h1").value.toLongLong()};
    if (choices_)
        choices_->nameMajors(editors_.fields(), entries, stored.row);
    return stored;
}

void StudentDialog::submit()
{
    if (!state_.isNew && !stateUnchanged())
        return;
    const Entries entries = editors_.entries();
    if (const std::optional<FieldFault> fault = firstFault(entries, homeProvince_)) {
        showWarning(fault->message);
        return editors_.reveal(fault->field);
    }
    if (state_.isNew && isDuplicate(trim(entries.value("sfz_h").text)))
        return;
    if (store())
        accept();
}

bool StudentDialog::stateUnchanged()
{
    const std::optional<QVariant> now = attempt("链接数据库失败！", [this] {
        return svr->execQuery({"select dazt_h from p_pq where xsda_h=?", {state_.key}})
            .first()
            .value("dazt_h");
    });
    if (!now)
        return false;
    if (now->isValid() && now->toInt() == state_.archiveState)
        return true;
    showFailure("改学生档案状态已改变，不能修改，请刷新后再试！");
    return false;
}

bool StudentDialog::isDuplicate(const QString& identity)
{
    const std::optional<bool> found = attempt("链接数据库失败！", [&] {
        return !svr->execQuery(
                       {"select xsda_h from p_pq where sfz_h=? and yxzy_nf1=?", {identity, state_.year}})
                    .isEmpty();
    });
    if (found && *found)
        showFailure("增加失败！", "当年已存在同样身份证的学生记录，请核实！");
    return !found || *found;
}

bool StudentDialog::store()
{
    const RequestFields fields = studentRequest(editors_.entries(), state_);
    const QString headline = state_.isNew ? "增加失败！" : "修改失败！";
    const std::optional<int> reply =
        attempt(headline, [&] { return perform(state_.isNew ? kAddStudent : kModifyStudent, fields); });
    if (!reply)
        return false;
    if (state_.isNew) {
        if (*reply == 0) { // No record was made, whatever the server thinks.
            showFailure(headline);
            return false;
        }
        state_.key = *reply;
        showInfo("增加成功！");
        return true;
    }
    if (*reply < kModified) {
        showFailure(headline, "此毕业生已经审查通过，不能修改姓名、身份证、培养方式、毕业状况！");
        return false;
    }
    showInfo("修改成功！");
    return true;
}

} // namespace

std::optional<StoredStudent> addStudent(QWidget* owner, int homeProvince)
{
    StudentDialog editor(owner, homeProvince);
    editor.startNew();
    return editor.run();
}

std::optional<StoredStudent> modifyStudent(QWidget* owner, const Row& row, bool majorEditable,
                                           int homeProvince)
{
    StudentDialog editor(owner, homeProvince);
    editor.startModify(row, majorEditable);
    return editor.run();
}

} // namespace kovra::students
