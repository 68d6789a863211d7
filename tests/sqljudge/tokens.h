#pragma once

#include "platform/data/sql_tokens.h"

#include <utility>

namespace kovra::judge {

/// The index of the bracket that closes the one at `open`; tokens.size() when there is none.
qsizetype closing(const QList<SqlToken>& tokens, qsizetype open);

/// The top-level pieces between the tokens `first` and `last` (exclusive), split at commas: each as the
/// index of its first token and one past its last.
QList<std::pair<qsizetype, qsizetype>> itemsBetween(const QList<SqlToken>& tokens, qsizetype first,
                                                    qsizetype last);

/// `sql` with each "?" outside literals and quoted names turned into $1, $2, …, and the count of them.
std::pair<QString, int> numberedParameters(const QString& sql);

} // namespace kovra::judge
