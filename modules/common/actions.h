#pragma once

#include "framework/connection/request.h"

#include <QHash>

#include <optional>

namespace kovra {

/// Posts an action that answers with a return code, and returns a code of 0 or above. For a negative one it
/// throws an Error with the code's text, so that one attempt() reports a refusal and a failed request alike.
int perform(const QString& action, const pub::RequestFields& fields);

/// Posts an action that answers with a return code, for a screen that words a refusal apart from a failed
/// request: a failed request shows `failure` over its reason and gives nothing; otherwise the code, which
/// refusalOf() reads.
std::optional<int> replyCode(const QString& failure, const QString& action, const pub::RequestFields& fields);

/// What an action's own reply codes mean, for those that refuse.
using ReplyWords = QHash<int, QString>;

/// The words for a reply `code`: the shared text of a negative code, else the action's own words for it.
/// Nothing for a code that the action does not name, which means that it did what was asked.
std::optional<QString> refusalOf(int code, const ReplyWords& words);

} // namespace kovra
