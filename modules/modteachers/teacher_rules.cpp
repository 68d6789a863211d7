#include "modules/modteachers/teacher_rules.h"

#include "framework/core/values.h"

namespace kovra::teachers {
namespace {

QString commonFaults(const TeacherEntry& entry, const QString& idAsMeasured)
{
    QString faults;
    if (trim(entry.name).isEmpty())
        faults += "姓名为空！\n";
    if (trim(entry.phone).isEmpty())
        faults += "联系电话为空！\n";
    if (trim(entry.address).isEmpty())
        faults += "联系地址为空！\n";
    const QString id = trim(entry.idNumber);
    if (id.isEmpty())
        faults += "身份证号为空！\n";
    else if (idAsMeasured.size() != 15 && idAsMeasured.size() != 18)
        faults += "输入身份证号无效！\n";
    else if (!pub::tools::sfzIsValid(id))
        faults += "输入身份证号无效！\n";
    if (trim(entry.email).isEmpty())
        faults += "邮件地址为空！\n";
    if (trim(entry.title).isEmpty())
        faults += "最后职称为空！\n";
    return faults;
}

/// The password is never trimmed.
QString passwordFaults(const TeacherEntry& entry)
{
    if (entry.password.size() < 6)
        return "密码长度小于6\n";
    return entry.confirmation != entry.password ? "密码与确认密码不相同！" : QString();
}

} // namespace

pub::Sql teachersOf(const QString& institution)
{
    return {"select teacher_h,xm,login,active,email,lxdz,lxdh,sfz_h,zhzc,xb from j_teacher where yx_h=?"
            " order by teacher_h",
            {institution}};
}

QString newTeacherFaults(const TeacherEntry& entry)
{
    const QString login = trim(entry.login).isEmpty() ? "登录名为空！\n" : QString();
    return login + commonFaults(entry, entry.idNumber) + passwordFaults(entry);
}

QString changedTeacherFaults(const TeacherEntry& entry)
{
    return commonFaults(entry, trim(entry.idNumber))
           + (entry.password.isEmpty() ? QString() : passwordFaults(entry));
}

pub::RequestFields newTeacherRequest(const TeacherEntry& entry, const QString& institution)
{
    return {{"login", institution + trim(entry.login)},
            {"passwd", entry.password},
            {"email", trim(entry.email)},
            {"xm", trim(entry.name)},
            {"xb", entry.sex},
            {"lxdz", trim(entry.address)},
            {"lxdh", trim(entry.phone)},
            {"sfz_h", trim(entry.idNumber)},
            {"active", entry.active},
            {"zhzc", trim(entry.title)}};
}

TeacherChange teacherChange(const TeacherEntry& entry, const TeacherEntry& before)
{
    TeacherChange change;
    change.fields.add("teacher_h", entry.key).add("login", entry.login);
    const auto addChanged = [&](const QString& field, const QString& now, const QString& was) {
        if (trim(now) != was) {
            change.fields.add(field, trim(now));
            change.isEmpty = false;
        }
    };
    const auto addChoice = [&](const QString& field, const QString& now, const QString& was) {
        const bool changed = now != was;
        change.fields.add(field, changed ? now : "-5");
        change.isEmpty = change.isEmpty && !changed;
    };
    if (!entry.password.isEmpty()) {
        change.fields.add("passwd", entry.password);
        change.isEmpty = false;
    }
    addChanged("email", entry.email, before.email);
    addChanged("xm", entry.name, before.name);
    addChoice("xb", entry.sex, before.sex);
    addChanged("lxdz", entry.address, before.address);
    addChanged("lxdh", entry.phone, before.phone);
    addChanged("sfz_h", entry.idNumber, before.idNumber);
    addChoice("active", entry.active, before.active);
    addChanged("zhzc", entry.title, before.title);
    return change;
}

} // namespace kovra::teachers
