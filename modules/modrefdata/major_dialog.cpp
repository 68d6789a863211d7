/*
 * Edits one major in a modal dialog and stores it on the server before the dialog closes.
 * LoadCodeBands() must run first, since it supplies the levels and the code trees. edit() fills
 * the boxes from a row, submit() checks and sends what entered() reads back, and edit() then
 * returns the stored values. The level decides which of three pairs of code boxes is in use, and
 * pair() is where the other methods get it. matchedName_ ties the codes shown to the name they
 * were proposed for.
 */
#include "modules/modrefdata/major_dialog.h"

#include "modules/common/actions.h"
#include "modules/modrefdata/major_queries.h"

namespace kovra::refdata {
namespace {

// The text is set after the key, so the box ends up with the given name whatever the key selects.
// The cursor goes to the start so that a long name shows from its beginning.
void showCode(TKvAdvTreeCombo* box, const QString& key, const QString& text)
{
    // A key that is not a number becomes kNoKey.
    box->SetKeyInTreeCombo(toInteger(key).value_or(kNoKey));
    box->setText(text);
    box->setCursorPosition(0);
}

Major::Code codeIn(const TKvAdvTreeCombo* box)
{
    return {box->GetKeyInTreeCombo(), box->text()};
}

} // namespace

MajorDialog::MajorDialog(QWidget* owner)
    : TbaseDialogForm(owner, "yxzy_addForm", "编辑专业信息")
{
    int number = 0;
    // Category boxes get the odd numbers and standard boxes the even ones: the first pair is
    // KvAdvTreeCombo1 and KvAdvTreeCombo2, the last 5 and 6.
    for (CodePair& each : pairs_) {
        each.category.box = new TKvAdvTreeCombo(concat("KvAdvTreeCombo", ++number));
        each.standard.box = new TKvAdvTreeCombo(concat("KvAdvTreeCombo", ++number));
    }
    for (QLineEdit* blank : blanks_) {
        blank->setPlaceholderText("请先选择学历");
        blank->setEnabled(false);
    }
    name_->setToolTip("研究生专业可以不输专业名称");
    organised_->setEnabled(false);

    using namespace layout;
    // All three pairs are laid out side by side in the same two lines, and ShowCodePair() leaves
    // at most one of them visible.
    const auto& [first, second, third] = pairs_;
    Column{
        grow(Form{
            {alertLabel("专业名称"), sized(name_, 17), alertLabel("学制"), Line{length_, "（年）"}},
            {alertLabel("学历"), level_, "校区或学院", sized(campus_, 17)},
            {"系别", department_, "是否审查", organised_},
            {alertLabel("专业类别"),
             Line{blanks_[0], first.category.box, second.category.box, third.category.box},
             alertLabel("对应国标专业"),
             Line{blanks_[1], first.standard.box, second.standard.box, third.standard.box}},
            {"专业简介\n（1000字以内）", wide(profile_)},
        }),
        Buttons{defaultButton("TeButton1", "确定", [this] { submit(); }), cancelButton(this, "TeButton2")},
    }
        .attachTo(this);

    // Another level means another set of codes, so the codes are proposed afresh from the name for
    // the pair now shown.
    on(level_, &LookupCombo::edited, this, [this] {
        ShowCodePair();
        MatchCodesByName();
    });
    on(name_, &QLineEdit::editingFinished, this, [this] {
        // Leaving the box can end an edit without changing the name. Matching again then would
        // overwrite codes picked by hand.
        if (name_->text() != matchedName_)
            MatchCodesByName();
    });
}

void MajorDialog::LoadCodeBands(int year)
{
    year_ = year;
    level_->setChoices(choicesOf(svr->getDataCache()->cachedData("c_bxcc_forzp"), "bxcc_h", "bxcc_mc"));
    // Band values serve as indexes into pairs_, so they must stay within 0 to 2. The fetched rows
    // are kept beside the boxes because MatchCodesByName() searches them.
    for (const Band band : {Undergraduate, College, Postgraduate})
        pairs_[band].category.codes = svr->execQuery(categoriesOf(band));
    for (const Band band : {Undergraduate, College, Postgraduate})
        pairs_[band].standard.codes = svr->execQuery(standardMajorsOf(band, year));
    for (const auto& [category, standard] : pairs_) {
        category.box->MakeTreeFromTable(category.codes, "zylb_h", "zylb_mc", "224");
        standard.box->MakeTreeFromTable(standard.codes, "zygbm", "zygbmc", "2222");
    }
}

// Returns nothing when the dialog is cancelled. The dialog is reused, so each box is set again
// here, whatever the last major left behind.
std::optional<FieldValues> MajorDialog::edit(const Row& major)
{
    isNew_ = major.isNull("yxzy_h");
    majorKey_ = major.integer("yxzy_h");
    matchedName_ = major.text("yxzy_mc");
    name_->setValue(matchedName_);
    length_->setValue(major.text("xz"));
    level_->setValue(major.value("bxcc_h"));
    campus_->setValue(major.text("xq_x"));
    department_->setValue(major.text("x"));
    profile_->setValue(major.text("zyjj"));
    organised_->setValue(isNew_ ? kNotOrganised : major.text("sfsc"));
    // The level has to be set before this, because pair() reads it from the box.
    ShowCodePair();
    if (const CodePair* shown = pair()) {
        showCode(shown->category.box, major.text("zylb_h"), major.text("zylb_mc"));
        showCode(shown->standard.box, major.text("zygbm"), major.text("zygbmc"));
    }

    // An organised major keeps its name, length, level and codes; only campus, department and
    // profile stay open to change.
    const bool isLocked = organised_->text() == kOrganised;
    QList<QWidget*> settled{name_, length_, level_};
    for (const auto& [category, standard] : pairs_)
        settled << category.box << standard.box;
    // Runs for unlocked majors as well, which enables the boxes again after an organised one was
    // shown.
    for (QWidget* box : settled)
        box->setDisabled(isLocked);
    (isLocked ? campus_ : name_)->setFocus();
    if (!runModal(*this))
        return std::nullopt;

    // By now submit() has stored the major, put a filled-in name back in its box and, for a new
    // major, set majorKey_ to the key from the server.
    const Major stored = entered();
    return FieldValues{
        {"yxzy_h", majorKey_},
        {"yxzy_mc", stored.name},
        {"xz", stored.length},
        {"zylb_h", stored.category.key},
        {"zylb_mc", stored.category.text},
        {"bxcc_h", level_->keyText()},
        {"bxcc_mc", level_->shownText()},
        {"zygbm", standardCode(stored.standard.key)},
        {"zygbmc", stored.standard.text},
        {"xq_x", stored.campus},
        {"x", stored.department},
        {"zyjj", stored.profile},
        {"sfsc", organised_->text()},
    };
}

void MajorDialog::ShowCodePair()
{
    // Compares addresses: without a level pair() is null, equals no element, and so hides every
    // pair and shows the blanks.
    for (const CodePair& each : pairs_) {
        each.category.box->setVisible(&each == pair());
        each.standard.box->setVisible(&each == pair());
    }
    for (QLineEdit* blank : blanks_)
        blank->setVisible(!pair());
}

void MajorDialog::MatchCodesByName()
{
    // Noted even when there is no level yet; choosing one calls this method again.
    matchedName_ = name_->text();
    const auto propose = [this](const CodeBox& target, const QString& keyField, const QString& nameField) {
        // Without a proposal, a blank row with the same fields stands in, which clears the name
        // left in the box.
        const Row row = proposedCode(target.codes, keyField, nameField, matchedName_)
                            .value_or(Row(target.codes.fields()));
        showCode(target.box, row.text(keyField), row.text(nameField));
    };
    if (const CodePair* shown = pair()) {
        propose(shown->category, "zylb_h", "zylb_mc");
        propose(shown->standard, "zygbm", "zygbmc");
    }
}

void MajorDialog::submit()
{
    Major major = entered();
    // Must come before the lines below, which dereference the level. The dialog stays open with
    // the focus on the faulty box.
    if (const std::optional<MajorFault> fault = firstFault(major)) {
        showFailure(fault->message);
        return boxOf(fault->box)->setFocus();
    }
    if (major.category.key != major.standard.key
        && !confirm("专业类别和对应国标专业不一致，是否确定？", "提示"))
        return boxOf(bandOf(*major.level) == College ? MajorFault::Category : MajorFault::Standard)
            ->setFocus();
    if (isBlank(major.name)) {
        // matchedName_ changes along with the name, so leaving the name box later does not count
        // as a new name and replace the codes.
        matchedName_ = major.name = major.standard.text;
        name_->setValue(major.name);
    }

    RequestFields fields = majorRequest(major, year_);
    if (!isNew_)
        fields.add("yxzy_h", majorKey_);
    // On failure there is no reply, and the dialog stays open with everything typed still in
    // place.
    const std::optional<int> reply = attempt(isNew_ ? "增加失败！" : "修改失败！", [&] {
        return perform(isNew_ ? kAddMajor : kModifyMajor, fields);
    });
    if (!reply)
        return;
    showInfo(isNew_ ? "增加成功！" : "修改成功！");
    // For an addition the reply is the new major's key, which edit() returns with the row.
    if (isNew_)
        majorKey_ = *reply;
    accept();
}

std::optional<qint64> MajorDialog::level() const
{
    return level_->hasChoice() ? level_->key() : std::nullopt;
}

const MajorDialog::CodePair* MajorDialog::pair() const
{
    return level() ? &pairs_[bandOf(*level())] : nullptr;
}

Major MajorDialog::entered() const
{
    return {
        .name = name_->text(),
        .length = length_->text(),
        .level = level(),
        .category = pair() ? codeIn(pair()->category.box) : Major::Code(),
        .standard = pair() ? codeIn(pair()->standard.box) : Major::Code(),
        .campus = campus_->text(),
        .department = department_->text(),
        .profile = profile_->text(),
    };
}

// Category and Standard need a chosen level, since pair() is null without one.
QWidget* MajorDialog::boxOf(MajorFault::Box box) const
{
    switch (box) {
    case MajorFault::Name:
        return name_;
    case MajorFault::Length:
        return length_;
    case MajorFault::Category:
        return pair()->category.box;
    case MajorFault::Standard:
        return pair()->standard.box;
    case MajorFault::Level:
        break;
    }
    return level_;
}

} // namespace kovra::refdata
