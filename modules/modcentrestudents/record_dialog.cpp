/*
 * Adds and changes student records in one dialog that is kept and reused. add() or modify() fills
 * the editors and runs the dialog; submit() checks the entries, sends them and leaves in outcome_
 * the row values that the list needs, which run() returns. The major trees depend on the
 * institution and the working year, so the dialog remembers what they were built for and rebuilds
 * them only when that changes. For a reviewed record a further tab holds the employment plan,
 * which is submitted on its own and can lead straight to printing the certificate.
 */
#include "modules/modcentrestudents/record_dialog.h"

#include "framework/core/values.h"
#include "modules/common/majors.h"
#include "modules/common/words.h"
#include "modules/modcentrestudents/centre_queries.h"
#include "modules/modcentrestudents/plan_frames.h"
#include "modules/modcentrestudents/record_rules.h"
#include "platform/data/numbers.h"
#include "platform/widgets/binding.h"

#include <QCheckBox>

namespace kovra::centre {
namespace {

/// The record's key as the plan and the certificate take it; an Error for one that is no key of 32 bits.
int keyNumber(const QString& key)
{
    // The key is kept as text because the record request takes it so; only the plan and the
    // certificate need the number.
    if (const std::optional<int> number = integerNumber(key.toLatin1()))
        return *number;
    throw Error(unreadableField("xsda_h", key));
}

// These are values of dazt_h and must stay equal to the constants of the same names in
// plan_commands.cpp.
constexpr int kReviewPassed = 10;
constexpr int kPlanAgreed = 32;

// The state falls into three groups: the record being edited, what the major trees were last built
// for, and the outcome of the present run. The first two outlive a run, which is what lets
// modify() skip loading when reload is false.
class RecordDialog : public TbaseDialogForm, public RecordEditor
{
public:
    RecordDialog(QWidget* owner, const RowSet& levels);

    std::optional<StoredRecord> add(const QString& workYear) override;
    std::optional<StoredRecord> modify(const Row& row, bool reload, const QString& workYear,
                                       const QString& planIdentifier) override;
    QString recordKey() const override { return recordKey_; }

private:
    void loadChoices();
    void takeMajors();
    /// Both major trees from the majors of the institution.
    bool buildMajorTrees(qint64 institution);
    void resetForAdd();
    void load(const Row& row);
    void setInstructions(int state, bool hasCertificate);
    std::optional<StoredRecord> run();
    void submit();
    void planSubmitted();
    StoredRecord stored(const Entries& entries, const InstructionBoxes& boxes, const EditReply& reply) const;
    InstructionBoxes boxes() const;
    void noteClosing();
    bool eventFilter(QObject* watched, QEvent* event) override;

    FieldEditors editors_;
    QTabWidget* tabs_;
    QCheckBox* review_;
    QCheckBox* certificate_;
    QCheckBox* plan_;
    QCheckBox* force_;
    QLabel* planCaption_;
    QLabel* forceCaption_;
    QPushButton* submit_;
    PlanFrame* planFrame_;
    TimeDialog* timeDialog_;
    QWidget* planPage_;

    RowSet levels_; ///< Of the list: the names of the education levels.
    // All rows of c_wysp, from which the level box is given those of the chosen language.
    RowSet languageLevels_;
    RowSet majors_; ///< The list's majors of the working year.
    bool broken_ = false;
    // False while the context held no table of majors, so that the next opening looks for it
    // again.
    bool majorsTaken_ = false;

