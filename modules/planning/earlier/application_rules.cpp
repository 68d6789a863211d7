/*
 * Decides what may be edited, whether an application is complete, whether it differs from the
 * stored row and what is sent. These are functions over a student row and an Application, with no
 * state kept between calls. enteredValues() is the common base: it lays out choices and typed
 * texts by field, sentValues() overlays them on the student's row as trimmed text, and both the
 * request and the comparison read that result.
 */
#include "modules/planning/earlier/application_rules.h"

#include "platform/data/gbk.h"

namespace kovra::planning::earlier {
namespace {

// A key divisible by this is a category: 300000000 leaves remainder 0 and is refused, 300000001
// passes.
constexpr qint64 kAuthorityCategoryStep = 100'000'000;

/// What the request says for each field; null where it has no value.
Row sentValues(const Application& application)
{
    Row sent = application.student;
    for (const auto& [field, value] : enteredValues(application))
        sent.set(field, trim(toText(value)));
    // enteredValues() gives 0 for a use that was not chosen. Emptied here, the field is left out
    // of the request and equals an empty field of the opened row.
    if (!application.use.isChosen())
        sent.set("syyt_h", {});
    return sent;
}

} // namespace

Locks locksOf(Side side, PlanKind kind, const Row& student)
{
    Locks locks{.state = stateWithReason(side, student), .archiveNote = archiveNote(kind, student)};
    const auto lock = [&locks](const QString& reason) {
        // exchange() returns the old value, so only the first lock adds its reason; later ones
        // find isEditable false already.
        if (std::exchange(locks.isEditable, false))
            locks.state += reason;
    };
    // Compared as text, so an empty sqzt is not taken for 0. In a state other than WaitsForCentre
    // the lock still holds, but adds no reason.
    if (side == Side::Department && student.text("sqzt") == "0")
        lock(stateOf(student) == State::WaitsForCentre ? "，您不能修改就业方案" : "");
    if (!isPostgraduate(student) && QList{2, 11, 12}.contains(student.integer("pyfs_h")))
        lock(concat("。该生的培养方式为", student.text("pyfs_hz"), "，您不能修改就业方案。"));
    if (kind == Rate && student.integer("jyfa_hc") == 1)
        lock("。该生的就业方案已核查属实，您不能修改就业方案。");
    return locks;
}

bool isPostgraduate(const Row& student)
{
    // Only the last two digits count: 1120 gives 20 and is true, 1125 gives 25 and is false.
    return student.integer("bxcc_h") % 100 < 25;
}

bool isNatureCategory(qint64 nature)
{
    // True for 40 or 70, and for 0 as well.
    return nature % 10 == 0;
}

bool isFlexible(qint64 nature)
{
    return (nature >= 41 && nature <= 49) || (nature >= 74 && nature <= 76);
}

UnitText flexibleUnitText(PlanKind kind, const Row& student)
{
    if (kind != Rate)
        return {"jtdwmc", "选择灵活就业前，请先填写具体接收单位名称！"};
    if (isPostgraduate(student))
        return {"bdz_comm", "选择灵活就业前，请先填写备注！"};
    return {"tjjtdw", "选择灵活就业前，请先填写就业率统计具体单位！"};
}

std::optional<QString> enclosed(const QString& unit)
{
    // The length test comes first, since front() and back() need a string that is not empty.
    // Half-width and full-width parentheses may be mixed.
    if (gbk::length(unit) < 2
        || (QString("(（").contains(unit.front()) && QString(")）").contains(unit.back())))
        return std::nullopt;
    return '(' + unit + ')';
}

QString firstFault(const Application& application, const RowSet& natures)
{
    const auto& [kind, student, nature, authority, use, region, signedAt] = application;
    const auto lacks = [&application](const char* field) { return isBlank(application.student.text(field)); };
    const int group = natures.where("dwxz_h", nature.key).first().integer("xzgl");
    const bool isRate = kind == Rate;
    const bool flexible = isFlexible(nature.key);
    const bool needsHome = nature.key / 10 == 7;
    const bool needsAuthority = !isPostgraduate(student);
    // Outside a rate, a postgraduate with nature 41 must give the unit and its contact; 71, and 90
    // or more, do not ask for them here.
    const bool needsUnit = isPostgraduate(student) && nature.key < 90 && nature.key != 71 && !isRate;

    // The order decides which message appears: all conditions are computed first, and the loop
    // then takes the first true one. An unchosen box is therefore reported as such before its key
    // or text is judged.
    const std::pair<bool, const char*> checks[]{
        {!nature.isChosen(), "未选择单位性质！"},
        {isNatureCategory(nature.key), "所选择单位性质无效,\n不能选择单位性质的类别！"},
        {!nature.matches(), "填写的单位性质无效！"},
        {isRate && group != student.integer("xzgl"), "处于上报就业率阶段，修改单位性质无效！"},
        {needsHome && lacks("jtlxdz"), "家庭联系地址为空！"},
        {needsHome && lacks("jtlxdh"), "家庭联系电话为空！"},
        {needsHome && lacks("jtyzbm"), "家庭邮政编码为空！"},
        {needsAuthority && !authority.isChosen(), "未选择单位主管！"},
        {needsAuthority && authority.key % kAuthorityCategoryStep == 0,
         "所选择单位主管无效，\n不能选择单位主管的类别！"},
        {needsAuthority && !authority.matches(), "填写的主管单位无效！"},
        {needsUnit && lacks("jtdwmc"), "具体接收单位为空！"},
        {needsUnit && lacks("dwlxr"), "单位联系人为空！"},
        {needsUnit && lacks("dwlxdh"), "单位联系电话为空！"},
        {use.isChosen() && !use.matches(), "填写的使用意图无效！"},
        {!region.isChosen(), "未选择报到地址！"},
        {!region.matches(), "填写的报到地址无效！"},
        {flexible && isRate && needsAuthority && lacks("tjjtdw"), "统计就业率具体单位为空！"},
        {flexible && !isRate && lacks("jtdwmc"), "具体接收单位为空！"},
        {(flexible || isRate) && lacks("dwlxr"), "单位联系人为空！"},
        {(flexible || isRate) && lacks("dwlxdh"), "单位联系电话为空！"},
    };
    for (const auto& [fails, message] : checks) {
        if (fails)
            return message;
    }
    return {};
}

FieldValues enteredValues(const Application& application)
{
    const auto& [kind, student, nature, authority, use, region, signedAt] = application;
    FieldValues values{
        {"zgdw_h", authorityCode(authority.key)},
        {"zgdw_mc", authority.isChosen() ? authority.text : QString()},
        {"dwxz_h", nature.key},
        {"dwxz_mc", nature.text},
        {"syyt_h", use.isChosen() ? use.key : 0},
        {"syyt_mc", use.isChosen() ? use.text : QString()},
        {"dq_dwszd", region.key},
        {"dq_mc", region.text},
        {"qysj", signedAt},
    };
    for (const QString& field : kTypedFields + kArchiveFields)
        values.append({field, student.text(field)});
    return values;
}

pub::RequestFields requestOf(const Application& application)
{
    const Row sent = sentValues(application);
    pub::RequestFields fields;
    // These are left out of the request when empty, whereas the text fields after them are added
    // even then.
    for (const char* field :
         {"xsda_h", "dwxz_h", "zgdw_h", "jtlxdz", "jtlxdh", "jtyzbm", "syyt_h", "dq_dwszd"}) {
        if (const QString text = sent.text(field); !text.isEmpty())
            fields.addItem(field, 0, text);
    }
    for (const char* field : {"jtdwmc", "dwlxr", "dwlxdh"})
        fields.addItem(field, 0, sent.text(field));
    fields.addItem("qysj", 0, application.signedAt.toString(kDateTimeFormat));
    for (const char* field : {"daqx", "daqxyjdz", "daqxyzbm", "bdz_comm", "tjjtdw"})
        fields.addItem(field, 0, sent.text(field));

    // Every field is counted, also one that has no value.
    for (const char* field :
         {"xsda_h", "dq_dwszd", "dwxz_h", "syyt_h", "zgdw_h", "jtdwmc", "dwlxr", "dwlxdh", "qysj", "jy_xysbh",
          "bdz_comm", "zhjyly_h", "jtlxdz", "jtlxdh", "jtyzbm", "daqx", "daqxyjdz", "daqxyzbm", "tjjtdw"})
        fields.addCount(field, 1);
    return fields.add("jyfa_lx", int(application.kind));
}

bool differsFrom(const Application& application, const Row& opened)
{
    const Row sent = sentValues(application);
    for (const char* field : {"zgdw_h", "jtdwmc", "dwxz_h", "dq_dwszd", "syyt_h", "bdz_comm", "jtlxdz",
                              "jtlxdh", "jtyzbm", "dwlxr", "dwlxdh", "tjjtdw"}) {
        // The sent texts are trimmed, so spaces typed around a text do not count as a change.
        if (sent.text(field) != opened.text(field))
            return true;
    }
    // Only the day is compared, since the picker cannot change the time.
    return application.signedAt.date() != opened.dateTime("qysj").date();
}

} // namespace kovra::planning::earlier
