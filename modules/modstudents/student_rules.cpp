#include "modules/modstudents/student_rules.h"

#include "framework/core/values.h"

namespace kovra::students {
namespace {

bool isWholeNumber(const QString& text)
{
    return toInteger(text).has_value();
}

/// A text that may be left empty is sent as one blank.
QString orBlank(const QString& text)
{
    const QString trimmed = trim(text);
    return trimmed.isEmpty() ? " " : trimmed;
}

QString keyOrNone(const Pick& pick)
{
    return pick.isShown() ? pick.key : "-1";
}

} // namespace

QString cleanName(const QString& name)
{
    QString cleaned = trim(name);
    cleaned.remove(' ').remove('\r').remove('\n');
    return cleaned;
}

std::optional<Fault> firstFault(const StudentEntry& entry, int homeProvince)
{
    const auto fault = [](const char* message, Box box) { return std::optional<Fault>(Fault{message, box}); };
    if (cleanName(entry.name).isEmpty())
        return fault("姓名不能为空！", Box::Name);
    if (isBlank(entry.identity))
        return fault("身份证不能为空！", Box::Identity);
    if (entry.identity.size() > 18
        || (entry.identity.size() == 18 && !pub::tools::sfzIsValid(entry.identity)))
        return fault("身份证号码错误！", Box::Identity);
    if (!entry.trainingMode.isShown())
        return fault("培养方式不能为空！", Box::TrainingMode);
    if (!entry.graduation.isShown())
        return fault("毕业状况不能为空！", Box::Graduation);
    if (entry.sex < 0)
        return fault("请选择性别！", Box::Sex);
    if (!entry.nation.isShown())
        return fault("民族不能为空！", Box::Nation);
    const TreePick& origin = entry.origin;
    if (trim(origin.text).isEmpty() || origin.key < 0)
        return fault("生源地不能为空！", Box::Origin);
    if (origin.nodeText != trim(origin.text))
        return fault("请从列表中选择生源地！", Box::Origin);
    if (origin.key / 10000 == homeProvince && origin.key % 10000 == 0)
        return fault("本省生源学生生源地必须选择到市一级！", Box::Origin);
    if (trim(entry.major.text).isEmpty() || entry.major.key < 0)
        return fault("专业不能为空！", Box::Major);
    if (entry.normalSchool < 0)
        return fault("请选择是否师范毕业生！", Box::NormalSchool);
    if (entry.outstanding < 0)
        return fault("请选择是否优秀毕业生！", Box::Outstanding);
    if (!entry.political.isShown())
        return fault("政治面貌不能为空！", Box::Political);
    const QString year = trim(entry.year);
    if (year.size() != 4)
        return fault("入学年份请输全年份！", Box::Year);
    if (!isWholeNumber(year))
        return fault("入学年份请输入数字！", Box::Year);
    const std::pair<const QString&, Fault> required[]{
        {entry.number, {"学号不能为空！", Box::Number}},
        {entry.address, {"家庭通信地址不能为空！", Box::Address}},
        {entry.phone, {"联系电话不能为空！", Box::Phone}},
        {entry.postcode, {"家庭邮政编码不能为空！", Box::Postcode}},
        {entry.ticket, {"准考证号不能为空！", Box::Ticket}},
    };
    for (const auto& [text, blank] : required) {
        if (isBlank(text))
            return blank;
    }
    if (entry.language.isShown() && !entry.level.isShown())
        return fault("请选择外语水平！", Box::Level);
    const QString mobile = trim(entry.mobile);
    if (mobile.isEmpty())
        return fault("请输入移动电话！", Box::Mobile);
    if (mobile.size() != 11)
        return fault("移动电话必须是11位！", Box::Mobile);
    if (!isWholeNumber(mobile))
        return fault("移动电话必须是数字！", Box::Mobile);
    if (isBlank(entry.email))
        return fault("请输入电子邮箱！", Box::Email);
    const QString qq = trim(entry.qq);
    if (!qq.isEmpty() && !isWholeNumber(qq))
        return fault("QQ必须是数字！", Box::Qq);
    return std::nullopt;
}

Locks locksOf(const RecordState& state)
{
    const int archive = state.isNew ? 0 : state.archiveState;
    return {.identity = archive >= kReviewPassed,
            .sex = archive > kReviewPassed,
            .originAndMajor = !state.isNew && !state.majorEditable,
            .focus = archive > kReviewPassed    ? Box::Nation
                     : archive == kReviewPassed ? Box::Sex
                                                : Box::Name};
}

RequestFields studentRequest(const StudentEntry& entry, const RecordState& state)
{
    RequestFields fields;
    if (state.archiveState < kReviewPassed) {
        fields.add("xm", cleanName(entry.name))
            .add("byzk_h", entry.graduation.key)
            .add("pyfs_h", entry.trainingMode.key)
            .add("sfs", entry.normalSchool);
    }
    if (state.archiveState <= kReviewPassed)
        fields.add("sfz_h", trim(entry.identity)).add("xb", entry.sex + 1);
    if (state.majorEditable)
        fields.add("yxzy_h1", entry.major.key).add("yxzy_nf1", state.year).add("dq_syd", entry.origin.key);
    const bool noSecondMajor = isBlank(entry.secondMajor.text);
    fields.add("mz_h", entry.nation.key)
        .add("yxbys", entry.outstanding)
        .add("zzmm_h", entry.political.key)
        .add("rxsj", trim(entry.year) + "-09-01 00:00:00")
        .add("xh", trim(entry.number))
        .add("jtlxdh", trim(entry.phone))
        .add("jtlxdz", trim(entry.address))
        .add("jtyzbm", trim(entry.postcode))
        .add("zkz_h", trim(entry.ticket))
        .add("wyyz_h", keyOrNone(entry.language))
        .add("wysp_h", entry.language.isShown() ? entry.level.key : "-1")
        .add("yxzy_h2", noSecondMajor ? -1 : entry.secondMajor.key)
        .add("yxzy_nf2", noSecondMajor ? -1 : state.year)
        .add("jsjsp_h", keyOrNone(entry.computer))
        .add("yxbj_h", keyOrNone(entry.klass))
        .add("mobile", trim(entry.mobile))
        .add("email", trim(entry.email))
        .add("qq", trim(entry.qq))
        .add("yxpy", orBlank(entry.comment))
        .add("zxcdrzw", orBlank(entry.posts))
        .add("jcqk", orBlank(entry.rewards))
        .add("comm", orBlank(entry.remarks));
    for (int field = 0; field < 10; ++field)
        fields.add(concat("kzfield", field + 1), orBlank(entry.extensions[field]));
    fields.add("knslb_h", entry.hardship.key);
    if (!state.isNew)
        fields.add("xsda_h", state.key);
    return fields;
}

} // namespace kovra::students
