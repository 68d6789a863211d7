#include "modules/modstudents/member_bindings.h"

#include "modules/common/actions.h"
#include "modules/modstudents/member_check_dialog.h"

namespace kovra::students {
namespace {

constexpr char kBound[] = "已绑定";
constexpr char kUnbound[] = "未绑定";

/// The replies of "xszl/bindzyhz" that refuse the binding.
const ReplyWords kBindRefusals{
    {1, "学生会员登录失败！"},
    {2, "学生已经派遣或暂缓就业，不能修改5项信息！"},
};

/// The replies of "xszl/bindcancel" other than success.
const ReplyWords kUnbindRefusals{
    {100, "学生档案不存在！"},
    {200, "此学生未绑定，不需要解除！"},
    {10000, "执行语句错误！"},
};

QString archiveOf(const Row& student)
{
    QString text = concat("绑定的学生档案：姓名 ", student.text("xm"), "    身份证 ", student.text("sfz_h"));
    if (!trim(student.text("xh")).isEmpty())
        text += "    学号 " + student.text("xh");
    return text;
}

Sql memberLoginOf(const QString& student)
{
    return {"select xs.login from xs_xshy xs left join xs_xsda a on a.xshy_h=xs.xshy_h"
            " left join p_pq p on p.xsda_h=a.da_h where p.xsda_h=?",
            {student}};
}

} // namespace

bool isBound(const Row& student)
{
    return trim(student.text("bdzt")) == kBound;
}

void MemberBindings::bind()
{
    if (!list_.hasRows())
        return;
    const Row student = list_.current();
    const std::optional<MemberLogin> member = checkMember(list_.owner(), archiveOf(student));
    if (!member)
        return;
    const RequestFields fields{{"xsda_h", student.text("xsda_h")},
                               {"xb", "-1"},
                               {"dq_syd", "-1"},
                               {"login", member->login},
                               {"passwd", member->password}};
    const std::optional<int> reply = replyCode("绑定失败！", "xszl/bindzyhz", fields);
    if (!reply)
        return;
    if (const std::optional<QString> refusal = refusalOf(*reply, kBindRefusals))
        showFailure(*refusal);
    else if (*reply == 0) {
        showInfo("绑定成功！");
        list_.updateWhere("xsda_h", student.value("xsda_h"), {{"bdzt", kBound}});
    }
}

std::variant<int, QString> MemberBindings::unbind(const Row& student)
{
    int code = 0;
    if (const std::optional<QString> failure = failureOf([&] {
            code = svr->execServlet("xszl/bindcancel", {{"xsda_h", student.text("xsda_h")}}).code();
        }))
        return *failure;
    return code;
}

void MemberBindings::cancel()
{
    if (!list_.hasRows())
        return;
    const Row student = list_.current();
    if (!isBound(student))
        return showFailure("该学生档案未绑定！");
    const std::variant<int, QString> reply = unbind(student);
    if (const QString* failure = std::get_if<QString>(&reply))
        return showFailure("取消绑定失败！", *failure);
    const int code = std::get<int>(reply);
    if (const std::optional<QString> refusal = refusalOf(code, kUnbindRefusals))
        return showFailure(*refusal);
    if (code == 0) {
        showInfo("取消绑定成功！");
        list_.updateWhere("xsda_h", student.value("xsda_h"), {{"bdzt", kUnbound}});
    }
}

void MemberBindings::cancelTicked()
{
    if (!list_.hasRows())
        return;
    QStringList lines;
    for (const Row& student : list_.ticked()) {
        const QString name = student.text("xm");
        if (!isBound(student)) {
            lines.append(name + "：该学生档案未绑定！");
            continue;
        }
        const std::variant<int, QString> reply = unbind(student);
        if (const QString* failure = std::get_if<QString>(&reply)) {
            lines.append(concat(name, "：取消绑定失败！", *failure));
            continue;
        }
        const int code = std::get<int>(reply);
        if (const std::optional<QString> refusal = refusalOf(code, kUnbindRefusals)) {
            lines.append(concat(name, "：", *refusal));
        } else if (code == 0) {
            lines.append(name + "：取消绑定成功！");
            list_.updateWhere("xsda_h", student.value("xsda_h"), {{"bdzt", kUnbound}});
        }
    }
    if (!lines.isEmpty())
        showInfo(toCommaText(lines));
}

void MemberBindings::showMemberLogin()
{
    if (!list_.hasRows())
        return;
    const Row student = list_.current();
    if (trim(student.text("bdzt")) == kUnbound)
        return showInfo("该份档案未绑定！");
    if (attempt("查询失败！", [&] { svr->execQuery(memberLoginOf(student.text("xsda_h")), logins_); }))
        showInfo(concat("该份档案已被学生会员", logins_.current().text("login"), "绑定。"));
}

} // namespace kovra::students
