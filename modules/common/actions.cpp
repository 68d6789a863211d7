/*
 * Both posting functions read the code of one servlet call but treat a negative one differently:
 * perform() throws, while replyCode() hands it on for refusalOf() to put into words.
 */
#include "modules/common/actions.h"

#include "framework/connection/server.h"
#include "framework/core/tools.h"

namespace kovra {

int perform(const QString& action, const pub::RequestFields& fields)
{
    const int code = pub::svr->execServlet(action, fields).code();
    if (code < 0)
        throw Error(pub::tools::rvToString(code));
    return code;
}

std::optional<int> replyCode(const QString& failure, const QString& action, const pub::RequestFields& fields)
{
    return pub::attempt(failure, [&] { return pub::svr->execServlet(action, fields).code(); });
}

std::optional<QString> refusalOf(int code, const ReplyWords& words)
{
    // Negative codes are settled first, so an entry of words below 0 is not consulted.
    if (code < 0)
        return pub::tools::rvToString(code);
    if (const auto found = words.constFind(code); found != words.cend())
        return *found;
    return std::nullopt;
}

} // namespace kovra
