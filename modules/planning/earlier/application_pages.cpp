/*
 * Holds the input of one application in two places: typed texts live in a one-row table bound to
 * the edits, while the tree boxes, the date picker and a separate time hold the choices. The trees
 * have to be filled before a student is opened, because the stored keys are looked up among their
 * nodes. Opening loads the draft, shows the choices and then sets visibility and locks. Reading
 * back joins both halves into an Application and leaves the draft as it is.
 */
#include "modules/planning/earlier/application_pages.h"

#include "modules/common/majors.h"
#include "modules/planning/plan_editors.h"

namespace kovra::planning::earlier {
namespace {

/// From this level on a student has an authority and a unit for the rate; below it, a remark.
constexpr int kFirstLevelWithAuthority = 1125;

QLabel* blueLabel(const QString& text)
{
    QLabel* result = label(text);
    setTextColour(result, colours::accent);
    return result;
}

void showKey(TKvAdvTreeCombo* box, const Row& row, const char* field)
{
    // An empty field gives a null node, so it is not looked up as if it were a key.
    box->showNode(row.text(field).isEmpty() ? nullptr : box->GetTreeNodeByKey(row.largeInteger(field)));
}

} // namespace

ApplicationPages::ApplicationPages()
{
    pages_ = {planPage().toWidget("TePanel5"), archivePage().toWidget("Panel2")};
    layout::Tabs{this, {{"就业方案信息", pages_[0]}, {"档案去向信息", pages_[1]}}};

    binding_.setTable(&draft_);
    description_->setReadOnly(true);
    description_->setFocusPolicy(Qt::NoFocus);
    setTextColour(remarkHint_, colours::accent);
    for (TreeCombo* box : {region_, nature_, use_, authority_})
        clearWhenEmptied(box);
    on(nature_, &TKvAdvTreeCombo::OnUserConfirm, this, [this] { confirmNature(); });
}

LineEdit* ApplicationPages::bound(LineEdit* edit, const QString& field)
{
    // Other methods find the edits by field name. For a name not registered here, edits_[...]
    // would insert and return a null pointer, which they then dereference.
    return edits_[field] = binding_.bind(edit, field);
}

layout::Item ApplicationPages::planPage()
{
    using namespace layout;
    // Each text takes no more bytes than its column holds.
    const auto edit = [this](const char* name, const char* field, int bytes) {
        return bound(new LineEdit(name, bytes), field);
    };
    return Column{
        Form{
            {authorityCaption_,
             Line{grow(authority_), grow(edit("DBAdvEdit8", "bdz_comm", 100)), remarkHint_}, "具体接收单位：",
             bound(new JoiningEdit("DBAdvEdit2", 120), "jtdwmc")},
            {"单位性质：", nature_, rateUnitCaption_, edit("DBAdvEdit12", "tjjtdw", 120)},
            {"报到地址：", region_, "单位联系人：",
             Line{grow(edit("DBAdvEdit3", "dwlxr", 50)), alertLabel("（请填写签约单位联系人）")}},
            {"使用意图：", Line{grow(use_), "签约时间：", sized(signingDay_, 8.5)}, "单位联系电话：",
             Line{grow(edit("DBAdvEdit4", "dwlxdh", 50)), alertLabel("（请填写签约单位联系电话）")}},
            {blueLabel("家庭联系地址："), edit("DBAdvEdit5", "jtlxdz", 150), blueLabel("家庭联系电话："),
             Line{grow(edit("DBAdvEdit6", "jtlxdh", 100)), blueLabel("家庭邮政编码："),
                  sized(edit("DBAdvEdit7", "jtyzbm", 30), 6)}},
            {"所选单位性质说明", wide(description_)},
        },
        Line{stretch, blueLabel("（蓝色内容为档案托管时有效）")},
    };
}

layout::Item ApplicationPages::archivePage()
{
    using namespace layout;
    return Column{
        Form{
            {"档案去向单位：", bound(new LineEdit("DBAdvEdit9", 120), "daqx")},
            {"档案去向邮寄地址：", bound(new LineEdit("DBAdvEdit10", 150), "daqxyjdz")},
            {"档案去向邮政编码：",
             Line{sized(bound(new LineEdit("DBAdvEdit11", 10), "daqxyzbm"), 6), stretch}},
        },
        blueLabel("（档案去向信息用于学校邮寄学生档案，为空时以主管单位为准）"),
        archiveNote_,
        stretch,
    };
}

void ApplicationPages::buildTrees()
{
    dataCache& cache = *svr->getDataCache();
    fillRegionTree(region_);
    // Kept as a member, because confirmNature() reads the descriptions from it and firstFault()
    // the groups.
    natures_ = cache.cachedData("c_dwxz");
    tools::makeTreeFromTable(nature_->GetTreeNodes(), natures_, "dwxz_h", "dwxz_mc", "11");
    tools::makeTreeFromTable(use_->GetTreeNodes(), cache.cachedData("c_syyt"), "syyt_h", "syyt_mc", "4");
    const RowSet authorities = cache.cachedData("c_zgdw");
    authority_->MakeTreeFromTable(authorities, "zgdw_h", "zgdw_mc", "228");
    followAuthority(authority_, authorities, region_);
}

void ApplicationPages::open(const Row& student, PlanKind kind, const Locks& locks)
{
    kind_ = kind;
    RowSet copy(student.fields());
    copy.append(student);
    draft_.load(copy);
    showChoices(student);
    setCurrentIndex(0);

    // Between 1100 and 1199 this is the exact opposite of isPostgraduate(): 1125 shows the
    // authority and the rate unit, 1120 shows the remark bdz_comm instead.
    const bool hasAuthority = student.integer("bxcc_h") >= kFirstLevelWithAuthority;
    authorityCaption_->setText(hasAuthority ? "主管单位：" : "备注：");
    authority_->setVisible(hasAuthority);
    edits_["bdz_comm"]->setHidden(hasAuthority);
    rateUnitCaption_->setVisible(hasAuthority);
    edits_["tjjtdw"]->setVisible(hasAuthority);

    const bool isRate = kind == Rate;
    for (QWidget* widget : QList<QWidget*>{authority_, region_, use_, signingDay_, edits_["jtdwmc"],
                                           edits_["jtlxdz"], edits_["jtlxdh"], edits_["jtyzbm"]})
        widget->setDisabled(isRate);
    remarkHint_->setVisible(isRate && isPostgraduate(student));
    // The rate unit can be typed only for a rate, and only when the student is not a postgraduate;
    // for a postgraduate the remark names it.
    edits_["tjjtdw"]->setReadOnly(!isRate || isPostgraduate(student));

    archiveNote_->setText(locks.archiveNote);
    for (const QString& field : kArchiveFields)
        edits_[field]->setEnabled(locks.archiveNote.isEmpty());
    // Qt keeps an explicitly disabled child disabled when its page is enabled, so this does not
    // undo the single locks above.
    for (QWidget* page : pages_)
        page->setEnabled(locks.isEditable);
}

void ApplicationPages::showChoices(const Row& source)
{
    showKey(region_, source, "dq_dwszd");
    showKey(use_, source, "syyt_h");
    showKey(authority_, source, "zgdw_h");
    showKey(nature_, source, "dwxz_h");
    // A student without a signing time starts at the present moment. The time is kept aside, so a
    // row signed at 14:30 and moved to another day still reads 14:30.
    const QDateTime signedAt = source.isNull("qysj") ? desktop().now() : source.dateTime("qysj");
    signingDay_->setDate(signedAt.date());
    signingTime_ = signedAt.time();
}

void ApplicationPages::takeOver(const Row& past)
{
    showChoices(past);
    confirmNature();
    // daqx answers for all three archive fields, because open() enables them together. isEnabled()
    // is also false when the page around the edit is disabled.
    for (const QString& field : edits_["daqx"]->isEnabled() ? kTypedFields + kArchiveFields : kTypedFields)
        draft_.set(field, past.text(field));
}

void ApplicationPages::confirmNature()
{
    const qint64 key = nature_->GetKeyInTreeCombo();
    // Categories and unknown keys end up with an empty description.
    const auto nature = isNatureCategory(key) ? std::nullopt : natures_.find("dwxz_h", key);
    description_->setValue(nature ? concat(nature->text("dwxz_mc"), "：", nature->text("comm")) : QString());
    if (!isFlexible(key))
        return;

    const Row student = draft_.current();
    const auto [field, whenEmpty] = flexibleUnitText(kind_, student);
    const QString unit = trim(student.text(field));
    if (unit.isEmpty()) {
        showMessage(whenEmpty);
        // Choices are not written to the draft, so it still holds the nature that the dialog
        // opened with, and the box goes back to that one.
        showKey(nature_, student, "dwxz_h");
        edits_[field]->setFocus();
    } else if (const auto inParentheses = enclosed(unit)) {
        // A unit typed as ABC becomes (ABC); one already in parentheses stays as it is.
        draft_.set(field, *inParentheses);
    }
}

Application ApplicationPages::application() const
{
    return {.kind = kind_,
            .student = draft_.current(),
            .nature = codedOf(nature_),
            .authority = codedOf(authority_),
            .use = codedOf(use_),
            .region = codedOf(region_),
            .signedAt = {signingDay_->date(), signingTime_}};
}

} // namespace kovra::planning::earlier
