#include "modules/modusers/user_rules.h"

#include "framework/core/values.h"
#include "platform/data/gbk.h"

namespace kovra::users {
namespace {

const QString kTooWeak =
    "密码强度不足：设置密码需要达到中等强度以上（应包含大小写字母、数字、字符中的至少两种，"
    "不能包含生日或其他连续字母组合，不能与用户名相同）";

/// The password's checks when one is given: the length after trimming, counted in GBK bytes.
QString passwordFaults(const UserEntry& entry)
{
    const QString password = trim(entry.password);
    if (gbk::length(password) < 6)
        return "密码长度小于6！\n";
    return trim(entry.confirmation) != password ? "密码与确认密码不同！\n" : QString();
}

} // namespace

bool isTopUser(const QString& owner)
{
    const std::optional<qint64> key = toInteger(owner.trimmed());
    return owner.trimmed().isEmpty() || !key || *key <= 0;
}

int roleKindBit(const QString& institution)
{
    const qint64 key = toInteger(institution).value_or(0);
    return key > 1100000 && key < 9999999 ? 16 : 1;
}

QString loginPrefix(const QString& institution)
{
    return institution.rightJustified(3, '0');
}

QString roleKind(int role)
{
    return role < 10000 ? "单项功能" : "功能组";
}

bool isInLevelBand(int band, int level)
{
    switch (band) {
    case 0:
        return level <= 1130;
    case 1:
        return level > 1130 && level < 1140;
    default:
        return level >= 1140;
    }
}

std::optional<QString> ownPasswordFault(const QString& newPassword, const QString& confirmation)
{
    if (gbk::length(newPassword) < 6)
        return "新密码长度小于6！";
    if (confirmation != newPassword)
        return "新密码与确认密码不等！";
    return std::nullopt;
}

RequestFields ownPasswordRequest(const QString& newPassword, const QString& oldPassword)
{
    return {{"newPasswd", newPassword}, {"oldPasswd", oldPassword}};
}

std::optional<QString> ownPasswordRefusal(int reply)
{
    if (reply < 0)
        return pub::tools::rvToString(reply);
    if (reply == 0)
        return kTooWeak;
    if (reply == 1)
        return "旧密码错误！";
    return std::nullopt;
}

QString newUserFaults(const UserEntry& entry)
{
    QString faults;
    if (trim(entry.name).isEmpty())
        faults += "姓名为空！\n";
    if (trim(entry.login).isEmpty())
        faults += "登录名为空！\n";
    return faults + passwordFaults(entry);
}

QString changedUserFaults(const UserEntry& entry)
{
    QString faults;
    if (entry.name.isEmpty())
        faults += "姓名为空！\n";
    if (!trim(entry.password).isEmpty())
        faults += passwordFaults(entry);
    return faults;
}

RequestFields newUserRequest(const UserEntry& entry, const QString& institution)
{
    RequestFields fields{{"xm", entry.name},
                         {"login", loginPrefix(institution) + entry.login},
                         {"passwd", trim(entry.password)},
                         {"active", entry.active}};
    if (!entry.roles.isEmpty())
        fields.add("yxjs_hList", entry.roles);
    if (!entry.majors.isEmpty())
        fields.add("yxzy_hList", entry.majors);
    return fields;
}

UserChange userChange(const UserEntry& entry, const UserOriginal& original, bool isOneself)
{
    UserChange change;
    change.fields.add("yx_uid", entry.key);
    const auto add = [&](const QString& field, const QString& value) {
        change.fields.add(field, value);
        change.isEmpty = false;
    };
    if (entry.name != original.name)
        add("xm", entry.name);
    if (const QString password = trim(entry.password); !password.isEmpty())
        add("passwd", password);
    if (entry.active != original.active && !isOneself) {
        add("active", entry.active);
    } else {
        change.activeRestored = entry.active != original.active;
        change.fields.add("active", "-5");
    }
    // As texts: the same keys in another order count as a change.
    if (entry.roles != original.roles) {
        add("yxjs_hList", entry.roles);
        change.rolesSent = true;
    }
    if (entry.majors != original.majors) {
        add("yxzy_hList", entry.majors);
        change.majorsSent = true;
    }
    return change;
}

std::optional<QString> modifyUserRefusal(int reply)
{
    static const ReplyWords words{
        {10, "除最高权限用户外，不能修改本人"},
        {20, "只能修改由自己创建（直接或间接）的用户"},
        {30, "已经修改了基本信息，但在修改管辖专业信息时无法获取当前工作年份"},
        {40, "已经修改了基本信息，但修改管辖专业信息失败"},
        {50, "已经修改了基本信息和管辖专业信息，但修改角色信息失败"},
        {60, kTooWeak},
    };
    if (reply == 0)
        return std::nullopt;
    return refusalOf(reply, words).value_or(QString());
}

} // namespace kovra::users
