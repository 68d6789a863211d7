#pragma once

#include "platform/widgets/lookup_combo.h"

/// Words for the codes that many screens show. As display texts, they leave other values as they are.
namespace kovra {

QString sexName(const QString& xb);
QString yesNoName(const QString& flag);
QString archiveStateName(const QString& dazt_h);

inline const Choices kSexes{{1, "男"}, {2, "女"}};
inline const Choices kNoYes{{0, "否"}, {1, "是"}};

} // namespace kovra
