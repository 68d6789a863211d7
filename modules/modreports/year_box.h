#pragma once

#include "platform/widgets/editors.h"

namespace kovra::reports {

/// A box for a year of four digits, which starts at "0"; Enter in it runs `count`.
LineEdit* yearBox(const QString& name, const std::function<void()>& count);

} // namespace kovra::reports
