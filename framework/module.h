#pragma once

// What nearly every screen of a module needs.

#include "controls/kv_adv_tree_combo.h"
#include "framework/cache/class_caches.h"
#include "framework/connection/server.h"
#include "framework/core/tools.h"
#include "framework/forms/base_forms.h"
#include "platform/widgets/commands.h"
#include "platform/widgets/desktop.h"
#include "platform/widgets/editors.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/look.h"
#include "platform/widgets/lookup_combo.h"

namespace kovra {
using namespace pub;
} // namespace kovra
