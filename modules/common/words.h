#pragma once

#include "platform/widgets/lookup_combo.h"

/// Words for the codes that many screens show. As display texts, they leave other values as they are.
namespace kovra {

QString sexName(const QString& xb);
QString yesNoName(const QString& flag);
QString archiveStateName(const QString& dazt_h);

/// The cached code table `c_<name>`, keyed by `<name>_h` and named by `<name>_mc`.
Choices cachedCodes(const QString& name);
/// The foreign-language levels of `c_wysp` that belong to a language; for none, those of no language.
Choices languageLevels(const RowSet& levels, std::optional<qint64> language);

inline const Choices kSexes{{1, "男"}, {2, "女"}};
inline const Choices kNoYes{{0, "否"}, {1, "是"}};

} // namespace kovra
