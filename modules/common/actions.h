#pragma once

#include "framework/connection/request.h"

namespace kovra {

/// Posts an action that answers with a return code, and returns a code of 0 or above. For a negative one it
/// throws an Error with the code's text, so that one attempt() reports a refusal and a failed request alike.
int perform(const QString& action, const pub::RequestFields& fields);

} // namespace kovra
