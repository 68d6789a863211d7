#include "modules/planning/plan_terms.h"

#include "platform/data/error.h"
#include "platform/data/text.h"
#include "platform/widgets/grid_model.h"

namespace kovra::planning {
namespace {

QString captionOf(Side side, PlanKind kind)
{
    return concat(side == Side::Department ? "二级用户" : "", planKindName(QString::number(kind)));
}

} // namespace

PlanKind planKindOf(Side side, const QString& caption)
{
    for (const PlanKind kind : {Plan, Adjustment, Rate}) {
        if (trim(caption) == captionOf(side, kind))
            return kind;
    }
    return NoPlanKind;
}

QString planKindHint(Side side, PlanKind kind)
{
    return captionOf(side, kind)
           + (kind == Rate ? "：不用重新打印报到证，只算就业率，在此功能上报。"
                           : "：取消暂缓，调整改派的，需要重新打印报到证的，在此功能上报。");
}

std::optional<State> stateOf(const Row& application)
{
    std::optional<State> state;
    for (const StateRule& rule : kStateRules) {
        if (rule.holdsFor(application))
            state = rule.state;
    }
    return state;
}

QString stateName(Side side, State state)
{
    const bool isOffice = side == Side::Office;
    switch (state) {
    case State::CentreAgreed:
        return "中心同意";
    case State::WaitsForCentre:
        return "等待中心审核";
    case State::WaitsForOffice:
        return isOffice ? "等待审核二级用户申请" : "等待一级用户审核";
    case State::CentreRefused:
        return "中心不同意";
    case State::OfficeRefused:
        return isOffice ? "不同意二级用户申请" : "一级用户不同意";
    }
    return {};
}

QString stateText(Side side, const Row& application)
{
    const auto state = stateOf(application);
    return state ? stateName(side, *state) : QString();
}

QString stateWithReason(Side side, const Row& application)
{
    const auto state = stateOf(application);
    if (state != State::CentreRefused && state != State::OfficeRefused)
        return stateText(side, application);
    const QString reason = application.text(state == State::CentreRefused ? "bty_yy" : "bty_yy_yx");
    return concat(stateName(side, *state), "(原因:", reason, ")");
}

FieldValues submittedState(Side side, PlanKind kind)
{
    const bool isOffice = side == Side::Office;
    return {
        {"sqzt_xs", isOffice ? 1 : 0},
        {"sqzt", isOffice ? QVariant(0) : QVariant()},
        {"jyfa_lx", int(kind)},
        {"zt", stateName(side, isOffice ? State::WaitsForCentre : State::WaitsForOffice)},
    };
}

QString kindLine(const Row& student)
{
    return knownOnly(planKindName, student.text("jyfa_lx"))
           + (student.integer("sfdy_bdz") > 0 ? "（已打印报到证）" : "（未打印报到证）");
}

QString archiveNote(PlanKind kind, const Row& student)
{
    if (kind == Rate)
        return "上报就业率，不允许修改档案去向信息。";
    const int movement = student.integer("dzlb");
    return movement == 20 || movement == 21 ? "该学生档案已转出，不允许修改档案去向信息。" : "";
}

QString planKindName(const QString& code)
{
    return reviewedKindName(code == "1" ? "14" : code);
}

QString reviewedKindName(const QString& code)
{
    static const auto names =
        words({{Plan, "上报就业方案"}, {Adjustment, "上报调整方案"}, {Rate, "上报就业率"}, {14, "中心创建"}});
    return names(code);
}

QString decisionName(const QString& code)
{
    static const auto names = words({{0, "未确认"}, {1, "已确认"}, {2, "不同意"}});
    return names(code);
}

QString verificationName(const QString& code)
{
    static const auto names = words({{0, "待核查"},
                                     {1, "属实"},
                                     {2, "不属实"},
                                     {3, "实习单位"},
                                     {4, "已离职"},
                                     {5, "电话不通"},
                                     {6, "电话不存在"},
                                     {7, "无法核实"},
                                     {8, "传真电话"},
                                     {9, "不算就业"},
                                     {10, "待核查"},
                                     {11, "待核查"},
                                     {12, "意向单位"},
                                     {13, "无法判断"},
                                     {20, "待核查"}});
    return names(code);
}

QString knownOnly(QString (*name)(const QString&), const QString& code)
{
    const QString word = name(code);
    return word == code ? QString() : word;
}

QStringList parseCodeList(const QString& text)
{
    QStringList codes;
    if (isBlank(text))
        return codes;
    for (const QString& item : text.split(',')) {
        const auto code = toInteger(trim(item));
        if (!code)
            throw Error("就业率分子的代码设置不正确：" + text);
        codes.append(QString::number(*code));
    }
    return codes;
}

QString authorityCode(qint64 key)
{
    constexpr qint64 none = -1;
    return key == none ? QString() : QString::number(key).rightJustified(12, '0');
}

} // namespace kovra::planning
