#include "modules/modstudents/member_rules.h"

namespace kovra::students {
namespace {

/// Each flag of the request list with the columns it stands for, in the order in which they are granted.
const std::pair<const char*, const char*> kRequestFlags[]{
    {"yxzy", "yxzy_h1"}, {"pyfs", "pyfs_h"}, {"zzmm", "zzmm_h"},      {"zy2", "yxzy_h2"},
    {"bj", "yxbj_h"},    {"jsj", "jsjsp_h"}, {"wy", "wyyz_h,wysp_h"}, {"jcqk", "jcqk"},
    {"yxpy", "yxpy"},    {"grpy", "grpy"},   {"zw", "zxcdrzw"},
};

bool isControl(QChar character)
{
    return character.category() == QChar::Other_Control;
}

} // namespace

QString requestedFields(const Row& request)
{
    QStringList fields;
    for (const auto& [flag, columns] : kRequestFlags) {
        if (request.integer(flag) == 1)
            fields.append(columns);
    }
    return fields.join(',');
}

pub::RequestFields decisionFields(const QString& request, const QStringList& granted, const QString& reason)
{
    pub::RequestFields fields;
    fields.addCount("xssqxg_h", 1).addItem("xssqxg_h", 0, request);
    fields.addCount("agree", 1).addItem("agree", 0, granted.isEmpty() ? 0 : 1);
    fields.addCount("btyyy", 1);
    if (!isBlank(reason))
        fields.addItem("btyyy", 0, reason);
    return fields.addCount("fields", 1).addItem("fields", 0, granted.join(','));
}

namespace {

pub::RequestFields decisionsOf(const RowSet& requests, bool agree)
{
    pub::RequestFields fields;
    fields.addCount("xssqxg_h", requests.size())
        .addCount("agree", requests.size())
        .addCount("fields", requests.size());
    for (int i = 0; i < requests.size(); ++i) {
        fields.addItem("xssqxg_h", i, requests[i].text("xssqxg_h")).addItem("agree", i, agree ? 1 : 0);
        if (agree)
            fields.addItem("fields", i, requestedFields(requests[i]));
    }
    return fields;
}

} // namespace

pub::RequestFields agreementFields(const RowSet& requests)
{
    return decisionsOf(requests, true);
}

pub::RequestFields refusalFields(const RowSet& requests)
{
    return decisionsOf(requests, false);
}

QString passwordFault(const QString& password, const QString& confirmation)
{
    if (const qsizetype length = trim(password).size(); length < 6 || length > 20)
        return "密码必须是6~20位！";
    if (password.contains(' ') || isControl(password.front()) || isControl(password.back()))
        return "密码不能包含空格！";
    if (confirmation != password)
        return "确认密码与新密码不一致！";
    return {};
}

std::optional<pub::Sql> memberSearch(const QStringList& values, int institution)
{
    static const QStringList columns{"xs.login", "xs.email", "xs.xscard_h", "xs.xm"};
    QList<pub::Sql> conditions;
    for (int i = 0; i < columns.size(); ++i) {
        if (const QString value = trim(values.value(i)); !value.isEmpty())
            conditions.append(pub::Sql(columns[i] + "=?", {value}));
    }
    if (conditions.isEmpty())
        return std::nullopt;
    conditions.append(pub::Sql("xs.yx_h=?", {institution}));
    return pub::Sql(
               "select xs.xm,xs.login,xs.yx_h,xs.xb,xs.email,yx.yx_mc,xs.xshy_h,xs.xscard_h from xs_xshy xs"
               " left join y_yx yx on yx.yx_h=xs.yx_h and yx.gxjg_h=xs.gxjg_h where ")
           + pub::Sql::join(conditions, " and ");
}

} // namespace kovra::students