    bool addMode_ = true;
    QString workYear_;
    // "-1" stands for a record not yet stored; a successful add replaces it with the key the
    // server returns.
    QString recordKey_ = "-1";
    QString planIdentifier_;
    // State and level of the record as last loaded by modify(); the level later picks the
    // certificate's layout.
    int recordState_ = 0;
    int recordLevel_ = 0;
    // The institution whose majors the trees are meant to hold. It moves on only after the trees
    // were rebuilt, so it can differ from what the institution box shows.
    qint64 institutionKey_ = 0;
    // Working year and institution as they stood when the dialog last closed. takeMajors() and
    // load() compare against them to decide what to rebuild.
    QString loadedYear_;
    qint64 loadedInstitution_ = 0;
    QStringList heldTexts_; ///< Of the texts that a change leaves out when empty, those the record holds.
    // Set only by a successful submit(), so it is empty after a cancelled run.
    std::optional<StoredRecord> outcome_;
};

RecordDialog::RecordDialog(QWidget* owner, const RowSet& levels)
    : TbaseDialogForm(owner, "zxxszl_editForm", "增加学生记录")
    , editors_(recordFields(), [](const QString& name) { return new TKvAdvTreeCombo(name); })
    , tabs_(named<QTabWidget>("PageControl1"))
    , review_(named<QCheckBox>("CheckBox1"))
    , certificate_(named<QCheckBox>("CheckBox2"))
    , plan_(named<QCheckBox>("CheckBox3"))
    , force_(named<QCheckBox>("CheckBox4"))
    , planCaption_(label("是否对此学生生成初始派遣计划", "StaticText40"))
    , forceCaption_(label("是否强制", "StaticText41"))
    , submit_(defaultButton("TeButton1", "确定(&S)", [this] { submit(); }))
    , planFrame_(new PlanFrame(this))
    , timeDialog_(new TimeDialog(this))
    , planPage_(new QWidget)
    , levels_(levels)
{
    using namespace layout;
    QList<Page> pages;
    for (const EditorPage& page : recordPages()) {
        QList<QList<Item>> lines;
        for (const QStringList& editors : page.lines)
            lines.append(editors_.line(editors));
        const Form form(lines);
        // Only the first page carries the four instruction boxes; they are no record fields and
        // reach the request through boxes().
        if (page.name == "TabSheet1") {
            const Form instructions{{label("是否通过毕业生资格审查", "StaticText38"), review_},
                                    {label("是否生成报到证", "StaticText39"), certificate_},
                                    {planCaption_, plan_},
                                    {forceCaption_, force_}};
            pages.append({page.title, Column{form, Group("", instructions)}, page.name});
        } else {
            pages.append({page.title, page.note.isEmpty() ? Item(form) : Item(Column{form, note(page.note)}),
                          page.name});
        }
    }
    Column{planFrame_}.fill(planPage_);
    pages.append({"就业方案", planPage_, "TabSheet4"});
    Column{
        grow(Tabs(tabs_, pages)),
        Buttons{submit_, cancelButton(this, "TeButton2")},
    }
        .attachTo(this);
    // One size for every record: the plan keeps its room on its tab while it is hidden, and the size is taken
    // while the force box shows and the longer caption of the initial plan stands.
    QSizePolicy kept = planFrame_->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    planFrame_->setSizePolicy(kept);
    planCaption_->setText("是否对此学生重新生成初始派遣计划");
    setMinimumWidth(em(56));
    setFixedSize(sizeHint());

    // Certificate and plan both need a passed review, so unticking it disables the two boxes and
    // clears their ticks. Clearing the plan box in turn clears the force box through the rule
    // below.
    on(review_, &QCheckBox::toggled, this, [this](bool ticked) {
        certificate_->setEnabled(ticked);
        plan_->setEnabled(ticked);
        if (!ticked) {
            certificate_->setChecked(false);
            plan_->setChecked(false);
        }
    });
    on(plan_, &QCheckBox::toggled, this, [this](bool ticked) {
        force_->setEnabled(ticked);
        if (!ticked)
            force_->setChecked(false);
    });
    auto* language = editors_.editor<LookupCombo>("wyyz_h");
    on(language, &LookupCombo::edited, this, [this, language] {
        // Another language has other levels, so the level box gets new choices and its old value,
        // which belonged to the former language, is reset. An empty language box leaves the levels
        // as they are.
        if (language->key().value_or(0) > 0) {
            editors_.editor<LookupCombo>("wysp_h")->setChoices(
                languageLevels(languageLevels_, language->key()));
            editors_["wysp_h"].setValue(0);
        }
    });
    auto* institution = editors_.editor<TreeCombo>("yx_h1");
    const auto institutionChosen = [this, institution] {
        const std::optional<qint64> key = institution->key();
        // Leaving the box without a change must not wipe the majors already chosen, so an
        // unchanged institution ends here, as does an empty or negative key.
        if (!key || *key < 0 || *key == institutionKey_)
            return;
        editors_["yxzy_h1"].setValue(QVariant());
        editors_["yxzy_h2"].setValue(QVariant());
        // When the build fails, the old key stays, so the next time the box is left the trees are
        // tried again.
        if (buildMajorTrees(*key))
            institutionKey_ = *key;
    };
    on(institution, &TreeCombo::exited, this, institutionChosen);
    // A pick from the tree chooses as well, so that the majors are there before the focus moves on.
    on(institution, &TreeCombo::droppedUp, this, [institutionChosen](bool cancelled) {
        if (!cancelled)
            institutionChosen();
    });
    // An extension field of blanks only starts empty when it is entered.
    for (int field = 1; field <= 10; ++field) {
        QWidget* editor = editors_[concat("kzfield", field)].widget();
        editor->installEventFilter(this);
    }
    planFrame_->onSubmitted = [this] { planSubmitted(); };
    // Runs on confirm and on cancel alike, because both leave the trees built for whatever
    // institution was chosen last.
    on(this, &QDialog::finished, this, [this] { noteClosing(); });
    loadChoices();
}

void RecordDialog::loadChoices()
{
    // One attempt covers all the lists, so the first failure ends the loading. The submit button
    // is then disabled and nothing enables it again in this dialog: a record must not be sent from
    // boxes without choices.
    if (!attempt("获取缓存失败！", [this] {
            for (const RecordField& field : editors_.fields()) {
                const QString& source = field.choices;
                // The major trees are left out here because buildMajorTrees() fills them once an
                // institution is known.
                if (source.isEmpty() || source == "majors")
                    continue;
                if (field.input == Input::Tree) {
                    auto* tree = editors_.editor<TreeCombo>(field.name);
                    if (source == "regions")
                        fillRegionTree(tree);
                    else
                        tools::makeTreeFromTable(tree->GetTreeNodes(),
                                                 svr->getDataCache()->cachedData("y_yx"), "yx_h", "yx_mc",
                                                 "5");
                    continue;
                }
                auto* list = editors_.editor<LookupCombo>(field.name);
                if (source == "sex")
                    list->setChoices(kSexes);
                else if (source == "noyes")
                    list->setChoices(kNoYes);
                else if (source == "levels")
                    languageLevels_ = svr->getDataCache()->cachedData("c_wysp");
                else if (source == "hardship")
                    list->setChoices(choicesOf(svr->execQuery(hardshipCategories()), "knslb_h", "knslb_mc"));
                else
                    list->setChoices(cachedCodes(source));
            }
        })) {
        broken_ = true;
        submit_->setEnabled(false);
    }
}

void RecordDialog::takeMajors()
{
    // The majors are taken again only for another working year, or when the last try found no
    // table.
    if (loadedYear_ == workYear_ && majorsTaken_)
        return;
    const auto* table = qobject_cast<const MemTable*>(svr->getContext()->getObject("w_zx_yxzy"));
    // Without the table the dialog still opens, with empty major trees.
    majors_ = table ? table->allRows() : RowSet();
    majorsTaken_ = table != nullptr;
    loadedInstitution_ = -1; // The trees must be built again.
}

bool RecordDialog::buildMajorTrees(qint64 institution)
{
    return attempt("构建专业树结构失败！", [&] {
        // Both trees get the same majors, so the rows are filtered once, before the old nodes are
        // removed.
        RowSet ofInstitution(majors_.fields());
        for (const Row& major : majors_) {
            if (major.largeInteger("yx_h") == institution)
                ofInstitution.append(major);
        }
        for (const QString& field : QStringList{"yxzy_h1", "yxzy_h2"}) {
            auto* tree = editors_.editor<TreeCombo>(field);
            removeChildren(tree->GetTreeNodes());
            tools::makeTreeFromTable(tree->GetTreeNodes(), ofInstitution, "yxzy_h", "zymc", "5");
        }
    });
}

void RecordDialog::resetForAdd()
{
    editors_.loadFresh();
    // A new record has no institution yet, so the majors of the record shown before must go. The
    // zero in institutionKey_ below then makes any institution picked count as a change.
    for (const QString& field : QStringList{"yxzy_h1", "yxzy_h2"})
        removeChildren(editors_.editor<TreeCombo>(field)->GetTreeNodes());
    review_->setEnabled(true);
    // Enabled by hand, because the review box sends toggled only when its tick changes; if it is
    // ticked already, its rule does not run.
    certificate_->setEnabled(true);
    plan_->setEnabled(true);
    review_->setChecked(true);
    certificate_->setChecked(false);
    plan_->setChecked(false);
    planCaption_->setText("是否对此学生生成初始派遣计划");
    force_->setChecked(false);
    force_->hide();
    forceCaption_->hide();
    institutionKey_ = 0;
}

void RecordDialog::setInstructions(int state, bool hasCertificate)
{
    // At state 32 the caption offers to generate the plan again, the review box is ticked and
    // locked, and the force box shows. At 10 the review is locked too, but the caption speaks of a
    // first plan. Below 10 the review box is free and unticked, and the plan and certificate boxes
    // are disabled.
    planCaption_->setText(state > kReviewPassed ? "是否对此学生重新生成初始派遣计划"
                                                : "是否对此学生生成初始派遣计划");
    review_->setChecked(state >= kReviewPassed);
    review_->setEnabled(state < kReviewPassed);
    plan_->setEnabled(true); // Before the review box's rule, which follows its tick.
    plan_->setChecked(false);
    plan_->setEnabled(review_->isChecked());
    force_->setChecked(false);
    force_->setEnabled(false);
    force_->setVisible(state == kPlanAgreed);
    forceCaption_->setVisible(state == kPlanAgreed);
    // Set after the review box, whose unticking would clear this tick. A certificate that exists
    // is shown ticked and locked, so it cannot be asked for twice.
    certificate_->setChecked(hasCertificate);
    certificate_->setEnabled(!hasCertificate && review_->isChecked());
}

std::optional<StoredRecord> RecordDialog::add(const QString& workYear)
{
    setWindowTitle("增加学生记录");
    addMode_ = true;
    workYear_ = workYear;
    recordKey_ = "-1";
    takeMajors();
    resetForAdd();
    planFrame_->hide();
    editors_["xm"].widget()->setFocus();
    editors_["yx_h1"].widget()->setFocus();
    return run();
}

std::optional<StoredRecord> RecordDialog::modify(const Row& row, bool reload, const QString& workYear,
                                                 const QString& planIdentifier)
{
    setWindowTitle("修改学生记录");
    addMode_ = false;
    // Without reload the editors, the key and the plan stay as the last run left them, and only
    // the instruction boxes are set from the row. The caller may pass false only when the dialog
    // still holds this record.
    if (reload) {
        workYear_ = workYear;
        planIdentifier_ = planIdentifier;
        recordKey_ = row.text("xsda_h");
        recordState_ = row.integer("dazt_h");
        recordLevel_ = row.integer("bxcc_h");
        load(row);
    }
    setInstructions(row.integer("dazt_h"), !row.text("bdz_h").isEmpty());
    return run();
}

void RecordDialog::load(const Row& row)
{
    takeMajors();
    institutionKey_ = row.largeInteger("yx_h1");
    // takeMajors() sets loadedInstitution_ to -1 when it took new majors, which forces a build
    // here even for the same institution. Otherwise the trees from the last run are kept when they
    // fit.
    if (loadedInstitution_ != institutionKey_)
        buildMajorTrees(institutionKey_);
    editors_.load(row);
    heldTexts_.clear();
    // Remembers which of these texts had content, so that submit() can tell a text that was
    // cleared from one that was empty all along.
    for (const QString& field : omittedWhenEmpty()) {
        if (!isBlank(row.text(field)))
            heldTexts_.append(field);
    }
    // The major boxes show the majors' plain names, as the list does.
    for (const auto& [field, shown] : {std::pair{"yxzy_h1", "zy1"}, std::pair{"yxzy_h2", "zy2"}}) {
        auto* tree = editors_.editor<TreeCombo>(field);
        tree->setText(row.text(shown));
        tree->setCursorPosition(0);
    }
    auto* levels = editors_.editor<LookupCombo>("wysp_h");
    // The choices depend on the language that was just loaded, so they are set after
    // editors_.load(), and the level is then set again because its choices have changed.
    levels->setChoices(languageLevels(languageLevels_, editors_.editor<LookupCombo>("wyyz_h")->key()));
    editors_["wysp_h"].setValue(row.value("wysp_h"));
    editors_["yx_h1"].widget()->setFocus();
    // The plan is shown only from state 10 on, the same limit that openPlan() sets for the list's
    // command.
    const bool planShown = recordState_ >= kReviewPassed;
    planFrame_->setVisible(planShown);
    if (planShown) {
        if (const std::optional<QString> failure =
                failureOf([&] { planFrame_->showStudent(keyNumber(recordKey_), planIdentifier_); })) {
            planFrame_->clear(); // Nor the plan of the record shown before.
            showFailure(*failure);
        }
    }
}

std::optional<StoredRecord> RecordDialog::run()
{
    tabs_->setCurrentIndex(0);
    // Cleared before the dialog runs, so that the outcome of an earlier record is never returned
    // for this one.
    outcome_.reset();
    if (!runModal(*this))
        return std::nullopt;
    return outcome_;
}

InstructionBoxes RecordDialog::boxes() const
{
    // Enabled and ticked are passed separately because a box can be ticked and locked at once: the
    // review box from state 10 on, or the certificate box when a certificate exists.
    return {.reviewEnabled = review_->isEnabled(),
            .review = review_->isChecked(),
            .certificateEnabled = certificate_->isEnabled(),
            .certificate = certificate_->isChecked(),
            .planEnabled = plan_->isEnabled(),
            .plan = plan_->isChecked(),
            .force = force_->isChecked()};
}

// Nothing closes the dialog until the server has accepted the record. A faulty entry, a failed
// call or an error code returns early, with the entries still in place to be corrected and sent
// again.
void RecordDialog::submit()
{
    const Entries entries = editors_.entries();
    const RecordFields checked = recordFields();
    if (const std::optional<FieldFault> fault = firstFault(checked, entries)) {
        showWarning(fault->message);
        return editors_.reveal(fault->field);
    }
    // A text that the record held and that is now cleared goes as one blank, so that the server clears it
    // too.
    const InstructionBoxes instructions = boxes();
    const RequestFields request = recordRequest(recordFields(addMode_ ? QStringList() : heldTexts_), entries,
                                                instructions, workYear_.toInt(), recordKey_, addMode_);
    const QString headline = addMode_ ? "增加失败！" : "修改失败！";
    const std::optional<ValueList> reply = attempt(
        headline, [&] { return svr->execServlet(addMode_ ? kAddRecord : kModifyRecord, request, 3); });
    if (!reply)
        return;
    // The reply holds the code, the certificate number and the plan's result. A missing plan
    // result becomes -1, which stored() does not take for a created plan, since that needs 0.
    const EditReply read{reply->value(0).toInt(), reply->text(1).trimmed(),
                         reply->value(2).isValid() ? reply->value(2).toInt() : -1};
    // The two numbers are checked for being readable before the code is trusted, as toInt() turns
    // unreadable text into 0, which would pass for success.
    for (const int value : {0, 2}) {
        if (const QString unread = reply->fault(value); !unread.isEmpty())
            return showFailure(headline, unread);
    }
    if (!reply->value(0).isValid())
        return showFailure(headline, "返回结果分析失败！");
    if (read.code < 0)
        return showFailure(headline, tools::rvToString(read.code));
    // For an added record the code is its new key; stored() below puts it into the row, so it must
    // be set first.
    if (addMode_)
        recordKey_ = QString::number(read.code);
    showInfo(editMessage(addMode_, instructions, read, tools::rvToString));
    outcome_ = stored(entries, instructions, read);
    // Brought up to date with what was just stored, because a later modify() without reload does
    // not read them from a row again.
    heldTexts_.clear();
    for (const QString& field : omittedWhenEmpty()) {
        if (!isBlank(entries.value(field).text))
            heldTexts_.append(field);
    }
    accept();
}

StoredRecord RecordDialog::stored(const Entries& entries, const InstructionBoxes& boxes,
                                  const EditReply& reply) const
{
    const Instructions done{
        .reviewed = boxes.review, .planAsked = boxes.plan, .planCreated = boxes.plan && reply.plan == 0};
    // The row carries only what the edit changed or what follows from it, and run() hands it to
    // the caller. The new state comes from stateAfterEdit(), not from the server's reply.
    FieldValues row{{"xsda_h", recordKey_}, {"dazt_h", stateAfterEdit(recordState_, addMode_, done)}};
    if (boxes.certificate && !reply.certificate.isEmpty())
        row.append({"bdz_h", reply.certificate});
    const bool noLanguage = entries.value("wyyz_h").isEmpty();
    const bool noComputer = entries.value("jsjsp_h").isEmpty();
    for (const FieldValue& value : rowValuesOf(editors_.fields(), entries)) {
        // With no language chosen, its dependent fields are left out as well; the prefix "wy"
        // covers both wyyz_h and wysp_h. The prefix "jsjsp" does the same for the computer fields.
        if ((noLanguage && value.field.startsWith("wy")) || (noComputer && value.field.startsWith("jsjsp")))
            continue;
        row.append(value);
    }
    const auto majorOf = [&](const QVariant& key) {
        for (const Row& major : majors_) {
            // A major is matched by institution and major key together, so an equal key at another
            // institution is not taken. When nothing matches, a row with the same fields and no
            // values stands in.
            if (major.largeInteger("yx_h") == entries.value("yx_h1").value.toLongLong()
                && major.largeInteger("yxzy_h") == key.toLongLong())
                return major;
        }
        return Row(majors_.fields());
    };
    const Row major = majorOf(entries.value("yxzy_h1").value);
    const int level = major.integer("bxcc_h");
    const auto levelRow =
        std::ranges::find_if(levels_, [&](const Row& row) { return row.integer("bxcc_h") == level; });
    // Name, length and level are not typed but follow from the first major, so they are looked up
    // here for the list to show.
    row += FieldValues{{"zy1", major.value("yxzy_mc")},
                       {"xq_x", major.value("xq_x")},
                       {"x", major.value("x")},
                       {"bxcc_h", level},
                       {"bxcc_mc", levelRow == levels_.end() ? QVariant() : levelRow->value("bxcc_mc")}};
    const QVariant second = entries.value("yxzy_h2").value;
    // The second major needs a positive key and a text that is not blank. A key of 12 whose text
    // was wiped counts as none, and both of its columns are then emptied.
    const bool hasSecond =
        second.isValid() && second.toLongLong() > 0 && !trim(entries.value("yxzy_h2").text).isEmpty();
    row += FieldValues{{"yxzy_h2", hasSecond ? second : QVariant()},
                       {"zy2", hasSecond ? majorOf(second).value("yxzy_mc") : QVariant()}};
    return {row, done};
}

void RecordDialog::planSubmitted()
{
    const int result = planFrame_->submitResult();
    // A negative code is worded here, a positive one ends silently, and only 0 goes on to offer
    // the certificate.
    if (result < 0)
        return showFailure(tools::rvToString(result));
    if (result > 0 || !confirm("提交成功，要继续打印报到证吗？", "提示"))
        return;
    if (!timeDialog_->ask())
        return;
    // The result of printForLevel() is not looked at, so a level whose last two digits are 22 to
    // 24 prints nothing and says nothing.
    if (const std::optional<QString> failure =
            failureOf([&] { printForLevel(timeDialog_->frame(), keyNumber(recordKey_), recordLevel_); }))
        showFailure(*failure);
}

bool RecordDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        for (int field = 1; field <= 10; ++field) {
            FieldEditor& editor = editors_[concat("kzfield", field)];
            // Only the watched editor is emptied, and only when it shows nothing but blanks; a
            // real text is left alone.
            if (editor.widget() == watched && isBlank(editor.shownText()))
                editor.setValue(QString());
        }
    }
    // The event is always passed on, so that the editor still receives its focus.
    return TbaseDialogForm::eventFilter(watched, event);
}

void RecordDialog::noteClosing()
{
    const QVariant chosen = editors_["yx_h1"].value();
    // institutionKey_ names the institution of the trees. With the institution box empty, 0 is
    // noted instead, so that the next record with an institution builds its trees anew.
    loadedInstitution_ = chosen.isValid() ? institutionKey_ : 0;
    loadedYear_ = workYear_;
}

} // namespace

std::unique_ptr<RecordEditor> newRecordEditor(QWidget* owner, const RowSet& levels)
{
    // The levels are copied into the dialog, so the caller's rows need not outlive this call.
    return std::make_unique<RecordDialog>(owner, levels);
}

} // namespace kovra::centre
