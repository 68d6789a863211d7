#pragma once

#include "modules/common/file_server.h"
#include "modules/modredispatch/redispatch_rules.h"

class QWidget;

namespace kovra::redispatch {

/// Shows an application of the list and records the institution's decision on it. The new values of the
/// row when the server took a decision; nothing when the user left without one.
std::optional<FieldValues> reviewApplication(QWidget* owner, const Row& application, const FileServer& files,
                                             Review review);

} // namespace kovra::redispatch
