#include "modules/planning/pq2009/check_rules.h"

#include "modules/planning/pq2009/code_checks.h"
#include "platform/data/gbk.h"
#include "platform/data/text.h"

namespace kovra::planning::pq2009 {
namespace {

struct Check
{
    bool fails;
    QString message;
};
using Checks = QList<Check>;

Checks onlyIf(bool applies, Checks checks)
{
    return applies ? checks : Checks();
}

/// An employer type, which the rules judge by the beginning of its decimal text. None is "-1".
class TypeCode
{
public:
    explicit TypeCode(const PlanEntry& entry)
        : text_(QString::number(entry.employerType.key))
    {}

    /// 1 government, 2 institution, 3 enterprise; from 4 on there is no employer.
    char16_t group() const { return text_.front().unicode(); }
    bool beginsWith(const QString& digits) const { return text_.startsWith(digits); }
    bool isWithin(const QString& first, const QString& last) const
    {
        return text_.left(5) >= first && text_.left(5) <= last;
    }

private:
    QString text_;
};

Checks dispatchChecks(const PlanCase& plan, const PlanEntry& entry, QDate today, const QString& capital)
{
    const auto& [authority, address, nature] = std::tie(entry.authority, entry.reportAddress, entry.nature);
    const qint64 year = plan.student.largeInteger("yxzy_nf1");
    const bool isDeferralSeason =
        year > 1 && year <= 9999 && today > QDate(int(year) - 1, 9, 1) && today < QDate(int(year), 6, 10);
    const QString origin = plan.student.text("dq_syd");
    const bool isSponsored = QList{2, 3}.contains(plan.student.integer("pyfs_h"));
    const bool isOutsideMainland = QStringList{"71", "81", "82"}.contains(origin.left(2));
    const bool settlesInCapital =
        nature.key == Dispatched && (authority.key == 10101000001 || authority.key == 10101000031);

    return onlyIf(!plan.isPostgraduate(),
                  {
                      {!authority.isChosen(), "未选择单位主管！"},
                      {authority.key % 1000000 == 0, "所选择单位主管无效，\n不能选择单位主管的类别！"},
                      {!authority.matches(), "填写的主管单位无效！"},
                  })
           + Checks{{!nature.isChosen(), "未选择派遣性质！"}}
           + onlyIf(plan.isNatureRestricted(),
                    {
                        {nature.key == FurtherStudy || nature.key == Abroad, "选择的派遣性质无效！"},
                        {nature.key == Deferred && !isDeferralSeason, "上报暂缓就业时间已超时！"},
                    })
           + Checks{
               {plan.isPostgraduate() && nature.key == Deferred && isSponsored,
                "研究生培养方式为定向、委培不能申请暂缓就业！"},
               {nature.key != NotInPlan && isOutsideMainland, "港，澳，台生源毕业生不能报方案！"},
               {!nature.matches(), "填写的派遣性质无效！"},
               {plan.isPostgraduate() && nature.key != Deferred && isBlank(entry.dispatchUnit),
                "具体派遣单位为空！"},
               {!address.isChosen(), "未选择报到地址！"},
               {!address.matches(), "填写的报到地址无效！"},
               {address.key % 10000 == 0, "填写的报到地区无效，要具体到市或县区！"},
               {plan.level() > 40 && settlesInCapital && origin.left(4) != capital.left(4),
                "专科生入户岚城，请提供相关材料到vivezez办理！"},
           };
}

Checks rateChecks(const PlanCase& plan, const PlanEntry& entry)
{
    const TypeCode type(entry);
    const bool isOffice = plan.side == Side::Office;
    const bool hasNoEmployer = type.beginsWith(isOffice ? "9" : "90");
    const bool salaryCounts = type.group() <= u'4';
    const auto salary = toInteger(trim(entry.salary));

    return onlyIf(!hasNoEmployer,
                  {
                      {!entry.employerType.isChosen(), "未选择单位类型！"},
                      {isBlank(entry.employer), "具体就业单位为空！"},
                      {isBlank(entry.destination.text), "毕业去向为空！"},
                      {isBlank(entry.matchesMajor.text), "专业对口为空！"},
                      {isBlank(entry.hardship.text), "就业困难为空！"},
                      {isBlank(entry.contact), "单位联系人为空！"},
                      {gbk::length(trim(entry.contact)) < 3, "单位联系人填报不规范！"},
                      {isBlank(entry.phone), "单位联系电话为空！"},
                      {gbk::length(trim(entry.phone)) < 11, "单位联系电话填报不规范！"},
                      {!entry.intention.isChosen(), "未选择使用意图！"},
                      {!entry.industry.isChosen(), "未选择单位所属行业！"},
                      {!entry.region.isChosen(), "未选择单位所属地区！"},
                      {!entry.occupation.isChosen(), "未选择职业类型！"},
                      {isBlank(entry.salary), "薪酬为空！"},
                      {salaryCounts && !salary, concat("薪酬“", trim(entry.salary), "”不是有效的整数！")},
                      {salaryCounts && (salary < 0 || salary > 100000), "薪酬超出正常范围！"},
                  })
           + onlyIf(isOffice || !hasNoEmployer, {{!isBlank(entry.email) && !IsValidEmail(trim(entry.email)),
                                                  "用人单位邮箱，格式错误！"}});
}

Checks employerTypeChecks(const Coded& type)
{
    return {{type.key % 100 == 0, "选择的单位类型无效！"}, {!type.matches(), "填写的单位类型无效！"}};
}

Checks employerCodeChecks(const PlanEntry& entry)
{
    const char16_t group = TypeCode(entry).group();
    const QString code = trim(entry.employerCode);
    const qsizetype length = gbk::length(code);
    const QList<qsizetype> lengths{9, 15, 18};
    const Check form = length <= 9    ? Check{!IsValidOrgCode(code), "组织机构代码格式错误！"}
                       : length <= 15 ? Check{!IsValidRegNo(code), "工商注册号格式错误！"}
                                      : Check{!IsValidCreditCode(code), "法人信用代码格式错误！"};
    const bool isEnterprise = group == u'3';
    const bool isPublic = group == u'1' || group == u'2';
    const qint64 destination = entry.destination.key;

    return Checks{{isEnterprise && !lengths.contains(gbk::length(entry.employerCode)),
                   "单位类型为企业，必须填写9位组织机构码或15位工商注册号或18位法人信用代码！"}}
           + onlyIf((isEnterprise && lengths.contains(length)) || (isPublic && code != "无"), {form})
           + Checks{{destination >= 1 && destination <= 3 && code.isEmpty(), "单位组织机构代码为空！"}};
}

/// What has been chosen must be right; what has not is missing().
Checks employmentChecks(const PlanCase& plan, const PlanEntry& entry)
{
    const TypeCode type(entry);
    const bool isRate = plan.kind == Rate;
    const auto& [industry, region, occupation, destination] =
        std::tie(entry.industry, entry.region, entry.occupation, entry.destination);

    return onlyIf(entry.intention.isChosen(), {{!entry.intention.matches(), "填写的使用意图无效！"}})
           + onlyIf(entry.employerType.isChosen(), employerTypeChecks(entry.employerType))
           + Checks{
               {isRate && type.isWithin("40301", "40302"), "自由职业类型不能由学校直接报送！"},
               {(isRate || plan.side == Side::Office) && type.isWithin("40401", "40408"), "此类型已停止使用！"},
               {industry.isChosen() && industry.key % 10000 == 0, "选择的单位所属行业无效！"},
               {industry.isChosen() && !industry.matches(), "填写的单位所属行业无效！"},
               {region.isChosen() && !region.matches(), "填写的单位所属地区无效！"},
               {region.isChosen() && region.key % 100 == 0, "填写的就业率单位所属地区无效，要具体到市或县区！"},
               {occupation.isChosen() && occupation.key % 100 == 0, "选择的职业类型无效！"},
               {occupation.isChosen() && !occupation.matches(), "填写的职业类型无效！"},
               {destination.key == 0, "选择的毕业去向无效！"},
               {destination.isChosen() && !destination.matches(), "填写的毕业去向无效！"},
               {destination.key == 4 && type.group() < u'4', "单位类型应该为，其他就业形式、升学、出国、不列入就业方案的其中一个细分类！"},
               {destination.key < 4 && type.group() >= u'4', "单位类型应该为，机关、事业、企业单位的一种！"},
           }
           + employerCodeChecks(entry);
}

Checks withoutEmploymentChecks(const PlanCase& plan, const PlanEntry& entry, QDate today)
{
    const TypeCode type(entry);
    const bool isEarly = today <= QDate(plan.student.integer("yxzy_nf1"), 9, 10);
    return employerTypeChecks(entry.employerType)
           + Checks{
               {type.isWithin("90101", "90102"), "此类型已停止使用！"},
               {plan.kind == Rate && isEarly && type.isWithin("90301", "90303"),
                "暂不就业类型不能由学校直接报送！"},
           };
}

Checks missing(const PlanEntry& entry)
{
    return {
        {!entry.intention.isChosen(), "使用意图"},    {!entry.employerType.isChosen(), "单位类型"},
        {!entry.industry.isChosen(), "单位所属行业"}, {!entry.region.isChosen(), "单位所属地区"},
        {!entry.occupation.isChosen(), "职业类型"},   {!entry.destination.isChosen(), "毕业去向"},
        {isBlank(entry.employer), "具体就业单位"},    {isBlank(entry.contact), "单位联系人"},
        {isBlank(entry.phone), "单位联系电话"},       {isBlank(entry.salary), "薪酬"},
    };
}

QStringList failures(const Checks& checks)
{
    QStringList messages;
    for (const auto& [fails, message] : checks) {
        if (fails)
            messages.append(message);
    }
    return messages;
}

} // namespace

Verdict checkPlan(const PlanCase& plan, const PlanEntry& entry, QDate serverDate, const QString& capital)
{
    const bool isEmployed = !TypeCode(entry).beginsWith(plan.side == Side::Office ? "90" : "9");
    const Checks checks =
        (plan.kind == Rate ? rateChecks(plan, entry) : dispatchChecks(plan, entry, serverDate, capital))
        + (isEmployed ? employmentChecks(plan, entry) : withoutEmploymentChecks(plan, entry, serverDate));
    return {failures(checks).value(0), failures(onlyIf(isEmployed, missing(entry)))};
}

QString missingItemsQuestion(const QStringList& missing)
{
    return concat("未填写的就业信息有：\n  ", missing.join("\n  "),
                  "\n如果您只提交派遣信息而忽略就业信息，请点击'Yes'"
                  "\n如果您想补充就业信息后再提交，请点击'NO'");
}

} // namespace kovra::planning::pq2009
