#include "modules/modredispatch/redispatch_rules.h"

#include "framework/core/values.h"

#include <QHash>

namespace kovra::redispatch {
namespace {

QString wordOf(const QString& code, const QHash<QString, QString>& words)
{
    return words.value(code, code);
}

} // namespace

QString stateName(const QString& sqzt)
{
    static const QHash<QString, QString> words{
        {"0", "学生申请"},
        {"1", "院校审核通过"},
        {"2", "院校审核不通过"},
        {"3", "中心初审通过"},
        {"4", "中心初审不通过"},
        {"5", "学校审核纸质材料通过"},
        {"6", "院校审核纸质材料不通过"},
    };
    return wordOf(sqzt, words);
}

QString handOverStateName(const QString& sqzt)
{
    static const QHash<QString, QString> words{
        {"5", "院校审核纸质材料通过"}, {"7", "可领取报到证"}, {"8", "已领取报到证"}};
    return wordOf(sqzt, words);
}

QString pickUpName(const QString& qzfs)
{
    static const QHash<QString, QString> words{{"1", "自取"}, {"2", "邮寄"}};
    return wordOf(qzfs, words);
}

QString stateCondition(int filter)
{
    static const QStringList conditions{" and a.sqzt>=0 and a.sqzt<7",
                                        " and a.sqzt=0",
                                        " and a.sqzt=1",
                                        " and a.sqzt=2",
                                        " and a.sqzt=5",
                                        " and a.sqzt=6"};
    return conditions.value(filter);
}

QString handOverCondition(int filter)
{
    static const QStringList conditions{" and (a.sqzt=5 or a.sqzt=7 or a.sqzt=8)", " and a.sqzt=5",
                                        " and a.sqzt=7", " and a.sqzt=8"};
    return conditions.value(filter);
}

Review reviewOf(int state)
{
    return state == 0 ? Review::Institution : state == 1 ? Review::Papers : Review::Look;
}

QString authorityCode(qint64 key)
{
    return QString::number(key).rightJustified(12, '0');
}

QString authorityValue(const QString& stored, const BoxReading& box)
{
    if (!box.changed)
        return stored;
    return box.text.trimmed().isEmpty() || !box.key ? QString() : authorityCode(*box.key);
}

QString regionValue(const QString& stored, const BoxReading& box)
{
    if (!box.changed)
        return stored;
    if (box.text.trimmed().isEmpty())
        return {};
    return box.key ? QString::number(*box.key) : "-1";
}

QString cleanedUnit(QString text)
{
    text = text.trimmed().remove("\r\n");
    return text.trimmed().remove(' ');
}

QString reviewAction(Review review)
{
    return review == Review::Institution ? "pqzh/xssqtzgp/sh" : "pqzh/xssqtzgp/FuShen";
}

pub::RequestFields decisionFields(const Decision& decision, const Row& application)
{
    pub::RequestFields fields{{"xssqpq_h", application.text("xssqpq_h")},
                              {"agree", decision.agreed ? "true" : "false"}};
    const QString reason = decision.agreed ? QString() : decision.reason;
    if (decision.review == Review::Papers && !decision.agreed)
        return fields.add("bty_yy", reason);
    fields.add("bty_yy_yx", reason);
    if (decision.review == Review::Papers)
        return fields;
    for (const char* field : {"zgdw_h", "jtdwmc", "bddz", "pqxz_h"})
        fields.add(field, application.text(field));
    return fields;
}

int stateAfter(const Decision& decision)
{
    if (decision.review == Review::Institution)
        return decision.agreed ? 1 : 2;
    return decision.agreed ? 5 : 6;
}

std::optional<ReviewRefusal> reviewRefusal(const Decision& decision, int code)
{
    if (code == 0)
        return std::nullopt;
    if (code < 0)
        return ReviewRefusal{"审核失败：" + pub::tools::rvToString(code)};
    if (decision.review == Review::Institution)
        return ReviewRefusal{"审核失败！", false};
    static const QHash<int, QString> common{
        {2, "审核失败：保存申请日志失败！"},   {3, "审核失败：查询申请详细信息失败！"},
        {4, "审核失败：获取派遣申请号失败！"}, {5, "审核失败：查询原档案状态失败！"},
        {6, "审核失败：保存派遣申请失败！"},   {7, "审核失败：保存派遣记录失败！"},
        {8, "审核失败：保存轨迹失败！"},       {9, "审核失败：不是本校学生，不能操作！"},
    };
    if (code == 1)
        return ReviewRefusal{decision.agreed ? "审核失败：修改申请状态失败，申请记录已被其他操作者审批！"
                                             : "审核失败：修改申请状态失败！"};
    // A code without words of its own is a refusal all the same, never a success.
    return ReviewRefusal{common.value(code, "审核失败！")};
}

StepOutcome receiptOutcome(int code, const QString& detail)
{
    static const QHash<int, QString> words{
        {10, "提交失败：报到证号不存在！"},
        {11, "提交失败：查询该学生改派申请记录失败，请检查该生的申请是否复审通过！"},
        {12, "提交失败：置可领取报到证状态失败，其他操作员进行了同样的操作！"},
        {13, "提交失败：保存日志失败！"},
        {14, "提交失败：发送短信失败，扫描报到证号成功，可能是手机号有误（具体原因见详细异常描述）！"},
    };
    if (code < 0)
        return {false, "提交失败：" + pub::tools::rvToString(code)};
    if (code == 0 || code == 1)
        return {true, std::nullopt};
    if (words.contains(code))
        return {false, words[code] + detail};
    return {};
}

StepOutcome handOverOutcome(const QString& name, int code, const QString& detail)
{
    static const QHash<int, QString> words{
        {1, "提交失败：指定的申请不存在！"},
        {2, "提交失败：置已领取报到证状态失败，其他操作员进行了同样的操作！"},
        {3, "提交失败：保存日志失败！"},
    };
    if (code < 0)
        return {false, name + "提交失败：" + pub::tools::rvToString(code)};
    if (code == 0)
        return {true, name + "提交成功！"};
    if (words.contains(code))
        return {false, name + words[code] + detail};
    return {};
}

} // namespace kovra::redispatch
