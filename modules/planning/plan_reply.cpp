#include "modules/planning/plan_reply.h"

namespace kovra::planning {

QString PlanReply::text(const QString& successLines) const
{
    if (count < 0)
        return "提交失败！\n" + tools::rvToString(count);
    return trim(successLines + "\n\n" + QString(messages).replace('|', '\n'));
}

std::optional<PlanReply> postPlanAction(const QString& action, const RequestFields& fields)
{
    return attempt("提交失败！", [&] {
        const ValueList reply = svr->execServlet(action, fields, 2);
        return PlanReply{reply.code(), reply.text(1)};
    });
}

} // namespace kovra::planning
